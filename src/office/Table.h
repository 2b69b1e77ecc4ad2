#pragma once

#include "office/TextFormat.h"

#include <QList>
#include <QString>
#include <algorithm>

enum class BorderStyle { None, Single };

// A table of a document: rows x columns of text cells addressed from (1, 1), a font for the whole table,
// fitting, row alignment, borders on all six edges, and merged cells. Merging keeps the addressing of the
// grid: a merged area is read and written through its top-left cell; the other cells of it are covered.
class Table {
  public:
    struct Cell {
        QString text; // paragraphs separated by '\n'
        int rowSpan = 1;
        int columnSpan = 1;
        bool covered = false; // part of an area merged into another cell
    };

    // A table takes the character and paragraph format of the paragraph it is added at.
    Table(int rows, int columns, const RunFormat& font, const ParagraphFormat& paragraphFormat = {});

    int rowCount() const { return rows_; }
    int columnCount() const { return columns_; }

    // The text of a cell; a cell covered by a merge gives its area's text.
    QString text(int row, int column) const;
    // Writes a cell's text as a whole; '\r' or '\n' start a new paragraph in the cell.
    void setText(int row, int column, const QString& text);
    const Cell& cell(int row, int column) const;

    const RunFormat& font() const { return font_; }
    const ParagraphFormat& paragraphFormat() const { return paragraphFormat_; }
    void setFontSize(double points) { font_.fontSize = points; }
    void setFontName(const QString& name) { font_.fontName = name; }
    void setBold(bool bold) { font_.bold = bold; }

    // Word's auto-fit to contents: columns as wide as their texts ask, within the page.
    void autoFit() { autoFit_ = true; }
    bool fitsContents() const { return autoFit_; }
    void setRowAlignment(Alignment alignment) { rowAlignment_ = alignment; }
    Alignment rowAlignment() const { return rowAlignment_; }
    // The first rows name the columns: they are repeated at the top of every page the table runs over.
    void setHeadingRows(int rows) { headingRows_ = std::clamp(rows, 0, rows_); }
    int headingRows() const { return headingRows_; }
    // The same line on the top, left, bottom, right, inside horizontal and inside vertical edges.
    void setBorders(BorderStyle style) { borders_ = style; }
    BorderStyle borders() const { return borders_; }

    // Merges the rectangle from (row1, column1) to (row2, column2) into its top-left cell. The texts of
    // the cells join as Word joins them: the non-empty ones, each as a paragraph, in reading order.
    void merge(int row1, int column1, int row2, int column2);
    void mergeVertically(int column, int firstRow, int lastRow) { merge(firstRow, column, lastRow, column); }

  private:
    void check(int row, int column) const;
    const Cell& at(int row, int column) const { return cells_[(row - 1) * columns_ + (column - 1)]; }
    Cell& at(int row, int column) { return cells_[(row - 1) * columns_ + (column - 1)]; }
    // The top-left cell of the merged area that holds (row, column).
    QPair<int, int> owner(int row, int column) const;

    int rows_;
    int columns_;
    QList<Cell> cells_;
    RunFormat font_;
    ParagraphFormat paragraphFormat_;
    bool autoFit_ = false;
    Alignment rowAlignment_ = Alignment::Left;
    BorderStyle borders_ = BorderStyle::None;
    int headingRows_ = 0;
};
