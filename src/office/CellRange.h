#pragma once

#include <QList>
#include <QString>

// One rectangle of cells, rows and columns from 1.
struct CellArea {
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;

    bool contains(int row, int column) const {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
    bool operator==(const CellArea&) const = default;
};

// An A1-style range: one area or a union of areas ("A1:C1,A6:C6").
struct CellRange {
    QList<CellArea> areas;

    bool contains(int row, int column) const;
    // The rows and columns that some area covers, ascending.
    QList<int> rows() const;
    QList<int> columns() const;
    bool operator==(const CellRange&) const = default;
};

// "A" -> 1, "Z" -> 26, "AA" -> 27; 0 for a text that is no column name.
int columnNumber(const QString& letters);
QString columnName(int column);
QString cellName(int row, int column); // (6, 3) -> "C6"

// Reads "B1:E16", "A5", "A1:C1,A6:C6" (blanks and '$' allowed); throws OfficeError for anything else.
CellRange parseCellRange(const QString& text);
