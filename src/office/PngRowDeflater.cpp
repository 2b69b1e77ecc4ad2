/*
 * Turns rows of bytes into a zlib stream in three stages: matching, counting and bit packing.
 * start() sets up the window and writes the stream's header; then each row is filled through
 * nextRow() and split into tokens by pushRow(), and finish() closes the stream, so the calls must
 * come in that order. Tokens gather in tokens_ until a block is full, when writeBlock() counts
 * their symbols, gets codes from huffmanCodeLengths() and canonicalCodes(), and packs everything
 * lowest bit first. Bits short of a byte stay in bits_ between blocks, since deflate blocks need
 * not start on a byte boundary.
 */
#include "office/PngRowDeflater.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <libdeflate.h>

namespace {

constexpr std::size_t kHashBits = 14;
constexpr std::size_t kLeastMatch = 4; // shorter copies cost about what their literals do
constexpr std::size_t kLongestMatch = 258;
constexpr std::size_t kPixelBytes = 3;        // RGB
constexpr std::size_t kWindow = 32768;        // the farthest a deflate match may look back
constexpr std::uint32_t kNotSeen = 0;
constexpr std::size_t kBlockTokens = 1 << 15; // a block's Huffman codes are made for this many tokens
constexpr int kEndOfBlock = 256;
constexpr int kLiteralSymbols = 286;
constexpr int kDistanceSymbols = 30;
constexpr int kLengthSymbols = 19; // of the code-length code
constexpr int kLongestCode = 15;
constexpr int kLongestLengthCode = 7;

// The order in which a dynamic block gives the code-length code's lengths.
constexpr std::array<int, kLengthSymbols> kLengthOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5,
                                                           11, 4, 12, 3, 13, 2, 14, 1, 15};

struct Extra {
    std::uint16_t symbol;
    std::uint8_t bits;
    std::uint16_t value;
};

// The length symbol (257-285) and its extra bits of every match length 3-258.
struct LengthTable {
    std::array<Extra, kLongestMatch + 1> of{};
    LengthTable() {
        int length = 3;
        for (int symbol = 257; symbol <= 284; ++symbol) {
            const int k = symbol - 257;
            // Symbols 257-264 stand for one length each; after that, every four symbols take one
            // more extra bit. Length 20 falls to symbol 269: k is 12, extra is 2, the symbol
            // covers 19-22 and the extra value is 1.
            const int extra = k < 8 ? 0 : k / 4 - 1;
            for (int e = 0; e < (1 << extra); ++e, ++length)
                of[std::size_t(length)] = {std::uint16_t(symbol), std::uint8_t(extra), std::uint16_t(e)};
        }
        // The loop has given 258 to symbol 284 with extra value 31; deflate has a symbol of its
        // own for it, without extra bits.
        of[kLongestMatch] = {285, 0, 0};
    }
};
const LengthTable kLengths;

// The distance symbol (0-29) and its extra bits of a distance 1-32768.
Extra distanceCode(std::uint32_t distance) {
    const std::uint32_t d = distance - 1;
    if (d < 4) return {std::uint16_t(d), 0, 0};
    // Two symbols share each power of two, told apart by the bit below the highest; the bits under
    // that are the extra ones. Distance 10 gives d = 9, log 3 and extra 2, so symbol 6 with extra
    // value 1. Small d had to return above: clz of 0 is undefined, and d = 1 would make extra
    // negative.
    const int log = 31 - __builtin_clz(d);
    const int extra = log - 1;
    return {std::uint16_t(2 * log + int(d >> extra & 1)), std::uint8_t(extra),
            std::uint16_t(d & ((1u << extra) - 1))};
}

std::uint32_t hashOf(const unsigned char* at) {
    std::uint32_t four;
    std::memcpy(&four, at, 4);
    return (four * 2654435761u) >> (32 - kHashBits);
}

