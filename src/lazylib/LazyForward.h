#pragma once

#include "lazylib/LazyLibrary.h"

// Defines the C function `name` of a library opened at its first use: the first call resolves the
// library's own definition (once, whichever threads call first) and every call forwards to it. params and
// args are parenthesised lists, such as (zip_t* archive, int flags) and (archive, flags). Include the
// library's header first: a definition that does not match its declaration does not compile.
#define FA_LAZY_FORWARD(library, ret, name, params, args)                                                    \
    extern "C" ret name params {                                                                             \
        static const auto real = (library).function<decltype(&::name)>(#name);                               \
        return real args;                                                                                    \
    }
