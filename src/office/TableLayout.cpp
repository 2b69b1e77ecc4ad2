#include "office/TableLayout.h"

#include "office/Table.h"
#include "office/TextPieces.h"

#include <QHash>
#include <QStringTokenizer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

// A column as wide as its text asks keeps these margins (Word's, and a little more for the text's sake).
constexpr int kNaturalCellMarginsTwips = 2 * kWordCellMarginTwips + 60;
// The width a column would like for its longest line is this much more than the estimate, for fonts wider
// than it: a column that wraps its header reads badly.
constexpr double kNaturalAllowance = 1.15;
// The narrowest column, a quarter of an inch: within narrow cell margins it still holds a CJK character of
// a 9-point table and the slack (2 × 57 + 180 + 30 = 324 twips), so that a column of "/" or "无" reads.
constexpr int kTwipsPerInch = 72 * kTwipsPerPoint;
constexpr int kMinimumColumnTwips = kTwipsPerInch / 4;
// A shrunk table takes narrower cell margins when they spare at least one line in this many.
constexpr int kLinesSparedForNarrowMargins = 20;
// The rows whose line counts decide how a shrunk table shares its width: at most this many, spread over it.
constexpr int kSampledRows = 4096;

double emTwips(double fontSize) {
    return fontSize * kTwipsPerPoint;
}

int naturalTwips(double ems, double fontSize) {
    return int(ems * emTwips(fontSize) * kNaturalAllowance + 0.5);
}

std::vector<TextPiece> pieces(QStringView line, double fontSize) {
    std::vector<TextPiece> out;
    forEachTextPiece(line, fontSize, [&out](const TextPiece& p) { out.push_back(p); });
    return out;
}

// A paragraph of pieces filled line by line into a cell whose text is `width` twips wide: its lines, and the
// characters of its last line, blanks aside.
struct Filled {
    int lines = 1;
    int onLast = 0;
};

Filled fill(const std::vector<TextPiece>& line, double width) {
    Filled f;
    double filled = 0;
    for (const TextPiece& p : line) {
        if (filled > 0 && filled + p.twips > width) {
            ++f.lines;
            filled = p.blank ? 0 : p.twips;
            f.onLast = p.blank ? 0 : p.characters;
        } else {
            filled += p.twips;
            if (!p.blank) f.onLast += p.characters;
        }
    }
    return f;
}

int lineCount(const std::vector<TextPiece>& line, double width) {
    return fill(line, width).lines;
}

// Whether the paragraph ends on a line of one character alone ("…有限公 / 司").
bool endsWithOneAlone(const std::vector<TextPiece>& line, double width) {
    const Filled f = fill(line, width);
    return f.lines > 1 && f.onLast == 1;
}

// A wrappable cell text: its paragraphs' pieces, and the text widths (ascending) at which it loses a line,
// down to one line a paragraph.
struct WrappedText {
    std::vector<std::vector<TextPiece>> paragraphs;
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
    // The least width from `low` up to `high` at which the text takes no more than `target` lines; `high`
    // where it takes more even there.
    int leastWidth(int target, int low, int high) const {
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (lines(middle) <= target)
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    }
};

std::vector<std::vector<TextPiece>> paragraphPieces(QStringView text, double fontSize) {
    std::vector<std::vector<TextPiece>> out;
    for (const QStringView line : QStringTokenizer(text, QLatin1Char('\n')))
        out.push_back(pieces(line, fontSize));
    return out;
}

WrappedText wrappedText(QStringView text, double fontSize, int narrowest, int widest) {
    WrappedText t;
    t.paragraphs = paragraphPieces(text, fontSize);
    t.fewestLines = int(t.paragraphs.size());
    t.mostLines = t.lines(narrowest);
    int low = narrowest;
    for (int target = t.mostLines - 1; target >= t.fewestLines; --target) {
        if (t.lines(widest) > target) break;
        low = t.leastWidth(target, low, widest);
        t.lineDrops.push_back(low);
    }
    return t;
}

// A wrapping column keeps its texts on two lines a paragraph up to this many ems a line: a unit name of up
// to twenty CJK characters.
constexpr double kTwoLineEms = 10.0;

