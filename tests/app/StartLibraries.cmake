# cmake -DPROGRAM=... -DLATE=a,b,c -P StartLibraries.cmake
# Fails when the program's start would map one of the libraries it opens late (those only reports, imports
# and logins use), directly or through another library: each costs the start milliseconds of mapping and
# binding. The dynamic loader lists what it would map without running the program.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_TRACE_LOADED_OBJECTS=1 ${PROGRAM}
                OUTPUT_VARIABLE mapped ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT mapped MATCHES "libQt6Core")
    message(FATAL_ERROR "Cannot list the libraries ${PROGRAM} maps at its start: ${errors}")
endif()
string(REPLACE "," ";" late "${LATE}")
foreach(library ${late})
    string(REPLACE "." "\\." pattern "${library}")
    if(mapped MATCHES "(^|[ \t\n/])${pattern}")
        message(FATAL_ERROR "${PROGRAM} maps ${library} at its start:\n${mapped}")
    endif()
endforeach()
