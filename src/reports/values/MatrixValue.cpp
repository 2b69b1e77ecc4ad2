/*
 * Turns typed values into the text a Word table shows and into the typed cell a scratch sheet
 * keeps. Both forms follow the same format and rounding rules, so a computed value agrees in the
 * two outputs. TableCell passes the request on to whichever content it holds, and the two writer
 * factories at the end choose the form for their sink.
 */
#include "reports/values/MatrixValue.h"

#include "numbers/NumberFormat.h"
#include "office/Table.h"
#include "office/Worksheet.h"

#include <cmath>

namespace {

// An exact amount rounded to cents half away from zero, as formatAmount shows it.
double displayedAmount(Amount value) {
    const std::int64_t u = value.units();
    // Units are hundredths of a cent. 12350 units give 12400 / 100 = 124 cents, shown as 1.24; the
    // sign is put back below, so -12350 gives -1.24.
    const std::int64_t cents = ((u < 0 ? -u : u) + 50) / 100;
    // Keeps a tiny negative amount, such as -49 units, from becoming a negative zero.
    if (cents == 0) return 0;
    const double shown = double(cents) / 100;
    return u < 0 ? -shown : shown;
}

} // namespace

bool MatrixValue::isInvalid() const {
    // Infinity and NaN count as undefined too, so they never reach the formatters.
    return !number || !std::isfinite(*number);
}

QString MatrixValue::shown() const {
    if (isInvalid()) return InvalidValueMark;
    if (format == ValueFormat::Percent) return formatGroupedPercent(*number);
    if (format == ValueFormat::UngroupedPercent) return formatPercent(*number);
    if (format == ValueFormat::General) return formatGeneral(*number);
    // The exact amount wins over the double, and decimals then plays no part.
    return exact ? formatAmount(*exact) : formatNumber(*number, decimals);
}

std::optional<double> MatrixValue::displayed() const {
    if (isInvalid()) return std::nullopt;
    // Rounded as a percentage and scaled back: 0.12344 becomes 12.344, then 12.34, then 0.1234.
    if (isPercent()) return roundHalfAway(*number * 100.0, 2) / 100;
    if (format == ValueFormat::General) return generalValue(*number);
    return exact ? displayedAmount(*exact) : roundHalfAway(*number, decimals);
}

CellValue MatrixValue::sheetCell() const {
    const std::optional<double> value = displayed();
    if (!value) return textCell(InvalidValueMark);
    // Returns before the size test below, so a general value of 1000 or more is not grouped.
    if (format == ValueFormat::General) return numberCell(*value);
    CellNumberFormat cellFormat = CellNumberFormat::PercentDecimal;
    // Tests the rounded value: 999.996 at two decimals is 1000 and gets the grouped format.
    if (format == ValueFormat::Number)
        cellFormat = std::fabs(*value) >= 1000 ? CellNumberFormat::GroupedDecimal : CellNumberFormat::General;
    return numberCell(*value, cellFormat);
}

QString BudgetFigure::shown() const {
    if (!number) return InvalidValueMark;
    // A plain zero reads "0", as the sheet shows it; a negative zero ratio is a number like the others.
    if (*number == 0 && !std::signbit(*number)) return QStringLiteral("0");
    return formatNumber(*number);
}

CellValue BudgetFigure::sheetCell() const {
    // Passes the number on unrounded, unlike shown().
    return number ? numberCell(*number) : textCell(InvalidValueMark);
}

QString TableCell::shown() const {
    return std::visit(
        [](const auto& content) -> QString {
            // Must be decided at compile time, since QString has no shown() and the other branch
            // would not compile for it.
            if constexpr (std::is_same_v<std::decay_t<decltype(content)>, QString>)
                return content;
            else
                return content.shown();
        },
        content_);
}

CellValue TableCell::sheetCell() const {
    return std::visit(
        [](const auto& content) -> CellValue {
            // A label stays text even when it looks like a number; only a standard's stored text
            // is coerced.
            if constexpr (std::is_same_v<std::decay_t<decltype(content)>, QString>)
                return textCell(content);
            else
                return content.sheetCell();
        },
        content_);
}

CellWriter tableCellWriter(Table& table) {
    // The table is held by reference, so it must outlive the writer.
    return [&table](int row, int column, const TableCell& cell) { table.setText(row, column, cell.shown()); };
}

CellWriter sheetCellWriter(Worksheet& sheet) {
    // The sheet is held by reference as well and must outlive the writer.
    return [&sheet](int row, int column, const TableCell& cell) {
        sheet.setValue(row, column, cell.sheetCell());
    };
}
