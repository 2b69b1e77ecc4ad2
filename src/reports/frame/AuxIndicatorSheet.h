#pragma once

#include "office/Worksheet.h"
#include "reports/frame/IndicatorLayout.h"

#include <QString>
#include <optional>

class ValueMatrix;

// The scratch sheet "sheet1" laid out like an indicator table (IndicatorLayout): row 1 the headers, one row
// per indicator (a block of rows per indicator for a group, unit names in column 2), period k newest first,
// then "行业标准". The value cells hold the matrix's typed values as the sheet shows them (rounded to the
// shown decimals, "/0" as text), standards as typed (a stored text as typed in). Chart builders and the text
// engine read the values only through the readers below, which read what the sheet shows (the rounded value),
// never their own rows and columns. Indicators, units and periods count from 1; unit 1 is the only unit of a
// one-unit sheet.
class AuxIndicatorSheet {
  public:
    AuxIndicatorSheet(Worksheet& sheet, const IndicatorLayout& layout)
        : cells_(sheet), writable_(&sheet), layout_(layout) {}
    // Reads a sheet that its maker filled (the text writers read their caller's sheet this way).
    AuxIndicatorSheet(const Worksheet& sheet, const IndicatorLayout& layout)
        : cells_(sheet), writable_(nullptr), layout_(layout) {}

    const IndicatorLayout& layout() const { return layout_; }
    const Worksheet& sheet() const { return cells_; }

    // Writes a computed matrix in the one layout (its layout must be this sheet's): headers (empty label and
    // unit headers unless given), labels, unit names, standards and values. Only on a sheet taken writable.
    void write(const ValueMatrix& matrix, const QString& labelHeader = {}, const QString& unitHeader = {});

    // The text shown for indicator j of unit u in period k ("12.34%", "1,234.50", "/0").
    QString shown(int indicator, int unit, int period) const;
    // The cell there as the sheet keeps it (a number with the format it was written in, or a text).
    CellValue cell(int indicator, int unit, int period) const;
    // The number the sheet holds there: the shown, rounded value ("12.34%" reads 0.1234, "1,234.50" reads
    // 1234.5); none for "/0", an empty cell or any other text.
    std::optional<double> value(int indicator, int unit, int period) const;
    bool hasValue(int indicator, int unit, int period) const {
        return value(indicator, unit, period).has_value();
    }

    // The label of indicator j ("3、速动比率") and its name, the text after the first "、" ("速动比率"), as
    // unit u's row of a group's block shows them (every row of a block carries the label).
    QString label(int indicator, int unit = 1) const;
    QString name(int indicator, int unit = 1) const { return indicatorName(label(indicator, unit)); }
    // The unit name on a group's rows (on the row of indicator j); for one unit, empty.
    QString unitName(int unit, int indicator = 1) const;

    // The standard shown for indicator j of unit u ("无" where there is none), and as a number when it is
    // one. Empty / none when the sheet has no standard column.
    QString standardShown(int indicator, int unit) const;
    std::optional<double> standard(int indicator, int unit) const;

    // A reader's indicator name: the text after the first "、" of a label.
    static QString indicatorName(const QString& label);

  private:
    std::optional<double> number(int row, int column) const;

    const Worksheet& cells_;
    Worksheet* writable_; // nullptr for a reader
    IndicatorLayout layout_;
};
