#pragma once

#include "numbers/Amount.h"
#include "office/CellValue.h"

#include <QString>
#include <functional>
#include <optional>
#include <variant>

class Table;
class Worksheet;

// The formats an indicator value is shown in: "#,##0.00", "#,##0.00%", "0.00%" without digit grouping (a
// table that shows a ratio that way), and a plain number at 15 significant digits (a user-defined table's
// subtotals).
enum class ValueFormat { Number, Percent, UngroupedPercent, General };

// One computed value: its number, or none where it is undefined ("/0"), and the format it is shown in. An
// amount keeps its exact value, so it is shown exactly. Formatting happens in the sinks, through the
// readers below.
struct MatrixValue {
    MatrixValue() = default;
    MatrixValue(std::optional<double> number, ValueFormat format = ValueFormat::Number,
                std::optional<Amount> exact = std::nullopt)
        : number(number), format(format), exact(exact) {}

    std::optional<double> number;
    ValueFormat format = ValueFormat::Number;
    std::optional<Amount> exact;
    // The decimals a "#,##0.00" number is shown and rounded to (a user-defined table's text-and-chart values
    // keep four); percentages and exact amounts always show two.
    int decimals = 2;

    bool hasValue() const { return number.has_value(); }
    bool isPercent() const {
        return format == ValueFormat::Percent || format == ValueFormat::UngroupedPercent;
    }
    // Whether the value is shown "/0": undefined, or not a finite number.
    bool isInvalid() const;
    // The text the reports show ("1,234.50", "1,234.56%", "1234.5", "/0").
    QString shown() const;
    // The value as shown, rounded to its two decimals with the formatter's rounding ("12.34%" is 0.1234,
    // "1,234.50" is 1234.5), a general one at 15 significant digits; none when it is shown "/0".
    std::optional<double> displayed() const;
    // The scratch sheet's cell: the displayed number in the format the sheet shows it in (a number below
    // 1000 and a general one in general format, as the sheet always showed it), or the text "/0".
    CellValue sheetCell() const;
};

// An industry standard: a stored figure in the format it is shown in, or the text the user stored ("无", an
// amount kept as stored).
struct StandardValue {
    std::optional<MatrixValue> figure;
    QString stored;

    static StandardValue of(const MatrixValue& figure) { return {figure, QString()}; }
    static StandardValue text(const QString& stored) { return {std::nullopt, stored}; }
    QString shown() const { return figure ? figure->shown() : stored; }
    // The scratch sheet's cell: the figure's typed cell, or the stored text as if typed into the cell.
    CellValue sheetCell() const { return figure ? figure->sheetCell() : coerceCellText(stored); }
};

// One figure of a budget comparison (the budget, the actual figure less it, the actual figure over it), or
// none. A report table shows it "#,##0.00" with a plain zero as "0" and none as "/0"; a sheet keeps the
// number as computed, in general format.
struct BudgetFigure {
    std::optional<double> number;

    QString shown() const;
    CellValue sheetCell() const;
};

// One cell of an indicator table as a report hands it to its sinks: a text (a header, a label, a unit's
// name), a computed value, an industry standard or a budget figure. Each sink formats it its own way: the
// Word table shows it, the scratch sheet keeps it typed.
class TableCell {
  public:
    TableCell(const QString& text) : content_(text) {}
    TableCell(const MatrixValue& value) : content_(value) {}
    TableCell(const StandardValue& standard) : content_(standard) {}
    TableCell(const BudgetFigure& figure) : content_(figure) {}

    // The text a report table shows ("1,234.50", "12.34%", "/0", a label as it is).
    QString shown() const;
    // The cell a scratch sheet keeps: a value typed, a text as a text, a standard as MatrixValue and
    // StandardValue say.
    CellValue sheetCell() const;
    // The content as it was given, for a sink that keeps it typed; none when the cell holds another kind.
    const QString* text() const { return std::get_if<QString>(&content_); }
    const MatrixValue* value() const { return std::get_if<MatrixValue>(&content_); }
    const StandardValue* standard() const { return std::get_if<StandardValue>(&content_); }
    const BudgetFigure* budgetFigure() const { return std::get_if<BudgetFigure>(&content_); }

  private:
    std::variant<QString, MatrixValue, StandardValue, BudgetFigure> content_;
};

// Writes one cell of an indicator table into one sink.
using CellWriter = std::function<void(int row, int column, const TableCell& cell)>;

// The two sinks: a report's Word table (the shown texts) and a scratch sheet (typed cells).
CellWriter tableCellWriter(Table& table);
CellWriter sheetCellWriter(Worksheet& sheet);
