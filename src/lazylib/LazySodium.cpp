// The functions of libsodium the program calls, opened at the first of them.
#include "lazylib/DelayedLibraries.h"
#include "lazylib/LazyForward.h"

#include <sodium.h>

// clang-format off
// Return type, name, parameters, arguments.
#define FA_SODIUM_FUNCTIONS(X) \
    X(int, sodium_init, (), ()) \
    X(int, crypto_pwhash_str, \
      (char* out, const char* password, unsigned long long passwordLength, unsigned long long opsLimit, \
       size_t memLimit), \
      (out, password, passwordLength, opsLimit, memLimit)) \
    X(int, crypto_pwhash_str_verify, (const char* hash, const char* password, unsigned long long passwordLength), \
      (hash, password, passwordLength))
// clang-format on

#define FA_FORWARD_TO_SODIUM(ret, name, params, args)                                                        \
    FA_LAZY_FORWARD(DelayedLibraries::sodium(), ret, name, params, args)
FA_SODIUM_FUNCTIONS(FA_FORWARD_TO_SODIUM)
