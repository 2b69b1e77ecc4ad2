#pragma once

#include "lazylib/LazyLibrary.h"

// The C libraries the login window never uses, opened at the first call of one of their functions (the
// stubs of Lazy*.cpp) instead of at the program's start. Their sonames are read from the libraries the
// build found.
namespace DelayedLibraries {
LazyLibrary& zip();        // libzip, and with it libcrypto and libbz2
LazyLibrary& xlsxWriter(); // libxlsxwriter, and with it libminizip
LazyLibrary& sodium();
LazyLibrary& deflate();
} // namespace DelayedLibraries

// Opens all of them now, so that the first report does not wait for the loader; meant for a background
// thread once the login window is shown. False when one cannot be opened: its first call then says why.
bool preloadDelayedLibraries() noexcept;
