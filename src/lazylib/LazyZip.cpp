// The functions of libzip the program, its tests and benchmarks call, opened at the first of them.
#include "lazylib/DelayedLibraries.h"
#include "lazylib/LazyForward.h"

#include <cstdarg>
#include <zip.h>

// clang-format off
// Return type, name, parameters, arguments.
#define FA_LIBZIP_FUNCTIONS(X) \
    X(zip_t*, zip_open, (const char* path, int flags, int* error), (path, flags, error)) \
    X(zip_t*, zip_open_from_source, (zip_source_t* source, int flags, zip_error_t* error), \
      (source, flags, error)) \
    X(int, zip_close, (zip_t* archive), (archive)) \
    X(void, zip_discard, (zip_t* archive), (archive)) \
    X(const char*, zip_strerror, (zip_t* archive), (archive)) \
    X(zip_int64_t, zip_get_num_entries, (zip_t* archive, zip_flags_t flags), (archive, flags)) \
    X(const char*, zip_get_name, (zip_t* archive, zip_uint64_t index, zip_flags_t flags), \
      (archive, index, flags)) \
    X(void, zip_stat_init, (zip_stat_t* stat), (stat)) \
    X(int, zip_stat, (zip_t* archive, const char* name, zip_flags_t flags, zip_stat_t* stat), \
      (archive, name, flags, stat)) \
    X(zip_file_t*, zip_fopen, (zip_t* archive, const char* name, zip_flags_t flags), (archive, name, flags)) \
    X(zip_int64_t, zip_fread, (zip_file_t* file, void* buffer, zip_uint64_t length), (file, buffer, length)) \
    X(int, zip_fclose, (zip_file_t* file), (file)) \
    X(zip_int64_t, zip_file_add, (zip_t* archive, const char* name, zip_source_t* source, zip_flags_t flags), \
      (archive, name, source, flags)) \
    X(int, zip_set_file_compression, \
      (zip_t* archive, zip_uint64_t index, zip_int32_t method, zip_uint32_t level), \
      (archive, index, method, level)) \
    X(zip_source_t*, zip_source_buffer, (zip_t* archive, const void* data, zip_uint64_t length, int freeData), \
      (archive, data, length, freeData)) \
    X(zip_source_t*, zip_source_buffer_create, \
      (const void* data, zip_uint64_t length, int freeData, zip_error_t* error), \
      (data, length, freeData, error)) \
    X(zip_source_t*, zip_source_function, (zip_t* archive, zip_source_callback callback, void* userData), \
      (archive, callback, userData)) \
    X(void, zip_source_keep, (zip_source_t* source), (source)) \
    X(void, zip_source_free, (zip_source_t* source), (source)) \
    X(int, zip_source_open, (zip_source_t* source), (source)) \
    X(zip_int64_t, zip_source_read, (zip_source_t* source, void* data, zip_uint64_t length), \
      (source, data, length)) \
    X(int, zip_source_stat, (zip_source_t* source, zip_stat_t* stat), (source, stat)) \
    X(int, zip_source_close, (zip_source_t* source), (source)) \
    X(zip_error_t*, zip_source_error, (zip_source_t* source), (source)) \
    X(void, zip_error_init, (zip_error_t* error), (error)) \
    X(void, zip_error_fini, (zip_error_t* error), (error)) \
    X(void, zip_error_set, (zip_error_t* error, int zipError, int systemError), (error, zipError, systemError)) \
    X(const char*, zip_error_strerror, (zip_error_t* error), (error)) \
    X(zip_int64_t, zip_error_to_data, (const zip_error_t* error, void* data, zip_uint64_t length), \
      (error, data, length))
// clang-format on

#define FA_FORWARD_TO_LIBZIP(ret, name, params, args)                                                        \
    FA_LAZY_FORWARD(DelayedLibraries::zip(), ret, name, params, args)
// Defines one forwarding function per row, all sharing the single library object of
// DelayedLibraries::zip(). Each has the very name it looks up, so the lookup must go through the
// library's handle: if it found the function defined here, the call would forward to itself
// without end. A function is added by a row whose types match zip.h. The lookup happens once per
// function, so a name the library lacks shows up as a LazyLibraryError at that function's first
// call, even when others already work.
FA_LIBZIP_FUNCTIONS(FA_FORWARD_TO_LIBZIP)

// A variadic function cannot be forwarded. Its result is defined by the header: the bit of
// ZIP_SOURCE_MAKE_COMMAND_BITMASK for each command, up to the -1 that ends them.
extern "C" zip_int64_t zip_source_make_command_bitmap(zip_source_cmd_t first, ...) {
    // The first command is a named parameter, outside the variable arguments, so its bit is set
    // before the loop. It must be a real command, as only the later ones are tested for the end
    // mark. With ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE and -1, whose values are 0, 1
    // and 2 before the end mark, the bitmap grows from 1 to 3 to 7.
    zip_int64_t bitmap = ZIP_SOURCE_MAKE_COMMAND_BITMASK(first);
    va_list commands;
    va_start(commands, first);
    // Commands are read as int because an enum value passed through the ellipsis is promoted to
    // it, and so the negative end mark can be recognised. The caller must supply that mark:
    // without it the loop reads past the arguments given.
    for (int command = va_arg(commands, int); command >= 0; command = va_arg(commands, int))
        bitmap |= ZIP_SOURCE_MAKE_COMMAND_BITMASK(command);
    // Every va_start needs its va_end in the same function, so this comes before the return.
    va_end(commands);
    return bitmap;
}