// What a fitted table's columns hold, read once from every cell.
struct ColumnContents {
    int natural = 0;        // the generous width of its longest line, margins included
    double unbreakable = 0; // the widest piece any of its lines needs
    double widestLine = 0;  // the widest line as needed
    // linesWidth[n - 2]: the least width on which its wrappable texts take n lines a paragraph (two or
    // three), or kTwoLineEms where that is not enough
    int linesWidth[2] = {0, 0};
    int widthForLines(int lines) const { return lines >= 2 ? linesWidth[lines - 2] : 0; }
    bool wrapsInBody = false; // a text below the heading rows wraps (a label, a name), not just a heading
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
                const double ems = forEachTextPiece(line, fontSize, [&](const TextPiece& p) {
                    total += p.twips;
                    ++inLine;
                    if (!p.blank) cc.unbreakable = std::max(cc.unbreakable, p.twips);
                });
                cc.natural = std::max(cc.natural, naturalTwips(ems, fontSize) + kNaturalCellMarginsTwips);
                cc.widestLine = std::max(cc.widestLine, total);
                wraps = wraps || inLine > 1;
            }
            cc.wrapsInBody = cc.wrapsInBody || (wraps && r > table.headingRows());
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
    const int twoLineTwips = int(kTwoLineEms * emTwips(fontSize));
    for (ColumnContents& cc : c.columns)
        for (const QStringView text : cc.wrappable) {
            WrappedText t;
            t.paragraphs = paragraphPieces(text, fontSize);
            for (int lines = 2; lines <= 3; ++lines) {
                int& width = cc.linesWidth[lines - 2];
                const int target = lines * int(t.paragraphs.size());
                width = std::max(width, t.lines(twoLineTwips) > target ? twoLineTwips
                                                                       : t.leastWidth(target, width, twoLineTwips));
            }
        }
    return c;
}

// How far the wrapping columns (unit names, labels) of a shrunk table give way, and whether the table may
// reach into the margins for it. The steps are tried rank by rank; the steps of one rank are alternatives,
// and of those whose least widths fit, the one that leaves the fewest texts of up to two lines of ten
// characters on more than two is kept; on a tie the earlier step, and of one step's alternatives the one
// whose rows take the fewest lines.
struct WrapStep {
    double leastEms;   // a wrapping column keeps this many CJK characters a line, where its text is that long
    int lines;         // and as many as keep its texts on this many lines a paragraph (0: any), up to kTwoLineEms
    bool threeForSome; // each choice of wrapping columns that take three lines instead, at any characters a
                       // line, is an alternative
    bool intoMargins;  // a centred table may reach into the margins for it
    int rank;
};
// A unit name of up to twenty characters on two lines, and at least six characters a line: within the text
// width, else in the margins; there, before any text takes a third line, a column whose texts are short
// (labels of ten characters, the header "行业标准") gives up its six characters for just its two lines.
// Where even that is too narrow, six characters a line, or some columns (the long labels) on three lines so
// that the others (the names) keep two, whichever leaves fewer texts on a third line; then three characters
// a line, then only the unbreakable pieces.
constexpr WrapStep kWrapSteps[] = {
    {6.0, 2, false, false, 0}, {6.0, 2, false, true, 1}, {0.0, 2, false, true, 2}, {6.0, 0, false, true, 3},
    {6.0, 2, true, true, 3},   {3.0, 0, false, true, 4}, {0.0, 0, false, true, 5}};
// Where even the unbreakable pieces do not fit, the numbers break anyway and the names keep a few characters.
constexpr WrapStep kBreakingStep = {3.0, 0, false, true, 6};
// Three lines are chosen among this many columns whose body wraps at most (the reports' tables have two: the
// labels and the names).
constexpr int kMostThreeLineColumns = 4;

// The least width of every column at a step, and their sum.
struct LeastWidths {
    QList<int> widths;
    qint64 total = 0;
};

int leastWidth(const ColumnContents& cc, double leastEms, int lines, double fontSize, int pad) {
    const int needed = int(cc.widestLine + 0.999) + pad;
    const int kept = std::min(needed, std::max(int(leastEms * emTwips(fontSize)), cc.widthForLines(lines)) + pad);
    return std::max({kMinimumColumnTwips, int(cc.unbreakable + 0.999) + pad, kept});
}

// Whether a wrappable text of the column ends a paragraph on one character alone at this text width.
bool leavesOneAlone(const ColumnContents& cc, int width, double fontSize) {
    for (const QStringView text : cc.wrappable)
        for (const std::vector<TextPiece>& paragraph : paragraphPieces(text, fontSize))
            if (endsWithOneAlone(paragraph, width)) return true;
    return false;
}