// Deflate stores Huffman codes from their highest bit, while put() fills from the lowest: 011 of
// length 3 becomes 110.
std::uint32_t reversed(std::uint32_t code, int length) {
    std::uint32_t r = 0;
    for (int i = 0; i < length; ++i, code >>= 1)
        r = (r << 1) | (code & 1);
    return r;
}

// How many of the first `most` bytes at a and b agree.
std::size_t agreeing(const unsigned char* a, const unsigned char* b, std::size_t most) {
    std::size_t i = 0;
    for (; i + 8 <= most; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        // On a little-endian machine the lowest differing bit lies in the first differing byte:
        // bit 19 means byte 2.
        if (x != y) return i + std::size_t(__builtin_ctzll(x ^ y) >> 3);
    }
    while (i < most && a[i] == b[i])
        ++i;
    return i;
}

// The canonical codes of these lengths, bit-reversed for writing from the lowest bit.
template <std::size_t N> std::array<std::uint16_t, N> canonicalCodes(const std::array<std::uint8_t, N>& lengths) {
    std::array<int, kLongestCode + 2> perLength{};
    for (std::uint8_t l : lengths)
        ++perLength[l];
    // Unused symbols have length 0 and must not push the codes up.
    perLength[0] = 0;
    std::array<std::uint32_t, kLongestCode + 2> next{};
    std::uint32_t code = 0;
    for (int bits = 1; bits <= kLongestCode; ++bits) {
        // The first code of each length follows the last of the length before, shifted up a bit.
        // Lengths 2, 1, 2 give next[1] = 0 and next[2] = (0 + 1) << 1 = 2, so the symbols get 10,
        // 0 and 11 before reversal.
        code = (code + std::uint32_t(perLength[std::size_t(bits - 1)])) << 1;
        next[std::size_t(bits)] = code;
    }
    std::array<std::uint16_t, N> codes{};
    for (std::size_t s = 0; s < N; ++s)
        if (lengths[s] > 0) codes[s] = std::uint16_t(reversed(next[lengths[s]]++, lengths[s]));
    return codes;
}

} // namespace

void huffmanCodeLengths(const std::uint32_t* counts, std::size_t symbols, int longest, std::uint8_t* lengths) {
    std::vector<std::uint64_t> count(counts, counts + symbols);
    std::fill(lengths, lengths + symbols, std::uint8_t(0));
    std::vector<std::size_t> used;
    for (std::size_t s = 0; s < symbols; ++s)
        if (count[s] > 0) used.push_back(s);
    // A block without matches has no distance counts: distance symbols 0 and 1 then get one bit
    // each.
    for (std::size_t s = 0; used.size() < 2 && s < symbols; ++s)
        if (count[s] == 0) {
            count[s] = 1;
            used.push_back(s);
        }
    if (used.size() < 2) return; // fewer than two symbols: no code
    for (;;) {
        // Two queues: the leaves by count, then the joined nodes in the order they are made.
        std::sort(used.begin(), used.end(), [&](std::size_t a, std::size_t b) { return count[a] < count[b]; });
        const std::size_t leaves = used.size();
        std::vector<std::uint64_t> weight(2 * leaves - 1);
        std::vector<std::size_t> parent(2 * leaves - 1, 0);
        for (std::size_t i = 0; i < leaves; ++i)
            weight[i] = count[used[i]];
        std::size_t nextLeaf = 0, nextNode = leaves, made = leaves;
        // Takes the lightest node left. Both queues rise in weight, so only their fronts compete;
        // a tie goes to the leaf, which keeps the tree shallow.
        const auto take = [&] {
            if (nextLeaf < leaves && (nextNode == made || weight[nextLeaf] <= weight[nextNode])) return nextLeaf++;
            return nextNode++;
        };
        while (made < 2 * leaves - 1) {
            const std::size_t a = take(), b = take();
            weight[made] = weight[a] + weight[b];
            parent[a] = parent[b] = made;
            ++made;
        }
        // Depths from the root, the last node made, down: a parent is always made after its children.
        std::vector<int> depth(2 * leaves - 1, 0);
        int deepest = 0;
        for (std::size_t i = 2 * leaves - 2; i-- > 0;) {
            depth[i] = depth[parent[i]] + 1;
            if (i < leaves) deepest = std::max(deepest, depth[i]);
        }
        // Counts 1, 1, 2, 3, 5 give depth 4; with a limit of 3 they are halved to 1, 1, 1, 2, 3,
        // which gives depth 3. Rounding up keeps a count from reaching 0, and equal counts give
        // the flattest tree, so the loop ends if 2^longest covers the symbols in use.
        if (deepest <= longest) {
            for (std::size_t i = 0; i < leaves; ++i)
                lengths[used[i]] = std::uint8_t(depth[i]);
            return;
        }
        // Too deep: flatten the counts and build again, until the rarest are near enough the commonest.
        for (std::size_t s : used)
            count[s] = (count[s] + 1) / 2;
    }
}

