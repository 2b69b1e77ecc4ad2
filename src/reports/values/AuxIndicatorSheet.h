#pragma once

#include "office/Worksheet.h"
#include "reports/values/IndicatorLayout.h"

#include <QString>

class ValueMatrix;

// The scratch sheet "sheet1" laid out like an indicator table (IndicatorLayout), as a report delivers it
// beside its document and draws its charts from: row 1 the headers, one row per indicator (a block of rows
// per indicator for a group, unit names in column 2), period k newest first, then "行业标准". The value cells
// hold the matrix's typed values as the sheet shows them (rounded to the shown decimals, "/0" as text),
// standards as typed (a stored text as typed in). Nothing reads the values back from it: the written
// conclusions read the matrix (IndicatorReadings).
class AuxIndicatorSheet {
  public:
    AuxIndicatorSheet(Worksheet& sheet, const IndicatorLayout& layout) : sheet_(sheet), layout_(layout) {}

    const IndicatorLayout& layout() const { return layout_; }
    const Worksheet& sheet() const { return sheet_; }

    // Writes a computed matrix in the one layout (its layout must be this sheet's): headers (empty label and
    // unit headers unless given), labels, unit names, standards and values.
    void write(const ValueMatrix& matrix, const QString& labelHeader = {}, const QString& unitHeader = {});

  private:
    Worksheet& sheet_;
    IndicatorLayout layout_;
};