// The least widths a step offers: one set, or one for every choice of the columns that take three lines:
// each column whose body wraps (the labels, the names) on its own, the columns that wrap only their heading
// together.
std::vector<LeastWidths> leastWidthsAt(const Contents& contents, const WrapStep& step, double fontSize, int pad) {
    LeastWidths base;
    std::vector<std::vector<int>> choices; // the columns that take three lines together
    std::vector<int> headings;
    QList<int> onThree;
    for (const ColumnContents& cc : contents.columns) {
        const int column = int(onThree.size());
        base.widths << leastWidth(cc, step.leastEms, step.lines, fontSize, pad);
        base.total += base.widths.back();
        onThree << (step.threeForSome ? leastWidth(cc, 0.0, 3, fontSize, pad) : base.widths.back());
        if (onThree.back() >= base.widths.back()) continue;
        if (!cc.wrapsInBody) {
            // A heading gives way only as far as it leaves no character alone ("行业标 / 准").
            while (onThree.back() < base.widths.back() && leavesOneAlone(cc, onThree.back() - pad, fontSize))
                ++onThree.back();
            if (onThree.back() < base.widths.back()) headings.push_back(column);
        } else if (choices.size() < size_t(kMostThreeLineColumns)) {
            choices.push_back({column});
        }
    }
    if (!step.threeForSome) return {base};
    if (!headings.empty()) choices.push_back(std::move(headings));
    std::vector<LeastWidths> out;
    for (unsigned choice = 1; choice < (1u << choices.size()); ++choice) {
        LeastWidths least = base;
        for (size_t k = 0; k < choices.size(); ++k)
            if (choice & (1u << k))
                for (const int c : choices[k]) {
                    least.total -= least.widths[c] - onThree[c];
                    least.widths[c] = onThree[c];
                }
        out.push_back(std::move(least));
    }
    return out;
}

// The room a table may take at a step: the text width, or a centred table's reach into both margins.
qint64 roomAt(const WrapStep& step, const Table& table, int pageWidth, int marginAllowance) {
    return step.intoMargins && table.rowAlignment() == Alignment::Center ? pageWidth + 2LL * marginAllowance
                                                                         : qint64(pageWidth);
}

