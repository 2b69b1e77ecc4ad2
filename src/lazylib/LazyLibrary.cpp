#include "lazylib/LazyLibrary.h"

#include <dlfcn.h>

namespace {
// The loader's reason for the last failure of this thread.
std::string loaderReason() {
    const char* reason = dlerror();
    return reason ? reason : "no reason given";
}
} // namespace

void* LazyLibrary::handle() {
    if (void* open = handle_.load(std::memory_order_acquire)) return open;
    std::lock_guard lock(opening_);
    if (void* open = handle_.load(std::memory_order_relaxed)) return open;
    // RTLD_NOW binds the library's own references here (on the thread that preloads it), not at some later
    // call; RTLD_LOCAL keeps its names out of the ones other libraries are bound to.
    void* opened = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
    if (!opened) throw LazyLibraryError(std::string("cannot load ") + soname_ + ": " + loaderReason());
    handle_.store(opened, std::memory_order_release);
    return opened;
}

void* LazyLibrary::symbol(const char* name) {
    void* library = handle();
    dlerror();
    // On the handle, never RTLD_DEFAULT: that would find the program's stub of the same name first.
    void* address = dlsym(library, name);
    if (!address)
        throw LazyLibraryError(std::string(soname_) + " has no function " + name + ": " + loaderReason());
    return address;
}

bool LazyLibrary::preload() noexcept {
    try {
        handle();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
