#include "office/TableLayout.h"

#include "office/Table.h"

#include <QHash>
#include <QStringTokenizer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// A column as wide as its text asks keeps these margins (Word's, and a little more for the text's sake).
constexpr int kNaturalCellMarginsTwips = 2 * kWordCellMarginTwips + 60;
constexpr int kMinimumColumnTwips = 360;
// A column whose text wraps keeps at least this many CJK characters a line where its text is that long (a
// twelve-character unit name two lines), a centred table reaching into the margins for it; where even they
// are too narrow, at least kNarrowEms, then only its unbreakable pieces.
constexpr double kComfortableEms = 6.0;
constexpr double kNarrowEms = 3.0;
// How much wider than the estimate Latin letters may come out in the reader's font; the estimate of digits
// and punctuation is already the broadest.
constexpr double kLetterAllowance = 1.15;
// A shrunk table takes narrower cell margins when they spare at least one line in this many.
constexpr int kLinesSparedForNarrowMargins = 20;
// The rows whose line counts decide how a shrunk table shares its width: at most this many, spread over it.
constexpr int kSampledRows = 4096;

bool isCjk(QChar ch) {
    return ch.unicode() >= 0x2E80;
}

// Advance of one character in ems: CJK a full em; digits and Latin letters as wide as in the broadest
// common substitutes for the named fonts (DejaVu's digits are 0.64 em), thin punctuation about a third, a
// minus sign half an em (宋体's half-width one; DejaVu's is 0.36 em).
double advanceEms(QChar ch) {
    if (isCjk(ch)) return 1.0;
    if (ch == QLatin1Char(',') || ch == QLatin1Char('.') || ch == QLatin1Char(':') || ch == QLatin1Char(' '))
        return 0.34;
    if (ch == QLatin1Char('-')) return 0.5;
    return 0.64;
}

// The width a column would like for a line of the given advances in ems: a margin for fonts wider than the
// estimate, as a column that wraps its header reads badly.
int naturalTwips(double ems, double fontSize) {
    return int(ems * fontSize * 20 * 1.15 + 0.5);
}

// The width a character needs at least: CJK characters are a full em in every CJK font, digits and
// punctuation as estimated, the percent sign its own broad width, letters with an allowance.
double neededTwips(QChar ch, double fontSize) {
    if (isCjk(ch)) return fontSize * 20;
    if (ch == QLatin1Char('%')) return 0.96 * fontSize * 20;
    return advanceEms(ch) * fontSize * 20 * (ch.isLetter() ? kLetterAllowance : 1.0);
}

// 年, 月 or 日 right after a digit belongs to a date such as "2013年12月", which reads badly when broken.
bool continuesDate(QChar previous, QChar ch) {
    return previous.isDigit() && (ch == QChar(0x5E74) || ch == QChar(0x6708) || ch == QChar(0x65E5));
}

// The pieces of a line that are never broken, with the width each needs: a run of non-CJK characters
// between blanks, a date written with 年, 月 and 日, or a single CJK character. A line may break between
// any two pieces; a blank is a piece of its own that ends a line without taking room.
struct Piece {
    double twips;
    bool blank;
};

// Readers set CJK ideographs and Latin letters or digits apart by a fraction of an em (LibreOffice 0.2).
constexpr double kAutoSpaceEms = 0.25;

bool autoSpaced(QChar previous, QChar ch) {
    return !previous.isNull() && isCjk(previous) != isCjk(ch) && previous.isLetterOrNumber() &&
           ch.isLetterOrNumber();
}

// Calls piece(const Piece&) for each piece of the line in order; gives the sum of the line's advances.
template <class F> double forEachPiece(QStringView line, double fontSize, F&& piece) {
    double ems = 0;
    Piece current{0, false};
    bool started = false;
    bool inRun = false;
    QChar previous;
    for (const QChar ch : line) {
        ems += advanceEms(ch);
        double w = neededTwips(ch, fontSize);
        if (autoSpaced(previous, ch)) w += kAutoSpaceEms * fontSize * 20;
        const bool continues = inRun && (continuesDate(previous, ch) || (!ch.isSpace() && !isCjk(ch)));
        if (continues) {
            current.twips += w;
        } else {
            if (started) piece(current);
            current = {w, ch.isSpace()};
            started = true;
            inRun = !ch.isSpace() && !isCjk(ch);
        }
        previous = ch;
    }
    if (started) piece(current);
    return ems;
}

std::vector<Piece> pieces(QStringView line, double fontSize) {
    std::vector<Piece> out;
    forEachPiece(line, fontSize, [&out](const Piece& p) { out.push_back(p); });
    return out;
}

