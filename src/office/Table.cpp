#include "office/Table.h"

#include "office/OfficeError.h"

#include <QStringList>

Table::Table(int rows, int columns, const RunFormat& font, const ParagraphFormat& paragraphFormat)
    : rows_(rows), columns_(columns), font_(font), paragraphFormat_(paragraphFormat) {
    if (rows < 1 || columns < 1) throw OfficeError("a table needs at least one row and one column");
    cells_.resize(qsizetype(rows) * columns);
}

void Table::check(int row, int column) const {
    if (row < 1 || row > rows_ || column < 1 || column > columns_)
        throw OfficeError(QStringLiteral("table cell (%1, %2) is outside a table of %3 x %4")
                              .arg(row)
                              .arg(column)
                              .arg(rows_)
                              .arg(columns_)
                              .toStdString());
}

QPair<int, int> Table::owner(int row, int column) const {
    if (!at(row, column).covered) return {row, column};
    for (int r = row; r >= 1; --r)
        for (int c = column; c >= 1; --c) {
            const Cell& cell = at(r, c);
            if (!cell.covered && r + cell.rowSpan > row && c + cell.columnSpan > column) return {r, c};
        }
    return {row, column};
}

const Table::Cell& Table::cell(int row, int column) const {
    check(row, column);
    return at(row, column);
}

QString Table::text(int row, int column) const {
    check(row, column);
    const auto [r, c] = owner(row, column);
    return at(r, c).text;
}

void Table::setText(int row, int column, const QString& text) {
    check(row, column);
    const auto [r, c] = owner(row, column);
    QString normal = text;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    at(r, c).text = normal;
}

void Table::merge(int row1, int column1, int row2, int column2) {
    check(row1, column1);
    check(row2, column2);
    if (row2 < row1) std::swap(row1, row2);
    if (column2 < column1) std::swap(column1, column2);
    // Areas merged before and lying inside the new one are taken in; one that sticks out is refused, as
    // Word refuses a merge that would cut a merged cell.
    QStringList texts;
    for (int r = row1; r <= row2; ++r)
        for (int c = column1; c <= column2; ++c) {
            const auto [orow, ocol] = owner(r, c);
            const Cell& o = at(orow, ocol);
            if (orow < row1 || ocol < column1 || orow + o.rowSpan - 1 > row2 ||
                ocol + o.columnSpan - 1 > column2)
                throw OfficeError("a merge would cut a merged cell");
            if (orow == r && ocol == c && !o.text.isEmpty()) texts.append(o.text);
        }
    for (int r = row1; r <= row2; ++r)
        for (int c = column1; c <= column2; ++c) {
            Cell& cell = at(r, c);
            cell = Cell{};
            cell.covered = !(r == row1 && c == column1);
        }
    Cell& top = at(row1, column1);
    top.rowSpan = row2 - row1 + 1;
    top.columnSpan = column2 - column1 + 1;
    top.text = texts.join(QLatin1Char('\n'));
}
