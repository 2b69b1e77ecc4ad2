/*
 * Holds a table's cells row by row in one list of optionals, so an unset cell differs from one set
 * to an empty text.
 */
#include "reports/values/CellTable.h"

CellTable::CellTable(int rows, int columns) : rows_(rows), columns_(columns) {
    // Widened before multiplying, so the product is not limited to int.
    cells_.resize(qsizetype(rows) * columns);
}

int CellTable::index(int row, int column) const {
    Q_ASSERT(row >= 1 && row <= rows_ && column >= 1 && column <= columns_);
    // With 4 columns, row 2, column 3 gives 1 * 4 + 3 - 1 = 6.
    return (row - 1) * columns_ + column - 1;
}

void CellTable::set(int row, int column, const TableCell& cell) {
    cells_[index(row, column)] = cell;
}

const TableCell* CellTable::cell(int row, int column) const {
    const std::optional<TableCell>& c = cells_[index(row, column)];
    return c ? &*c : nullptr;
}

void CellTable::write(const CellWriter& write) const {
    for (int r = 1; r <= rows_; ++r)
        for (int c = 1; c <= columns_; ++c)
            if (const TableCell* cell = this->cell(r, c)) write(r, c, *cell);
}