// Lines a paragraph of these pieces takes in a cell whose text is `width` twips wide, filled line by line.
int lineCount(const std::vector<Piece>& line, double width) {
    int lines = 1;
    double filled = 0;
    for (const Piece& p : line) {
        if (filled > 0 && filled + p.twips > width) {
            ++lines;
            filled = p.blank ? 0 : p.twips;
        } else {
            filled += p.twips;
        }
    }
    return lines;
}

// A wrappable cell text: its paragraphs' pieces, and the text widths (ascending) at which it loses a line,
// down to one line a paragraph.
struct WrappedText {
    std::vector<std::vector<Piece>> paragraphs;
    int fewestLines = 1;
    int mostLines = 1;          // at the narrowest text width
    std::vector<int> lineDrops; // lineDrops[i]: the least width with mostLines - i - 1 lines

    int lines(double width) const {
        int n = 0;
        for (const auto& p : paragraphs)
            n += lineCount(p, width);
        return n;
    }
    int linesAt(int width) const {
        const auto dropped = std::upper_bound(lineDrops.begin(), lineDrops.end(), width) - lineDrops.begin();
        return mostLines - int(dropped);
    }
};

WrappedText wrappedText(QStringView text, double fontSize, int narrowest, int widest) {
    WrappedText t;
    for (const QStringView line : QStringTokenizer(text, QLatin1Char('\n')))
        t.paragraphs.push_back(pieces(line, fontSize));
    t.fewestLines = int(t.paragraphs.size());
    t.mostLines = t.lines(narrowest);
    int low = narrowest;
    for (int target = t.mostLines - 1; target >= t.fewestLines; --target) {
        int high = widest;
        if (t.lines(high) > target) break;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (t.lines(middle) <= target)
                high = middle;
            else
                low = middle + 1;
        }
        t.lineDrops.push_back(low);
    }
    return t;
}

// What a fitted table's columns hold, read once from every cell.
struct ColumnContents {
    int natural = 0;        // the generous width of its longest line, margins included
    double unbreakable = 0; // the widest piece any of its lines needs
    double widestLine = 0;  // the widest line as needed
    QHash<QStringView, int> wrappableIndex;
    std::vector<QStringView> wrappable;
};

struct Contents {
    std::vector<ColumnContents> columns;
    // For each sampled row, per column, the index of its cell's text among the column's wrappable texts,
    // or -1 for a text that takes one line a paragraph.
    std::vector<std::vector<int>> sampledRows;
    std::vector<std::vector<int>> sampledParagraphs;
};

Contents readContents(const Table& table) {
    const int columns = table.columnCount();
    const double fontSize = table.font().fontSize;
    Contents c;
    c.columns.resize(size_t(columns));
    const int stride = std::max(1, table.rowCount() / kSampledRows);
    for (int r = 1; r <= table.rowCount(); ++r) {
        const bool sampled = (r - 1) % stride == 0;
        std::vector<int> indices, paragraphs;
        if (sampled) {
            indices.assign(size_t(columns), -1);
            paragraphs.assign(size_t(columns), 1);
        }
        for (int col = 1; col <= columns; ++col) {
            const Table::Cell& cell = table.cell(r, col);
            if (cell.covered || cell.columnSpan > 1) continue;
            ColumnContents& cc = c.columns[size_t(col - 1)];
            bool wraps = false;
            int count = 0;
            for (const QStringView line : QStringTokenizer(cell.text, QLatin1Char('\n'))) {
                ++count;
                double total = 0;
                int inLine = 0;
                const double ems = forEachPiece(line, fontSize, [&](const Piece& p) {
                    total += p.twips;
                    ++inLine;
                    if (!p.blank) cc.unbreakable = std::max(cc.unbreakable, p.twips);
                });
                cc.natural = std::max(cc.natural, naturalTwips(ems, fontSize) + kNaturalCellMarginsTwips);
                cc.widestLine = std::max(cc.widestLine, total);
                wraps = wraps || inLine > 1;
            }
            if (!sampled) continue;
            paragraphs[size_t(col - 1)] = std::max(count, 1);
            if (!wraps) continue;
            auto found = cc.wrappableIndex.constFind(cell.text);
            if (found == cc.wrappableIndex.constEnd()) {
                found = cc.wrappableIndex.insert(cell.text, int(cc.wrappable.size()));
                cc.wrappable.push_back(cell.text);
            }
            indices[size_t(col - 1)] = *found;
        }
        if (sampled) {
            c.sampledRows.push_back(std::move(indices));
            c.sampledParagraphs.push_back(std::move(paragraphs));
        }
    }
    return c;
}

// A shrunk table laid out with one cell margin: its widths and the lines its sampled rows take.
struct Shrunk {
    QList<int> widths;
    qint64 lines = 0;
    bool fits = false; // within the page
};

