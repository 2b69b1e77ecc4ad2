#pragma once

#include "office/CellRange.h"
#include "office/CellValue.h"
#include "office/ChartDefinition.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

// The scratch worksheet "sheet1" of a report: cells written as typed values (a number with its format, or a
// text), or as texts typed in and coerced as Excel coerces them; read back as shown text or as value;
// whole-column cuts, hidden rows, and the charts made from it, kept as chart sheets for the exported
// workbook. Rows and columns count from 1.
class Worksheet {
  public:
    explicit Worksheet(const QString& name = QStringLiteral("sheet1")) : name_(name) {}

    const QString& name() const { return name_; }

    // A text as typed into the cell: "1,234.50" becomes a number (see coerceCellText). For input a user
    // typed; what the program computed is written typed (setValue) and its labels as texts (setText).
    void setCell(int row, int column, const QString& text);
    // A text kept as written, never read as a number; an empty text empties the cell.
    void setText(int row, int column, const QString& text) { setValue(row, column, textCell(text)); }
    // A typed value, kept as given; an empty value empties the cell.
    void setValue(int row, int column, const CellValue& value);
    void setCell(const QString& a1, const QString& text);
    // The text the cell shows ("1,234.50", "12.34%", "/0"); empty for an empty cell.
    QString text(int row, int column) const;
    QString text(const QString& a1) const;
    CellValue value(int row, int column) const;
    void clearCell(int row, int column);
    struct CellEntry {
        int row;
        int column;
        CellValue value;
    };
    // Every non-empty cell, row by row.
    QList<CellEntry> cells() const;

    CellRange range(const QString& a1) const { return parseCellRange(a1); }

    // Moves a whole column onto another: the destination is replaced, the source left empty.
    void cutColumn(int fromColumn, int toColumn);

    void hideRow(int row, bool hidden = true);
    void hideRows(int firstRow, int lastRow);
    bool isRowHidden(int row) const { return hiddenRows_.contains(row); }
    QList<int> hiddenRows() const;

    // The rectangle from the first to the last used row and column; nothing for an empty sheet.
    std::optional<CellArea> usedRange() const;

    // Charts kept as chart sheets of the workbook, in the order added.
    struct ChartSheet {
        QString name;
        ChartDefinition chart;
    };
    // A name already taken by a sheet of the workbook (in any letter case) is refused, as Excel refuses it.
    void addChartSheet(const QString& name, const ChartDefinition& chart);
    const QList<ChartSheet>& chartSheets() const { return charts_; }

  private:
    static qint64 key(int row, int column) { return (qint64(row) << 20) | column; }
    static void checkCell(int row, int column);

    QString name_;
    QHash<qint64, CellValue> cells_;
    QSet<int> hiddenRows_;
    QList<ChartSheet> charts_;
};
