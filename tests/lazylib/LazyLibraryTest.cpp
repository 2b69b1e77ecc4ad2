/*
 * Exercises on-demand opening of shared libraries against the real loader. A missing library or
 * function must surface as a LazyLibraryError carrying the loader's own text, while preload()
 * turns the same failure into false. Successful lookups are checked by asking the loader where the
 * address lives and by calling the function found. Several tests take their soname from
 * DelayedLibraries::deflate(), so libdeflate has to be installed where they run.
 */
#include "lazylib/LazyLibrary.h"
#include "lazylib/DelayedLibraries.h"

#include <cstdint>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <latch>
#include <libdeflate.h>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>
#include <zlib.h>

static_assert(std::is_base_of_v<std::runtime_error, LazyLibraryError>);

namespace {

constexpr const char* MissingSoname = "libfa-no-such-library.so.0";

// The text of the exception that call throws, or "" when it throws none.
template <class Call> std::string errorOf(Call call) {
    try {
        call();
    } catch (const LazyLibraryError& e) {
        return e.what();
    }
    return "";
}

std::vector<unsigned char> sampleBytes() {
    std::vector<unsigned char> bytes(1 << 20);
    // The product is shifted before the cast keeps its low eight bits: i = 1 gives 7919 >> 3 =
    // 989, stored as 221.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7919 >> 3);
    return bytes;
}

} // namespace

TEST(LazyLibrary, MissingLibraryThrowsNamingItAndTheLoadersReason) {
    ASSERT_EQ(dlopen(MissingSoname, RTLD_NOW), nullptr);
    // dlerror() describes the latest failure and then clears it, so it is read right after the
    // failed dlopen. Without a failure it returns null, which std::string cannot take.
    const std::string reason = dlerror();

    LazyLibrary missing(MissingSoname);
    const std::string error = errorOf([&] { missing.symbol("zip_open"); });
    // rfind from position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(error.rfind(std::string("cannot load ") + MissingSoname, 0), 0u) << error;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
    // Asked again, it fails again the same way rather than handing out a null.
    EXPECT_EQ(errorOf([&] { missing.symbol("zip_open"); }), error);
}

TEST(LazyLibrary, MissingSymbolThrowsNamingTheLibraryAndTheSymbol) {
    LazyLibrary deflate(DelayedLibraries::deflate().soname());
    const std::string error = errorOf([&] { deflate.symbol("fa_no_such_function"); });
    EXPECT_EQ(error.rfind(std::string(deflate.soname()) + " has no function fa_no_such_function", 0), 0u)
        << error;
    EXPECT_NE(error.find("undefined symbol"), std::string::npos) << error; // the loader's own words
}

TEST(LazyLibrary, PreloadOfAMissingLibraryIsFalseWithoutThrowing) {
    LazyLibrary missing(MissingSoname);
    bool loaded = true;
    EXPECT_NO_THROW(loaded = missing.preload());
    EXPECT_FALSE(loaded);
}

TEST(LazyLibrary, SymbolIsTheLibrarysOwnDefinition) {
    void* address = DelayedLibraries::deflate().symbol("libdeflate_adler32");
    Dl_info info{};
    ASSERT_NE(dladdr(address, &info), 0);
    EXPECT_NE(std::string(info.dli_fname).find(DelayedLibraries::deflate().soname()), std::string::npos)
        << info.dli_fname;
}

TEST(LazyLibrary, ThreadsAskingAtOnceShareOneWorkingFunction) {
    const std::vector<unsigned char> bytes = sampleBytes();
    // zlib supplies the expected sum independently of libdeflate. Both calculations start from 1,
    // the initial value of Adler-32.
    const uLong expected = adler32(1, bytes.data(), static_cast<uInt>(bytes.size()));

    LazyLibrary deflate(DelayedLibraries::deflate().soname());
    constexpr int Threads = 8;
    std::latch start(Threads);
    // Both vectors have their full size before a thread starts, so each thread writes its own
    // element without a lock.
    std::vector<decltype(&libdeflate_adler32)> functions(Threads);
    std::vector<std::uint32_t> sums(Threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, t] {
            // Holds every thread until the eighth arrives, so that the first lookups overlap.
            start.arrive_and_wait();
            functions[t] = deflate.function<decltype(&libdeflate_adler32)>("libdeflate_adler32");
            sums[t] = functions[t](1, bytes.data(), bytes.size());
        });
    for (std::thread& thread : threads)
        thread.join();

    for (int t = 0; t < Threads; ++t) {
        EXPECT_EQ(functions[t], functions[0]) << t;
        EXPECT_EQ(sums[t], expected) << t;
    }
}

TEST(DelayedLibraries, PreloadOpensAllOfThem) {
    EXPECT_TRUE(preloadDelayedLibraries());
    for (LazyLibrary* library : {&DelayedLibraries::zip(), &DelayedLibraries::xlsxWriter(),
                                 &DelayedLibraries::sodium(), &DelayedLibraries::deflate()}) {
        // RTLD_NOLOAD returns a handle only for a library that is already open, so the check
        // cannot load it by itself. The handle counts as a reference, which dlclose gives back.
        void* loaded = dlopen(library->soname(), RTLD_NOW | RTLD_NOLOAD);
        EXPECT_NE(loaded, nullptr) << library->soname();
        if (loaded) dlclose(loaded);
    }
}