// Shares the page among the columns with the given cell margin: every column at least as wide as its widest
// unbreakable piece, then, step by step, the column whose widening spares the sampled rows the most lines
// for its width; what is left goes to the columns still narrower than their text asks.
Shrunk shrink(const Table& table, const Contents& contents, int cellMargin, int pageWidth,
              int marginAllowance) {
    const double fontSize = table.font().fontSize;
    const int columns = table.columnCount();
    const int pad = 2 * cellMargin + kCellSlackTwips;
    QList<int> floor(columns), want(columns);
    qint64 floorTotal = 0;
    // The least widths when a wrapping column keeps `ems` characters a line.
    const auto floorsAt = [&](double ems) {
        floorTotal = 0;
        for (int c = 0; c < columns; ++c) {
            const ColumnContents& cc = contents.columns[size_t(c)];
            const int needed = int(cc.widestLine + 0.999) + pad;
            const int least = std::min(needed, int(ems * fontSize * 20) + pad);
            floor[c] = std::max({kMinimumColumnTwips, int(cc.unbreakable + 0.999) + pad, least});
            floorTotal += floor[c];
        }
    };
    floorsAt(kComfortableEms);

    Shrunk result;
    // The least widths do not fit: a centred table uses the margins rather than break its numbers or wrap
    // its names a few characters a line, and, being there, takes of them what spares its rows lines. Where
    // they are too narrow, or a table may not use them, its wrapping columns give way further; only where
    // its unbreakable pieces alone do not fit is the width shared in proportion to them.
    const bool reaching = floorTotal > pageWidth;
    const qint64 budget = reaching && table.rowAlignment() == Alignment::Center
                              ? pageWidth + 2LL * marginAllowance
                              : qint64(pageWidth);
    for (double ems : {kNarrowEms, 0.0})
        if (floorTotal > budget) floorsAt(ems);
    if (floorTotal > budget) floorsAt(kNarrowEms); // numbers break anyway: names keep a few characters
    for (int c = 0; c < columns; ++c) {
        const ColumnContents& cc = contents.columns[size_t(c)];
        want[c] = std::max({floor[c], cc.natural, int(cc.widestLine + 0.999) + pad});
    }
    if (floorTotal > budget) {
        result.widths = floor;
        for (int c = 0; c < columns; ++c)
            result.widths[c] = std::max(kMinimumColumnTwips, int(qint64(floor[c]) * budget / floorTotal));
        result.lines = std::numeric_limits<qint64>::max();
        return result;
    }

    // Every wrappable text of the sampled rows, with the widths at which it loses lines.
    std::vector<std::vector<WrappedText>> texts(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c)
        for (const QStringView t : contents.columns[size_t(c)].wrappable)
            texts[size_t(c)].push_back(wrappedText(t, fontSize, floor[c] - pad, want[c] - pad));
    // The widths at which a column's texts lose lines, ascending.
    std::vector<std::vector<int>> events(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        for (const WrappedText& t : texts[size_t(c)])
            for (int d : t.lineDrops)
                events[size_t(c)].push_back(d + pad);
        std::sort(events[size_t(c)].begin(), events[size_t(c)].end());
        events[size_t(c)].erase(std::unique(events[size_t(c)].begin(), events[size_t(c)].end()),
                                events[size_t(c)].end());
    }

    QList<int> widths = floor;
    qint64 spare = budget - floorTotal;
    const auto cellLines = [&](size_t row, int c, int width) {
        const int i = contents.sampledRows[row][size_t(c)];
        return i < 0 ? contents.sampledParagraphs[row][size_t(c)]
                     : texts[size_t(c)][size_t(i)].linesAt(width - pad);
    };
    const size_t rows = contents.sampledRows.size();
    const size_t cols = size_t(columns);
    // The lines of every sampled cell at its column's width, kept as the widths change.
    std::vector<int> lines(rows * cols);
    for (size_t r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            lines[r * cols + size_t(c)] = cellLines(r, c, widths[c]);
    std::vector<int> others(rows);
    while (spare > 0) {
        int bestColumn = -1, bestWidth = 0;
        double bestGain = 0;
        for (int c = 0; c < columns; ++c) {
            if (events[size_t(c)].empty()) continue;
            qint64 current = 0;
            for (size_t r = 0; r < rows; ++r) {
                int m = 1;
                for (size_t o = 0; o < cols; ++o)
                    if (o != size_t(c)) m = std::max(m, lines[r * cols + o]);
                others[r] = m;
                current += std::max(m, lines[r * cols + size_t(c)]);
            }
            for (int e : events[size_t(c)]) {
                if (e <= widths[c]) continue;
                if (e - widths[c] > spare) break;
                qint64 total = 0;
                for (size_t r = 0; r < rows; ++r)
                    total += std::max(others[r], cellLines(r, c, e));
                const double gain = double(current - total) / (e - widths[c]);
                if (gain > bestGain) {
                    bestGain = gain;
                    bestColumn = c;
                    bestWidth = e;
                }
            }
        }
        if (bestColumn < 0) break;
        spare -= bestWidth - widths[bestColumn];
        widths[bestColumn] = bestWidth;
        for (size_t r = 0; r < rows; ++r)
            lines[r * cols + size_t(bestColumn)] = cellLines(r, bestColumn, bestWidth);
    }
    // Width no row gains by still spares cells lines, which the columns that never wrap (the numbers) would
    // take in what follows: it goes, step by step, where it spares the sampled cells the most lines for its
    // width.
    std::vector<std::vector<int>> uses(cols); // per column, the sampled cells holding each wrappable text
    for (size_t c = 0; c < cols; ++c) {
        uses[c].assign(texts[c].size(), 0);
        for (size_t r = 0; r < rows; ++r)
            if (const int i = contents.sampledRows[r][c]; i >= 0) ++uses[c][size_t(i)];
    }
    const auto columnLines = [&](size_t c, int width) {
        qint64 sum = 0;
        for (size_t i = 0; i < texts[c].size(); ++i)
            sum += qint64(uses[c][i]) * texts[c][i].linesAt(width - pad);
        return sum;
    };
    while (spare > 0) {
        int bestColumn = -1, bestWidth = 0;
        double bestGain = 0;
        for (int c = 0; c < columns; ++c) {
            const auto from = std::upper_bound(events[size_t(c)].begin(), events[size_t(c)].end(), widths[c]);
            if (from == events[size_t(c)].end() || *from - widths[c] > spare) continue;
            const qint64 current = columnLines(size_t(c), widths[c]);
            for (auto e = from; e != events[size_t(c)].end() && *e - widths[c] <= spare; ++e) {
                const double gain = double(current - columnLines(size_t(c), *e)) / (*e - widths[c]);
                if (gain > bestGain) {
                    bestGain = gain;
                    bestColumn = c;
                    bestWidth = *e;
                }
            }
        }
        if (bestColumn < 0) break;
        spare -= bestWidth - widths[bestColumn];
        widths[bestColumn] = bestWidth;
    }
    // The rest of the page raises the narrowest columns first, each up to what it asks: a short column (a
    // unit name) gets its line whole before the long ones (the labels) grow further. A table in the margins
    // takes no more of them.
    const auto totalAtLevel = [&](int level) {
        qint64 sum = 0;
        for (int c = 0; c < columns; ++c)
            sum += std::max(widths[c], std::min(want[c], level));
        return sum;
    };
    int low = 0;
    int high = reaching ? 0 : *std::max_element(want.begin(), want.end());
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (totalAtLevel(middle) <= pageWidth)
            low = middle;
        else
            high = middle - 1;
    }
    for (int c = 0; c < columns; ++c)
        widths[c] = std::max(widths[c], std::min(want[c], low));
    result.widths = widths;
    result.fits = !reaching;
    for (size_t r = 0; r < rows; ++r) {
        int m = 1;
        for (int c = 0; c < columns; ++c)
            m = std::max(m, cellLines(r, c, widths[c]));
        result.lines += m;
    }
    return result;
}

} // namespace

