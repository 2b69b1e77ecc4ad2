#pragma once

#include <QList>

class Table;

// How a table is laid out on the page: its column widths and the left and right margin inside every cell,
// in twips.
struct TableGrid {
    QList<int> columnWidths;
    int cellMarginTwips = 0;
};

// Word's own left and right cell margin, and the narrower one a table that must shrink may take.
inline constexpr int kWordCellMarginTwips = 108;
inline constexpr int kNarrowCellMarginTwips = 57;
// Room a shrunk cell keeps beside its margins, for fonts a little wider than the estimate: a shrunk column's
// text is laid out in its width less both cell margins and this.
inline constexpr int kCellSlackTwips = 30;

// The grid of a table. A table fitted to its contents gets each column as wide as its longest line asks;
// other tables share the page width evenly. A fitted table too wide for the page keeps every number, date
// and Latin word whole and shares the rest of the page among the columns whose text wraps between CJK
// characters or words, so that no column takes many more lines than the others: the column of the most
// lines widens first. A column that never wraps gets no more than its widest line needs while a wrapping
// column could still lose a line with the width. It takes narrower cell margins when they spare a column a
// line. A wrapping column keeps its texts on two lines a paragraph, up to ten CJK characters a line (a unit
// name of twenty), and at least six characters a line (where its text is that long): a centred table whose
// least widths so are wider than the page reaches into the margins, evenly on both sides and by no more
// than marginAllowanceTwips each, and there takes as much of them as spares its rows lines. Where even that
// is too narrow, or the table is not centred, its wrapping columns keep six characters a line, then three,
// then only their unbreakable pieces. Readers that do not fit tables themselves use these widths.
TableGrid tableGrid(const Table& table, int pageWidthTwips, int marginAllowanceTwips = 0);
