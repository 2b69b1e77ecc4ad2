#pragma once

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>

// A shared library that cannot be opened, or lacks a function asked of it. what() names the library and
// gives the dynamic loader's reason.
class LazyLibraryError : public std::runtime_error {
  public:
    explicit LazyLibraryError(const std::string& what) : std::runtime_error(what) {}
};

// A shared library opened by its soname at its first use instead of at the program's start, so a start
// that never calls it does not map and relocate it. It is opened once, whichever threads ask first, and
// never closed: the functions resolved from it stay valid for the life of the process.
class LazyLibrary {
  public:
    explicit LazyLibrary(const char* soname) : soname_(soname) {}
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    const char* soname() const { return soname_; }

    // The address of name in this library (or a library it needs), never a definition of the same name
    // elsewhere in the process, such as the program's own stub of it. Throws LazyLibraryError.
    void* symbol(const char* name);

    // symbol() as a pointer to a function, of type Function.
    template <class Function> Function function(const char* name) {
        return reinterpret_cast<Function>(symbol(name));
    }

    // Opens the library now, if it is not open yet; false when it cannot be opened.
    bool preload() noexcept;

  private:
    void* handle();

    const char* soname_;
    std::atomic<void*> handle_{nullptr};
    std::mutex opening_;
};
