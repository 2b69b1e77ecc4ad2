#pragma once

#include "office/TextFormat.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <vector>

enum class BorderStyle { None, Single };

// A table of a document: rows x columns of text cells addressed from (1, 1), a font for the whole table,
// fitting, row alignment, borders on all six edges, and merged cells. Merging keeps the addressing of the
// grid: a merged area is read and written through its top-left cell; the other cells of it are covered.
//
// Report tables run to millions of cells, so a cell is a slice of one text buffer of the table and the
// merges, which few tables have, are kept apart from the grid.
class Table {
  public:
    // A cell as read: its text is a view into the table, valid until the table is next written to.
    struct Cell {
        QStringView text; // paragraphs separated by '\n'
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
    Cell cell(int row, int column) const;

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
    // Where a cell's text lies in text_.
    struct Slice {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };
    // A merged area's top-left cell says its size; each covered cell names the grid index of that cell.
    struct Merge {
        int rowSpan = 1;
        int columnSpan = 1;
        qsizetype owner = -1; // for a covered cell
    };

    void check(int row, int column) const;
    qsizetype index(int row, int column) const { return qsizetype(row - 1) * columns_ + (column - 1); }
    // The grid index of the top-left cell of the merged area that holds the cell at index i.
    qsizetype owner(qsizetype i) const;
    QStringView textAt(qsizetype i) const { return QStringView(text_).mid(slices_[i].offset, slices_[i].length); }
    void store(qsizetype i, QStringView text);
    void compactText();

    int rows_;
    int columns_;
    std::vector<Slice> slices_;
    QString text_;
    qsizetype unusedText_ = 0; // characters of text_ no cell refers to any more
    QHash<qsizetype, Merge> merges_;
    RunFormat font_;
    ParagraphFormat paragraphFormat_;
    bool autoFit_ = false;
    Alignment rowAlignment_ = Alignment::Left;
    BorderStyle borders_ = BorderStyle::None;
    int headingRows_ = 0;
};
