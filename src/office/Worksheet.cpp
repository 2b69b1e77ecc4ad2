/*
 * Keeps the sheet sparse: a hash holds the non-empty cells, each under one integer with the row
 * above the low 20 bits and the column in them. Writes by number or by an address such as "B3" all
 * end in setValue, which drops empty values, so presence in the hash means the cell is used.
 * Neither the hash nor the set of hidden rows has an order, so lists made from them are sorted
 * before they are returned.
 */
#include "office/Worksheet.h"

#include "office/OfficeError.h"

#include <algorithm>

void Worksheet::checkCell(int row, int column) {
    if (row < 1 || column < 1 || row > 1048576 || column > 16384)
        throw OfficeError("no such cell: row " + std::to_string(row) + ", column " + std::to_string(column));
}

// The address must give one area whose first and last corners coincide; a block such as "A1:B2"
// throws instead of standing for its first cell.
static std::pair<int, int> singleCell(const QString& a1) {
    const CellRange r = parseCellRange(a1);
    if (r.areas.size() != 1 || r.areas.front().firstRow != r.areas.front().lastRow ||
        r.areas.front().firstColumn != r.areas.front().lastColumn)
        throw OfficeError("not a single cell: " + a1.toStdString());
    return {r.areas.front().firstRow, r.areas.front().firstColumn};
}

void Worksheet::setCell(int row, int column, const QString& text) {
    setValue(row, column, coerceCellText(text));
}

void Worksheet::setValue(int row, int column, const CellValue& value) {
    checkCell(row, column);
    if (value.isEmpty())
        cells_.remove(key(row, column));
    else
        cells_.insert(key(row, column), value);
}

void Worksheet::setCell(const QString& a1, const QString& text) {
    const auto [row, column] = singleCell(a1);
    setCell(row, column, text);
}

QString Worksheet::text(int row, int column) const {
    return shownCellText(value(row, column));
}

QString Worksheet::text(const QString& a1) const {
    const auto [row, column] = singleCell(a1);
    return text(row, column);
}

// A cell that is not in the hash reads as a default-constructed CellValue; reading never adds an
// entry.
CellValue Worksheet::value(int row, int column) const {
    checkCell(row, column);
    return cells_.value(key(row, column));
}

void Worksheet::clearCell(int row, int column) {
    checkCell(row, column);
    cells_.remove(key(row, column));
}

void Worksheet::cutColumn(int fromColumn, int toColumn) {
    checkCell(1, fromColumn);
    checkCell(1, toColumn);
    if (fromColumn == toColumn) return;
    // Moved cells wait in a hash of their own. Inserting into cells_ during the loop could rehash
    // it and invalidate the iterator, and a cell already moved could be met again and erased as
    // old content of the destination.
    QHash<qint64, CellValue> moved;
    for (auto it = cells_.begin(); it != cells_.end();) {
        const int column = int(it.key() & 0xFFFFF);
        const int row = int(it.key() >> 20);
        if (column == toColumn) {
            it = cells_.erase(it);
        } else if (column == fromColumn) {
            moved.insert(key(row, toColumn), it.value());
            it = cells_.erase(it);
        } else {
            ++it;
        }
    }
    cells_.insert(moved);
}

void Worksheet::hideRow(int row, bool hidden) {
    checkCell(row, 1);
    if (hidden)
        hiddenRows_.insert(row);
    else
        hiddenRows_.remove(row);
}

void Worksheet::hideRows(int firstRow, int lastRow) {
    for (int r = firstRow; r <= lastRow; ++r)
        hideRow(r);
}

QList<int> Worksheet::hiddenRows() const {
    QList<int> rows(hiddenRows_.begin(), hiddenRows_.end());
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::optional<CellArea> Worksheet::usedRange() const {
    if (cells_.isEmpty()) return std::nullopt;
    // Starts inside out, so the first cell sets all four bounds. Cells at row 3, column 2 and row
    // 5, column 1 give rows 3 to 5 and columns 1 to 2.
    CellArea a{1048576, 16384, 1, 1};
    for (auto it = cells_.cbegin(); it != cells_.cend(); ++it) {
        const int column = int(it.key() & 0xFFFFF);
        const int row = int(it.key() >> 20);
        a.firstRow = std::min(a.firstRow, row);
        a.lastRow = std::max(a.lastRow, row);
        a.firstColumn = std::min(a.firstColumn, column);
        a.lastColumn = std::max(a.lastColumn, column);
    }
    return a;
}

QList<Worksheet::CellEntry> Worksheet::cells() const {
    QList<CellEntry> list;
    list.reserve(cells_.size());
    for (auto it = cells_.cbegin(); it != cells_.cend(); ++it)
        list.append(CellEntry{int(it.key() >> 20), int(it.key() & 0xFFFFF), it.value()});
    std::sort(list.begin(), list.end(), [](const CellEntry& a, const CellEntry& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    return list;
}

void Worksheet::addChartSheet(const QString& name, const ChartDefinition& chart) {
    // A blank name counts as taken, and so does the worksheet's own: beside "sheet1", a chart
    // named "Sheet1" throws.
    bool taken = name.compare(name_, Qt::CaseInsensitive) == 0 || name.trimmed().isEmpty();
    for (const ChartSheet& c : charts_)
        taken = taken || c.name.compare(name, Qt::CaseInsensitive) == 0;
    if (taken) throw OfficeError("a sheet named " + name.toStdString() + " cannot be added");
    charts_.append({name, chart});
}