void PngRowDeflater::start(QByteArray& out, std::size_t rowBytes) {
    out_ = &out;
    rowBytes_ = rowBytes;
    adler_ = 1;
    // Holds the 32 KiB a match may reach plus at least 32 KiB of fresh rows, so nextRow() moves
    // the window only once in a while.
    window_.resize(2 * kWindow + rowBytes);
    filled_ = 0;
    windowStart_ = 0;
    lastSeen_.assign(std::size_t(1) << kHashBits, kNotSeen);
    tokens_.clear();
    tokens_.reserve(kBlockTokens + rowBytes);
    bits_ = 0;
    bitCount_ = 0;
    out.append("\x78\x01", 2); // deflate, 32 KiB window, fastest
}

unsigned char* PngRowDeflater::nextRow() {
    if (filled_ + rowBytes_ > window_.size()) { // keep the last 32 KiB, the farthest a match looks back
        const std::size_t dropped = filled_ - kWindow;
        std::memmove(window_.data(), window_.data() + dropped, kWindow);
        // Places in lastSeen_ count from the stream's start, so they stay right after the move.
        windowStart_ += std::uint32_t(dropped);
        filled_ = kWindow;
    }
    return window_.data() + filled_;
}

void PngRowDeflater::pushRow() {
    const unsigned char* data = window_.data();
    const std::size_t end = filled_ + rowBytes_;
    const bool fromAbove = rowBytes_ <= kWindow;
    std::size_t i = filled_;
    while (i < end) {
        const std::size_t most = std::min(kLongestMatch, end - i);
        // Too few bytes are left for a match; this also keeps the four-byte reads inside the row.
        if (most < kLeastMatch) {
            tokens_.push_back({data[i++], 0});
            continue;
        }
        // Most literals differ from every place in their first bytes: no longer look then.
        std::uint32_t here;
        std::memcpy(&here, data + i, 4);
        std::size_t best = 0, bestDistance = 0;
        const auto tryFrom = [&](std::size_t distance) {
            std::uint32_t there;
            std::memcpy(&there, data + i - distance, 4);
            if (there != here) return;
            const std::size_t n = agreeing(data + i, data + i - distance, most);
            if (n > best) {
                best = n;
                bestDistance = distance;
            }
        };
        const std::uint32_t at = windowStart_ + std::uint32_t(i);
        // The pixel to the left goes first: distance 3 needs no extra bits and wins ties, as a
        // later try must be strictly longer.
        if (at >= kPixelBytes) tryFrom(kPixelBytes);
        if (fromAbove && at >= rowBytes_) tryFrom(rowBytes_);
        std::uint32_t& seen = lastSeen_[hashOf(data + i)];
        // The remembered place may have left the window, so it is checked before its bytes are
        // read.
        if (seen != kNotSeen && seen - 1 >= windowStart_ && at - (seen - 1) <= kWindow) {
            const std::size_t distance = at - (seen - 1);
            if (distance != kPixelBytes && distance != rowBytes_) tryFrom(distance);
        }
        seen = at + 1;
        if (best >= kLeastMatch) {
            tokens_.push_back({std::uint16_t(best), std::uint16_t(bestDistance)});
            i += best;
        } else {
            tokens_.push_back({data[i++], 0});
        }
    }
    adler_ = libdeflate_adler32(adler_, data + filled_, rowBytes_); // many times faster than zlib's
    filled_ = end;
    // Checked only between rows, so a block may run over by up to a row's tokens, for which
    // start() reserved room.
    if (tokens_.size() >= kBlockTokens) writeBlock(false);
}

