// The chart pictures' deflater: every kind of row content comes back byte for byte through zlib's inflater,
// over several blocks and after the stream is used again; flat pictures shrink to next to nothing.
#include "office/PngRowDeflater.h"

#include <QByteArray>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <vector>
#include <zlib.h>

namespace {

using Bytes = std::vector<unsigned char>;

// A picture's rows one after another, each its filter byte (0) and rowBytes - 1 more.
struct Rows {
    const char* name;
    std::size_t rowBytes;
    std::size_t rows;
    std::function<unsigned char(std::size_t row, std::size_t column)> byte;
};

Bytes rawOf(const Rows& rows) {
    Bytes raw;
    for (std::size_t r = 0; r < rows.rows; ++r) {
        raw.push_back(0);
        for (std::size_t c = 1; c < rows.rowBytes; ++c)
            raw.push_back(rows.byte(r, c));
    }
    return raw;
}

QByteArray deflated(PngRowDeflater& deflater, const Rows& rows, const Bytes& raw) {
    QByteArray out("before"); // the stream is appended
    deflater.start(out, rows.rowBytes);
    for (std::size_t r = 0; r < rows.rows; ++r) {
        std::memcpy(deflater.nextRow(), raw.data() + r * rows.rowBytes, rows.rowBytes);
        deflater.pushRow();
    }
    deflater.finish();
    EXPECT_TRUE(out.startsWith("before"));
    return out.mid(6);
}

// zlib's inflater over the whole stream: its bytes, or a note of what went wrong.
Bytes inflated(const QByteArray& stream, std::size_t expected, std::string& problem) {
    Bytes back(expected + 16);
    uLongf size = uLongf(back.size());
    const int result = uncompress(back.data(), &size, reinterpret_cast<const Bytef*>(stream.constData()),
                                  uLong(stream.size()));
    if (result != Z_OK) problem = "inflate failed: " + std::to_string(result);
    back.resize(size);
    return back;
}

std::uint32_t nextRandom(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// Random bytes mostly 0, 1 or 2 and now and then far rarer ones: skewed counts that make deep codes.
Bytes skewedBytes(std::size_t count) {
    Bytes bytes(count);
    std::uint32_t state = 7;
    for (unsigned char& b : bytes) {
        const std::uint32_t r = nextRandom(state);
        int value = 0;
        while (value < 40 && (r >> value & 1)) // value k with chance 2^-(k+1)
            ++value;
        b = static_cast<unsigned char>(value * 5);
    }
    return bytes;
}

const std::vector<Rows>& cases() {
    static const Bytes noise = [] {
        Bytes bytes(300 * 1200);
        std::uint32_t state = 99;
        for (unsigned char& b : bytes)
            b = static_cast<unsigned char>(nextRandom(state));
        return bytes;
    }();
    static const Bytes skewed = skewedBytes(400 * 1000);
    static const std::vector<Rows> all = {
        {"white picture", 3 * 830 + 1, 500, [](std::size_t, std::size_t) { return 0xFF; }},
        {"one row of one pixel", 4, 1, [](std::size_t, std::size_t c) { return static_cast<unsigned char>(c); }},
        {"rows shorter than a match", 3, 7, [](std::size_t r, std::size_t c) { return static_cast<unsigned char>(r * c); }},
        {"vertical stripes", 3 * 200 + 1, 120,
         [](std::size_t, std::size_t c) { return static_cast<unsigned char>((c - 1) / 3 % 7 * 30); }},
        {"a line slanting down", 3 * 300 + 1, 200,
         [](std::size_t r, std::size_t c) { return (c - 1) / 3 == r ? 0x40 : 0xFF; }},
        {"rows coming back every ninth row", 3 * 400 + 1, 90,
         [](std::size_t r, std::size_t c) { return static_cast<unsigned char>((c * 7 + r % 9 * 13) % 251); }},
        {"noise over many blocks", 1201, 300, [](std::size_t r, std::size_t c) { return noise[r * 1200 + c - 1]; }},
        {"skewed bytes", 1001, 400, [](std::size_t r, std::size_t c) { return skewed[r * 1000 + c - 1]; }},
        {"rows longer than the window", 3 * 12000 + 1, 6,
         [](std::size_t r, std::size_t c) { return static_cast<unsigned char>(c % 5 == 0 ? r : c % 3); }},
    };
    return all;
}

TEST(PngRowDeflater, EveryKindOfRowInflatesToTheSameBytes) {
    PngRowDeflater deflater; // one for all, as a worker thread keeps it
    for (int round = 0; round < 2; ++round)
        for (const Rows& rows : cases()) {
            SCOPED_TRACE(rows.name);
            const Bytes raw = rawOf(rows);
            const QByteArray stream = deflated(deflater, rows, raw);
            std::string problem;
            EXPECT_EQ(inflated(stream, raw.size(), problem), raw);
            EXPECT_EQ(problem, "");
        }
}

TEST(PngRowDeflater, TheSameRowsGiveTheSameStreamEveryTime) {
    PngRowDeflater first, again;
    for (const Rows& rows : cases()) {
        SCOPED_TRACE(rows.name);
        const Bytes raw = rawOf(rows);
        const QByteArray once = deflated(first, rows, raw);
        deflated(again, cases().front(), rawOf(cases().front())); // another picture in between
        EXPECT_EQ(deflated(again, rows, raw), once);
    }
}

TEST(PngRowDeflater, FlatPicturesShrinkToAFewBytesARow) {
    const std::vector<Rows> flat = {cases()[0], cases()[3]}; // white; vertical stripes
    PngRowDeflater deflater;
    for (const Rows& rows : flat) {
        SCOPED_TRACE(rows.name);
        const Bytes raw = rawOf(rows);
        EXPECT_LT(std::size_t(deflated(deflater, rows, raw).size()), rows.rows * 8);
    }
}

// The Kraft sum of the lengths in units of 2^-longest: exactly 2^longest for a complete code.
std::uint64_t kraftSum(const std::vector<std::uint8_t>& lengths, int longest) {
    std::uint64_t sum = 0;
    for (std::uint8_t l : lengths)
        if (l > 0) sum += std::uint64_t(1) << (longest - l);
    return sum;
}

TEST(HuffmanCodeLengths, CodesAreCompleteAndNoneLongerThanAllowed) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> counts;
        int longest;
    };
    std::vector<std::uint32_t> fibonacci = {1, 1};
    while (fibonacci.size() < 30)
        fibonacci.push_back(fibonacci[fibonacci.size() - 1] + fibonacci[fibonacci.size() - 2]);
    std::vector<std::uint32_t> literals(286, 0);
    for (std::size_t s = 0; s < literals.size(); s += 3)
        literals[s] = std::uint32_t(s * s + 1);
    const std::vector<Case> table = {
        {"fibonacci counts, 29 deep unlimited", fibonacci, 15},
        {"fibonacci counts, the code-length code's limit", std::vector<std::uint32_t>(fibonacci.begin(), fibonacci.begin() + 19), 7},
        {"a sparse literal alphabet", literals, 15},
        {"one used symbol", {0, 0, 5, 0}, 15},
        {"none used", {0, 0, 0}, 7},
        {"equal counts", std::vector<std::uint32_t>(30, 9), 15},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> lengths(c.counts.size(), 99);
        huffmanCodeLengths(c.counts.data(), c.counts.size(), c.longest, lengths.data());
        int given = 0;
        for (std::size_t s = 0; s < lengths.size(); ++s) {
            EXPECT_LE(lengths[s], c.longest) << s;
            if (c.counts[s] > 0) {
                EXPECT_GT(lengths[s], 0) << s; // every used symbol has a code
            }
            given += lengths[s] > 0;
        }
        EXPECT_GE(given, 2);
        EXPECT_EQ(kraftSum(lengths, c.longest), std::uint64_t(1) << c.longest);
    }
    // A commoner symbol never gets a longer code than a rarer one.
    std::vector<std::uint8_t> lengths(fibonacci.size());
    huffmanCodeLengths(fibonacci.data(), fibonacci.size(), 15, lengths.data());
    for (std::size_t s = 1; s < lengths.size(); ++s)
        EXPECT_LE(lengths[s], lengths[s - 1]) << s;
}

} // namespace
