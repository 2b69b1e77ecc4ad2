#include "office/TableLayout.h"

#include "office/Table.h"

#include <QStringTokenizer>
#include <algorithm>

namespace {

constexpr int kCellMarginsTwips = 2 * 108 + 60;
constexpr int kMinimumColumnTwips = 360;
// A column whose text wraps keeps at least this many ems a line where its text is that long.
constexpr double kComfortableEms = 4.0;

bool isCjk(QChar ch) {
    return ch.unicode() >= 0x2E80;
}

// Advance of one character in ems: CJK a full em; digits and Latin letters as wide as in the broadest
// common substitutes for the named fonts (DejaVu's digits are 0.64 em), thin punctuation about a third.
double advanceEms(QChar ch) {
    if (isCjk(ch)) return 1.0;
    if (ch == QLatin1Char(',') || ch == QLatin1Char('.') || ch == QLatin1Char(':') || ch == QLatin1Char(' '))
        return 0.34;
    return 0.64;
}

int emsToTwips(double ems, double fontSize) {
    // A margin for fonts wider than the estimate: a column that wraps its header reads badly.
    return int(ems * fontSize * 20 * 1.15 + 0.5);
}

// 年, 月 or 日 right after a digit belongs to a date such as "2013年12月", which reads badly when broken.
bool continuesDate(QChar previous, QChar ch) {
    return previous.isDigit() && (ch == QChar(0x5E74) || ch == QChar(0x6708) || ch == QChar(0x65E5));
}

// The widest piece of the line that should not be broken: a run of non-CJK characters between blanks, a
// date written with 年, 月 and 日, or a single CJK character.
int longestUnbreakableTwips(QStringView line, double fontSize) {
    double widest = 0;
    double run = 0;
    QChar previous;
    for (const QChar ch : line) {
        if (continuesDate(previous, ch)) {
            run += advanceEms(ch);
        } else if (ch.isSpace() || isCjk(ch)) {
            widest = std::max(widest, run);
            run = 0;
            if (isCjk(ch)) widest = std::max(widest, 1.0);
        } else {
            run += advanceEms(ch);
        }
        previous = ch;
    }
    return emsToTwips(std::max(widest, run), fontSize);
}

} // namespace

int textWidthTwips(QStringView line, double fontSize) {
    double ems = 0;
    for (const QChar ch : line)
        ems += advanceEms(ch);
    return emsToTwips(ems, fontSize);
}

QList<int> tableColumnWidths(const Table& table, int pageWidthTwips, int marginAllowanceTwips) {
    const int columns = table.columnCount();
    QList<int> widths(columns, pageWidthTwips / columns);
    if (!table.fitsContents()) return widths;

    const double fontSize = table.font().fontSize;
    QList<int> least(columns, kMinimumColumnTwips);
    for (int c = 1; c <= columns; ++c) {
        int widest = kMinimumColumnTwips;
        for (int r = 1; r <= table.rowCount(); ++r) {
            const Table::Cell& cell = table.cell(r, c);
            if (cell.covered || cell.columnSpan > 1) continue;
            for (const QStringView line : QStringTokenizer(cell.text, QLatin1Char('\n'))) {
                widest = std::max(widest, textWidthTwips(line, fontSize) + kCellMarginsTwips);
                least[c - 1] =
                    std::max(least[c - 1], longestUnbreakableTwips(line, fontSize) + kCellMarginsTwips);
            }
        }
        widths[c - 1] = widest;
        least[c - 1] = std::max(least[c - 1],
                                std::min(widest, emsToTwips(kComfortableEms, fontSize) + kCellMarginsTwips));
    }

    qint64 total = 0;
    qint64 slack = 0; // how much the columns can give without breaking an unbreakable piece
    qint64 leastTotal = 0;
    for (int c = 0; c < columns; ++c) {
        total += widths[c];
        slack += widths[c] - least[c];
        leastTotal += least[c];
    }
    if (total <= pageWidthTwips) return widths;
    // A centred table may use the margins rather than break its numbers.
    int available = pageWidthTwips;
    if (table.rowAlignment() == Alignment::Center && leastTotal > pageWidthTwips)
        available = int(std::min<qint64>(leastTotal, pageWidthTwips + 2LL * marginAllowanceTwips));
    const qint64 excess = total - available;
    if (excess <= 0) return widths;

    if (slack >= excess) {
        // Take the excess from the widest wrappable columns first, down to a common width: a short column
        // (a unit name) wraps only once the long ones (the labels) are down to its width.
        const auto totalAtLevel = [&](int level) {
            qint64 sum = 0;
            for (int c = 0; c < columns; ++c)
                sum += std::max(least[c], std::min(widths[c], level));
            return sum;
        };
        int low = 0;
        int high = *std::max_element(widths.begin(), widths.end());
        while (low < high) {
            const int middle = low + (high - low + 1) / 2;
            if (totalAtLevel(middle) <= available)
                low = middle;
            else
                high = middle - 1;
        }
        for (int c = 0; c < columns; ++c)
            widths[c] = std::max(least[c], std::min(widths[c], low));
        return widths;
    }
    // Even the unbreakable pieces do not fit: share the width in proportion to them.
    for (int c = 0; c < columns; ++c)
        widths[c] = std::max(kMinimumColumnTwips, int(qint64(least[c]) * available / leastTotal));
    return widths;
}
