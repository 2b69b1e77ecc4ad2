// The functions of libdeflate the program calls, opened at the first of them.
#include "lazylib/DelayedLibraries.h"
#include "lazylib/LazyForward.h"

#include <libdeflate.h>

// clang-format off
// Return type, name, parameters, arguments.
#define FA_LIBDEFLATE_FUNCTIONS(X) \
    X(uint32_t, libdeflate_adler32, (uint32_t adler, const void* buffer, size_t length), (adler, buffer, length))
// clang-format on

#define FA_FORWARD_TO_LIBDEFLATE(ret, name, params, args)                                                    \
    FA_LAZY_FORWARD(DelayedLibraries::deflate(), ret, name, params, args)
FA_LIBDEFLATE_FUNCTIONS(FA_FORWARD_TO_LIBDEFLATE)
