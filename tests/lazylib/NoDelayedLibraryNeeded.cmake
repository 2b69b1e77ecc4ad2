# cmake -DOBJDUMP=... -DPROGRAM=... -DSONAMES=a,b,c -P NoDelayedLibraryNeeded.cmake
# Fails when the program's dynamic section names one of the sonames as a library it needs: then the loader
# maps it at the program's start again, which the lazy stubs are there to avoid.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
string(REGEX MATCHALL "NEEDED[ \t]+[^ \t\n]+" needed "${headers}")
if(NOT status EQUAL 0 OR NOT needed)
    message(FATAL_ERROR "Cannot read the libraries ${PROGRAM} needs with ${OBJDUMP}")
endif()
string(REPLACE "," ";" sonames "${SONAMES}")
foreach(entry ${needed})
    string(REGEX REPLACE "^NEEDED[ \t]+" "" library "${entry}")
    if(library IN_LIST sonames)
        message(FATAL_ERROR "${PROGRAM} needs ${library} at its start; link fa_lazylib instead of it")
    endif()
endforeach()