int textWidthTwips(QStringView line, double fontSize) {
    double twips = 0;
    forEachPiece(line, fontSize, [&twips](const Piece& p) { twips += p.twips; });
    return int(std::ceil(twips));
}

TableGrid tableGrid(const Table& table, int pageWidthTwips, int marginAllowanceTwips) {
    const int columns = table.columnCount();
    if (!table.fitsContents()) return {QList<int>(columns, pageWidthTwips / columns), kWordCellMarginTwips};

    const Contents contents = readContents(table);
    QList<int> natural(columns);
    qint64 total = 0;
    for (int c = 0; c < columns; ++c) {
        natural[c] = std::max(kMinimumColumnTwips, contents.columns[size_t(c)].natural);
        total += natural[c];
    }
    if (total <= pageWidthTwips) return {natural, kWordCellMarginTwips};

    const Shrunk word = shrink(table, contents, kWordCellMarginTwips, pageWidthTwips, marginAllowanceTwips);
    const Shrunk narrow =
        shrink(table, contents, kNarrowCellMarginTwips, pageWidthTwips, marginAllowanceTwips);
    const bool narrowSpares =
        narrow.fits &&
        (!word.fits || (word.lines - narrow.lines) * kLinesSparedForNarrowMargins >= word.lines);
    if (narrowSpares || (!word.fits && !narrow.fits)) return {narrow.widths, kNarrowCellMarginTwips};
    return {word.widths, kWordCellMarginTwips};
}