// Spends the spare width on the columns step by step: each step widens the column, to one of the widths
// (`events`, ascending) at which its texts lose lines, that lowers the cost the most for the width it takes;
// it ends when no widening within the spare lowers it. costOf(c) gives the cost as a function of column c's
// width, the other columns as they are; widened(c) follows a change of column c.
template <class CostOf, class Widened>
void widenGreedily(QList<int>& widths, qint64& spare, const std::vector<std::vector<int>>& events,
                   CostOf&& costOf, Widened&& widened) {
    while (spare > 0) {
        int bestColumn = -1, bestWidth = 0;
        double bestGain = 0;
        for (int c = 0; c < widths.size(); ++c) {
            const std::vector<int>& at = events[size_t(c)];
            const auto from = std::upper_bound(at.begin(), at.end(), widths[c]);
            if (from == at.end() || *from - widths[c] > spare) continue;
            const auto cost = costOf(c);
            const qint64 current = cost(widths[c]);
            for (auto e = from; e != at.end() && *e - widths[c] <= spare; ++e) {
                const double gain = double(current - cost(*e)) / (*e - widths[c]);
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
        widened(bestColumn);
    }
}

// A shrunk table laid out with one cell margin: its widths and the lines its sampled rows take.
struct Shrunk {
    QList<int> widths;
    qint64 lines = 0;
    qint64 overTwoLines = 0; // sampled cells on more than two lines a paragraph that two lines of ten ems hold
    bool fits = false;       // within the page

    // Fewer texts on a third line; on a tie, between alternatives of one step, fewer lines.
    bool readsBetterThan(const Shrunk& other, bool sameStep) const {
        return overTwoLines != other.overTwoLines ? overTwoLines < other.overTwoLines
                                                  : sameStep && lines < other.lines;
    }
};

// A table too wide for the page, shrunk with the given cell margin from the least widths of a wrap step:
// the spare room goes, step by step, where it spares the sampled rows the most lines for its width, then
// where it spares cells lines; the rest of the page raises the narrowest columns up to what they ask.
class Shrinking {
  public:
    Shrinking(const Table& table, const Contents& contents, LeastWidths least, qint64 room, int pad, int pageWidth)
        : contents_(contents), fontSize_(table.font().fontSize), columns_(table.columnCount()), pad_(pad),
          pageWidth_(pageWidth), least_(std::move(least)), room_(room) {}

    Shrunk result() {
        if (least_.total > room_) return shareInProportion();
        readTexts();
        widths_ = least_.widths;
        spare_ = room_ - least_.total;
        spareRowLines();
        spareCellLines();
        raiseNarrowest();
        Shrunk result;
        result.widths = widths_;
        result.fits = !reaching();
        for (size_t r = 0; r < rows(); ++r) {
            int m = 1;
            for (int c = 0; c < columns_; ++c) {
                const int lines = cellLines(r, c, widths_[c]);
                m = std::max(m, lines);
                if (const int i = contents_.sampledRows[r][size_t(c)]; i >= 0 && heldOnTwo_[size_t(c)][size_t(i)])
                    result.overTwoLines += lines > 2 * contents_.sampledParagraphs[r][size_t(c)];
            }
            result.lines += m;
        }
        return result;
    }

  private:
    bool reaching() const { return room_ > pageWidth_; }
    size_t rows() const { return contents_.sampledRows.size(); }

    // Not even the unbreakable pieces fit: the room is shared in proportion to the least widths, among the
    // columns whose share is more than the narrowest column.
    Shrunk shareInProportion() const {
        std::vector<bool> narrowest(size_t(columns_), false);
        qint64 room = room_, shared = least_.total;
        for (bool changed = true; changed;) {
            changed = false;
            for (int c = 0; c < columns_; ++c)
                if (!narrowest[size_t(c)] && qint64(least_.widths[c]) * room / shared < kMinimumColumnTwips) {
                    narrowest[size_t(c)] = changed = true;
                    room -= kMinimumColumnTwips;
                    shared -= least_.widths[c];
                }
        }
        Shrunk result;
        for (int c = 0; c < columns_; ++c)
            result.widths << (narrowest[size_t(c)] ? kMinimumColumnTwips
                                                   : int(qint64(least_.widths[c]) * room / std::max<qint64>(shared, 1)));
        result.lines = std::numeric_limits<qint64>::max();
        return result;
    }

    // Every wrappable text of the sampled rows with the widths at which it loses lines, what each column
    // asks at most, and the widths at which a column's texts lose lines, ascending.
    void readTexts() {
        want_.resize(columns_);
        texts_.assign(size_t(columns_), {});
        heldOnTwo_.assign(size_t(columns_), {});
        const double twoLineTwips = kTwoLineEms * emTwips(fontSize_);
        events_.assign(size_t(columns_), {});
        for (int c = 0; c < columns_; ++c) {
            const ColumnContents& cc = contents_.columns[size_t(c)];
            want_[c] = std::max({least_.widths[c], cc.natural, int(cc.widestLine + 0.999) + pad_});
            std::vector<int>& at = events_[size_t(c)];
            for (const QStringView t : cc.wrappable) {
                texts_[size_t(c)].push_back(wrappedText(t, fontSize_, least_.widths[c] - pad_, want_[c] - pad_));
                const WrappedText& text = texts_[size_t(c)].back();
                heldOnTwo_[size_t(c)].push_back(text.lines(twoLineTwips) <= 2 * int(text.paragraphs.size()));
                for (int d : texts_[size_t(c)].back().lineDrops)
                    at.push_back(d + pad_);
            }
            std::sort(at.begin(), at.end());
            at.erase(std::unique(at.begin(), at.end()), at.end());
        }
        uses_.assign(size_t(columns_), {});
        for (size_t c = 0; c < size_t(columns_); ++c) {
            uses_[c].assign(texts_[c].size(), 0);
            for (size_t r = 0; r < rows(); ++r)
                if (const int i = contents_.sampledRows[r][c]; i >= 0) ++uses_[c][size_t(i)];
        }
    }

    int cellLines(size_t row, int c, int width) const {
        const int i = contents_.sampledRows[row][size_t(c)];
        return i < 0 ? contents_.sampledParagraphs[row][size_t(c)]
                     : texts_[size_t(c)][size_t(i)].linesAt(width - pad_);
    }

    // The spare room goes where it spares the sampled rows the most lines for its width.
    void spareRowLines() {
        const size_t cols = size_t(columns_);
        // The lines of every sampled cell at its column's width, kept as the widths change.
        std::vector<int> lines(rows() * cols);
        const auto measure = [&](int c) {
            for (size_t r = 0; r < rows(); ++r)
                lines[r * cols + size_t(c)] = cellLines(r, c, widths_[c]);
        };
        for (int c = 0; c < columns_; ++c)
            measure(c);
        const auto rowLinesWith = [&](int c) {
            std::vector<int> others(rows()); // each row's most lines in the other columns
            for (size_t r = 0; r < rows(); ++r) {
                int m = 1;
                for (size_t o = 0; o < cols; ++o)
                    if (o != size_t(c)) m = std::max(m, lines[r * cols + o]);
                others[r] = m;
            }
            return [this, c, others = std::move(others)](int width) {
                qint64 total = 0;
                for (size_t r = 0; r < rows(); ++r)
                    total += std::max(others[r], cellLines(r, c, width));
                return total;
            };
        };
        widenGreedily(widths_, spare_, events_, rowLinesWith, measure);
    }

    // Width no row gains by still spares cells lines, which the columns that never wrap (the numbers) would
    // take in what follows: it goes where it spares the sampled cells the most lines for its width.
    void spareCellLines() {
        const auto cellLinesWith = [&](int c) {
            return [&, c](int width) {
                qint64 sum = 0;
                for (size_t i = 0; i < texts_[size_t(c)].size(); ++i)
                    sum += qint64(uses_[size_t(c)][i]) * texts_[size_t(c)][i].linesAt(width - pad_);
                return sum;
            };
        };
        widenGreedily(widths_, spare_, events_, cellLinesWith, [](int) {});
    }

    // The rest of the page raises the narrowest columns first, each up to what it asks: a short column (a
    // unit name) gets its line whole before the long ones (the labels) grow further. A table in the margins
    // takes no more of them.
    void raiseNarrowest() {
        const auto totalAtLevel = [&](int level) {
            qint64 sum = 0;
            for (int c = 0; c < columns_; ++c)
                sum += std::max(widths_[c], std::min(want_[c], level));
            return sum;
        };
        int low = 0;
        int high = reaching() ? 0 : *std::max_element(want_.begin(), want_.end());
        while (low < high) {
            const int middle = low + (high - low + 1) / 2;
            if (totalAtLevel(middle) <= pageWidth_)
                low = middle;
            else
                high = middle - 1;
        }
        for (int c = 0; c < columns_; ++c)
            widths_[c] = std::max(widths_[c], std::min(want_[c], low));
    }

    const Contents& contents_;
    const double fontSize_;
    const int columns_;
    const int pad_;
    const int pageWidth_;
    const LeastWidths least_;
    const qint64 room_;
    QList<int> want_;
    std::vector<std::vector<WrappedText>> texts_;
    std::vector<std::vector<bool>> heldOnTwo_; // per column, whether two lines of ten ems hold each text
    std::vector<std::vector<int>> events_;
    std::vector<std::vector<int>> uses_; // per column, the sampled cells holding each of its texts
    QList<int> widths_;
    qint64 spare_ = 0;
};

// The table shrunk with the given cell margin at the first rank of wrap steps that fits its room.
Shrunk shrink(const Table& table, const Contents& contents, int cellMargin, int pageWidth, int marginAllowance) {
    const double fontSize = table.font().fontSize;
    const int pad = 2 * cellMargin + kCellSlackTwips;
    const auto shrunkAt = [&](const LeastWidths& least, const WrapStep& step) {
        return Shrinking(table, contents, least, roomAt(step, table, pageWidth, marginAllowance), pad, pageWidth)
            .result();
    };
    for (size_t i = 0; i < std::size(kWrapSteps);) {
        std::optional<Shrunk> best;
        size_t bestStep = 0;
        for (const int rank = kWrapSteps[i].rank; i < std::size(kWrapSteps) && kWrapSteps[i].rank == rank; ++i) {
            const WrapStep& step = kWrapSteps[i];
            for (const LeastWidths& least : leastWidthsAt(contents, step, fontSize, pad)) {
                if (least.total > roomAt(step, table, pageWidth, marginAllowance)) continue;
                Shrunk s = shrunkAt(least, step);
                if (best && !s.readsBetterThan(*best, bestStep == i)) continue;
                best = std::move(s);
                bestStep = i;
            }
        }
        if (best) return *best;
    }
    return shrunkAt(leastWidthsAt(contents, kBreakingStep, fontSize, pad).front(), kBreakingStep);
}

} // namespace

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

    const auto shrunk = [&](int cellMargin) {
        return shrink(table, contents, cellMargin, pageWidthTwips, marginAllowanceTwips);
    };
    const Shrunk word = shrunk(kWordCellMarginTwips);
    const Shrunk narrow = shrunk(kNarrowCellMarginTwips);
    const bool narrowSpares =
        narrow.fits &&
        (!word.fits || (word.lines - narrow.lines) * kLinesSparedForNarrowMargins >= word.lines);
    if (narrowSpares || (!word.fits && !narrow.fits)) return {narrow.widths, kNarrowCellMarginTwips};
    return {word.widths, kWordCellMarginTwips};
}
