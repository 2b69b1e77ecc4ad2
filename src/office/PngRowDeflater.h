#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

// Huffman code lengths for symbols of these counts, none longer than `longest` (at least enough for the
// symbols: 2^longest of them). An unused symbol gets no code; when fewer than two are used, the first unused
// ones get one too, so the code is always complete, as inflaters want.
void huffmanCodeLengths(const std::uint32_t* counts, std::size_t symbols, int longest, std::uint8_t* lengths);

// Deflates a picture's rows (each its filter byte and pixel bytes) into a zlib stream appended to a
// QByteArray. Chart pictures are flat colours: most bytes repeat the pixel to their left or the row above,
// so those two places are tried first, then the last place the same four bytes were seen; the longest
// match is taken, and the rest go out as literals under Huffman codes made for each block. On report charts
// that is 1.3 to 2 times as fast as zlib's fastest level, and a tenth to a fifth smaller.
class PngRowDeflater {
  public:
    // Starts a stream of rows of rowBytes bytes each, appended to out.
    void start(QByteArray& out, std::size_t rowBytes);
    // Room for the next row; its bytes are read when it is pushed.
    unsigned char* nextRow();
    // Deflates the row filled in nextRow().
    void pushRow();
    // Ends the stream: the last block and the checksum of every row's bytes.
    void finish();

  private:
    void writeBlock(bool last);

    QByteArray* out_ = nullptr;
    std::size_t rowBytes_ = 0;
    std::uint32_t adler_ = 1;
    std::vector<unsigned char> window_; // the rows pushed lately, at least the last 32 KiB of them
    std::size_t filled_ = 0;            // bytes of window_ in use
    std::uint32_t windowStart_ = 0;     // the place in the stream of window_'s first byte
    std::vector<std::uint32_t> lastSeen_; // per hash of four bytes: where they were last, plus one
    struct Token {
        std::uint16_t value;    // a literal byte, or a match's length
        std::uint16_t distance; // 0 for a literal
    };
    std::vector<Token> tokens_;
    std::uint64_t bits_ = 0;            // written bits not yet in out_, from the lowest
    int bitCount_ = 0;
};
