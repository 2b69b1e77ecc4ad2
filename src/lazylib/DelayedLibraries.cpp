#include "lazylib/DelayedLibraries.h"

namespace DelayedLibraries {

LazyLibrary& zip() {
    static LazyLibrary library(FA_LIBZIP_SONAME);
    return library;
}

LazyLibrary& xlsxWriter() {
    static LazyLibrary library(FA_XLSXWRITER_SONAME);
    return library;
}

LazyLibrary& sodium() {
    static LazyLibrary library(FA_SODIUM_SONAME);
    return library;
}

LazyLibrary& deflate() {
    static LazyLibrary library(FA_LIBDEFLATE_SONAME);
    return library;
}

} // namespace DelayedLibraries

bool preloadDelayedLibraries() noexcept {
    // Every one is tried, so that one missing library does not keep the others from loading.
    bool all = true;
    for (LazyLibrary* library : {&DelayedLibraries::zip(), &DelayedLibraries::xlsxWriter(),
                                 &DelayedLibraries::sodium(), &DelayedLibraries::deflate()})
        all = library->preload() && all;
    return all;
}
