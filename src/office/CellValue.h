#pragma once

#include <QString>

// The number formats a cell gets when text typed into it reads as a number, as Excel picks them.
enum class CellNumberFormat {
    General,        // "1234.5"
    Grouped,        // "#,##0"
    GroupedDecimal, // "#,##0.00"
    Percent,        // "0%"
    PercentDecimal, // "0.00%"
};

// The content of a worksheet cell after Excel's coercion on write.
struct CellValue {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    double number = 0;
    QString text; // the text of a text cell
    CellNumberFormat format = CellNumberFormat::General;

    bool isEmpty() const { return kind == Kind::Empty; }
    bool isNumber() const { return kind == Kind::Number; }
    bool isText() const { return kind == Kind::Text; }
    bool operator==(const CellValue&) const = default;
};

// A text cell, kept as written: nothing in it is read as a number. An empty text is an empty cell.
CellValue textCell(const QString& text);
// A number cell in the given format.
CellValue numberCell(double value, CellNumberFormat format = CellNumberFormat::General);
// The cell of a number shown "#,##0.00" (or with other decimals): the shown, rounded number, in general
// format below 1,000 in magnitude and grouped from there on, as a sheet keeps a value typed in that way.
// A value that is not finite is the text "/0".
CellValue groupedNumberCell(double value, int decimals);

// What a cell holds once a text is typed into it: "1,234.50" the number 1234.5 shown "#,##0.00",
// "12.34%" the number 0.1234 shown "0.00%", "-3" the number -3; anything that is not a plain number
// ("/0", "无", "2013年12月") stays text; an empty text empties the cell.
CellValue coerceCellText(const QString& text);

// The text a cell shows for its value and format ("1,234.50", "12.34%", "1234.5").
QString shownCellText(const CellValue& value);

// A number rounded half away from zero to the given decimals, after taking it at 15 significant digits: the
// number formatter's rounding (common/NumberFormat), so a cell shows what a report table shows.
QString fixedDecimalText(double value, int decimals, bool grouped);