void PngRowDeflater::finish() {
    writeBlock(true);
    if (bitCount_ > 0) { // to a whole byte
        // writeBlock() leaves at most 7 bits, so this pads one byte with zeros.
        bitCount_ = (bitCount_ + 7) / 8 * 8;
    }
    while (bitCount_ > 0) {
        out_->append(char(bits_ & 0xFF));
        bits_ >>= 8;
        bitCount_ -= 8;
    }
    bits_ = 0;
    bitCount_ = 0;
    // zlib wants the checksum highest byte first, unlike the bits before it.
    const unsigned char check[4] = {std::uint8_t(adler_ >> 24), std::uint8_t(adler_ >> 16), std::uint8_t(adler_ >> 8),
                                    std::uint8_t(adler_)};
    out_->append(reinterpret_cast<const char*>(check), 4);
    out_ = nullptr;
}

void PngRowDeflater::writeBlock(bool last) {
    std::array<std::uint32_t, kLiteralSymbols> literalCounts{};
    std::array<std::uint32_t, kDistanceSymbols> distanceCounts{};
    for (const Token& t : tokens_) {
        if (t.distance) {
            ++literalCounts[kLengths.of[t.value].symbol];
            ++distanceCounts[distanceCode(t.distance).symbol];
        } else {
            ++literalCounts[t.value];
        }
    }
    // Each block ends with one such symbol, which needs a code even when there are no tokens.
    literalCounts[kEndOfBlock] = 1;
    std::array<std::uint8_t, kLiteralSymbols> literalLengths{};
    std::array<std::uint8_t, kDistanceSymbols> distanceLengths{};
    huffmanCodeLengths(literalCounts.data(), literalCounts.size(), kLongestCode, literalLengths.data());
    huffmanCodeLengths(distanceCounts.data(), distanceCounts.size(), kLongestCode, distanceLengths.data());
    const auto literalCodes = canonicalCodes(literalLengths);
    const auto distanceCodes = canonicalCodes(distanceLengths);

    int literalsGiven = kLiteralSymbols;
    // The header's count field starts at 257, the end-of-block symbol being the last that must be
    // given.
    while (literalsGiven > 257 && literalLengths[std::size_t(literalsGiven - 1)] == 0)
        --literalsGiven;
    int distancesGiven = kDistanceSymbols;
    while (distancesGiven > 1 && distanceLengths[std::size_t(distancesGiven - 1)] == 0)
        --distancesGiven;

    // The lengths of both codes in one run, told with the code-length code's repeats.
    std::vector<std::uint8_t> all(literalLengths.begin(), literalLengths.begin() + literalsGiven);
    all.insert(all.end(), distanceLengths.begin(), distanceLengths.begin() + distancesGiven);
    struct Told {
        std::uint8_t symbol, extra;
    };
    std::vector<Told> told;
    std::array<std::uint32_t, kLengthSymbols> lengthCounts{};
    for (std::size_t i = 0; i < all.size();) {
        std::size_t run = 1;
        while (i + run < all.size() && all[i + run] == all[i])
            ++run;
        std::size_t rest = run;
        if (all[i] == 0) {
            // A run of 150 zeros is told as symbol 18 for 138 and again for 12; one of 140 leaves
            // 2, told singly below.
            while (rest >= 11) {
                const std::size_t n = std::min<std::size_t>(rest, 138);
                told.push_back({18, std::uint8_t(n - 11)});
                rest -= n;
            }
            if (rest >= 3) {
                told.push_back({17, std::uint8_t(rest - 3)});
                rest = 0;
            }
        } else {
            // Symbol 16 repeats the length before it, so the first is told in full: eight 9s
            // become a 9, a repeat of 6 and one more 9.
            told.push_back({all[i], 0});
            --rest;
            while (rest >= 3) {
                const std::size_t n = std::min<std::size_t>(rest, 6);
                told.push_back({16, std::uint8_t(n - 3)});
                rest -= n;
            }
        }
        for (; rest > 0; --rest)
            told.push_back({all[i], 0});
        i += run;
    }
    for (const Told& t : told)
        ++lengthCounts[t.symbol];
    std::array<std::uint8_t, kLengthSymbols> lengthLengths{};
    huffmanCodeLengths(lengthCounts.data(), lengthCounts.size(), kLongestLengthCode, lengthLengths.data());
    const auto lengthCodes = canonicalCodes(lengthLengths);
    int lengthsGiven = kLengthSymbols;
    while (lengthsGiven > 4 && lengthLengths[std::size_t(kLengthOrder[std::size_t(lengthsGiven - 1)])] == 0)
        --lengthsGiven;

    // At most 48 bits a token, and the header; written through a pointer into room made beforehand.
    const qsizetype start = out_->size();
    // A match costs at most 15 + 5 + 15 + 13 = 48 bits; the 1024 bytes cover the told code
    // lengths, at most 316 of 14 bits each.
    out_->resize(start + qsizetype(tokens_.size()) * 6 + 1024);
    auto* at = reinterpret_cast<unsigned char*>(out_->data() + start);
    std::uint64_t bits = bits_;
    int count = bitCount_;
    const auto put = [&](std::uint32_t value, int n) {
        // Fewer than 32 bits wait here between calls and n is at most 15, so 64 bits are enough.
        // value must have no bits set above its lowest n.
        bits |= std::uint64_t(value) << count;
        count += n;
        if (count >= 32) {
            const auto word = std::uint32_t(bits);
            std::memcpy(at, &word, 4); // little-endian, as deflate's bit order wants
            at += 4;
            bits >>= 32;
            count -= 32;
        }
    };
    put(last ? 1 : 0, 1);
    put(2, 2); // dynamic Huffman codes
    put(std::uint32_t(literalsGiven - 257), 5);
    put(std::uint32_t(distancesGiven - 1), 5);
    put(std::uint32_t(lengthsGiven - 4), 4);
    for (int i = 0; i < lengthsGiven; ++i)
        put(lengthLengths[std::size_t(kLengthOrder[std::size_t(i)])], 3);
    for (const Told& t : told) {
        // Extra bits follow their code unreversed, as deflate stores plain numbers from the lowest
        // bit.
        put(lengthCodes[t.symbol], lengthLengths[t.symbol]);
        if (t.symbol == 16) put(t.extra, 2);
        if (t.symbol == 17) put(t.extra, 3);
        if (t.symbol == 18) put(t.extra, 7);
    }
    for (const Token& t : tokens_) {
        if (t.distance) {
            const Extra& length = kLengths.of[t.value];
            put(literalCodes[length.symbol], literalLengths[length.symbol]);
            if (length.bits) put(length.value, length.bits);
            const Extra distance = distanceCode(t.distance);
            put(distanceCodes[distance.symbol], distanceLengths[distance.symbol]);
            if (distance.bits) put(distance.value, distance.bits);
        } else {
            put(literalCodes[t.value], literalLengths[t.value]);
        }
    }
    put(literalCodes[kEndOfBlock], literalLengths[kEndOfBlock]);
    // Whole bytes go out now; the last few bits wait for the next block or the end.
    while (count >= 8) {
        *at++ = std::uint8_t(bits);
        bits >>= 8;
        count -= 8;
    }
    out_->resize(qsizetype(at - reinterpret_cast<unsigned char*>(out_->data())));
    bits_ = bits;
    bitCount_ = count;
    tokens_.clear();
}
