#pragma once

#include "reports/values/MatrixValue.h"

#include <QList>
#include <optional>

// The typed cells of a report table whose layout is the report's own (headline rows with growth and budget
// columns), built by a pure function before anything is written; a sink writes it through one CellWriter.
// Rows and columns count from 1; a cell never set stays empty and is not written.
class CellTable {
  public:
    CellTable(int rows, int columns);

    int rowCount() const { return rows_; }
    int columnCount() const { return columns_; }

    void set(int row, int column, const TableCell& cell);
    // The cell as set; nullptr when it never was.
    const TableCell* cell(int row, int column) const;

    // Every set cell, row by row.
    void write(const CellWriter& write) const;

  private:
    int index(int row, int column) const;

    int rows_ = 0;
    int columns_ = 0;
    QList<std::optional<TableCell>> cells_;
};
