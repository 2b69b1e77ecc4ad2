/*
 * Checks that libdeflate and libzip functions called by their usual names reach the libraries that
 * DelayedLibraries gives access to. The address of a stub is compared with the library's own
 * symbol, then eight threads call the stub at once and their checksums are compared with zlib's.
 * The libzip function that is not forwarded is compared with the library's for several argument
 * lists.
 */
#include "lazylib/DelayedLibraries.h"

#include <cstdint>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <latch>
#include <libdeflate.h>
#include <string>
#include <thread>
#include <vector>
#include <zip.h>
#include <zlib.h>

namespace {

// The same 1 MiB on every run. The product alone would repeat every 256 bytes; the shifted term
// changes every 512, so neighbouring blocks differ and a misplaced or shortened read changes the
// checksum.
std::vector<unsigned char> sampleBytes() {
    std::vector<unsigned char> bytes(1 << 20);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 31 + (i >> 9));
    return bytes;
}

} // namespace

TEST(DelayedStubs, StubIsNotTheLibrarysDefinition) {
    void* real = DelayedLibraries::deflate().symbol("libdeflate_adler32");
    EXPECT_NE(reinterpret_cast<void*>(&libdeflate_adler32), real);
}

TEST(DelayedStubs, FirstCallsFromThreadsAtOnceForwardToTheLibrary) {
    const std::vector<unsigned char> bytes = sampleBytes();
    // zlib computes the same Adler-32 independently, from the same start value 1, and without
    // calling the stub before the threads do.
    const uLong expected = adler32(1, bytes.data(), static_cast<uInt>(bytes.size()));

    constexpr int Threads = 8;
    // Holds each thread until all eight have arrived, so that their calls overlap. Each thread
    // writes only its own element of sums, and the joins come before the reading, so no lock is
    // needed.
    std::latch start(Threads);
    std::vector<std::uint32_t> sums(Threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            sums[t] = libdeflate_adler32(1, bytes.data(), bytes.size());
        });
    for (std::thread& thread : threads)
        thread.join();

    for (int t = 0; t < Threads; ++t)
        EXPECT_EQ(sums[t], expected) << t;
}

TEST(DelayedStubs, CommandBitmapIsLibzipsOwn) {
    // The one function not forwarded, checked against the library's.
    const auto real = DelayedLibraries::zip().function<decltype(&::zip_source_make_command_bitmap)>(
        "zip_source_make_command_bitmap");
    EXPECT_EQ(zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                             ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1),
              real(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR,
                   ZIP_SOURCE_FREE, -1));
    EXPECT_EQ(zip_source_make_command_bitmap(ZIP_SOURCE_SUPPORTS, -1), real(ZIP_SOURCE_SUPPORTS, -1));
    // ZIP_SOURCE_ACCEPT_EMPTY is given twice: its bit must be set once, and a version that added
    // the bits up would give another number. The -1 ends each list and may not be left out.
    EXPECT_EQ(
        zip_source_make_command_bitmap(ZIP_SOURCE_ACCEPT_EMPTY, ZIP_SOURCE_OPEN, ZIP_SOURCE_ACCEPT_EMPTY,
                                       ZIP_SOURCE_SEEK_WRITE, -1),
        real(ZIP_SOURCE_ACCEPT_EMPTY, ZIP_SOURCE_OPEN, ZIP_SOURCE_ACCEPT_EMPTY, ZIP_SOURCE_SEEK_WRITE, -1));
}
