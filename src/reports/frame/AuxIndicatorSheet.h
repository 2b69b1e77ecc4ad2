#pragma once

#include "reports/frame/IndicatorLayout.h"

#include <QString>

class Worksheet;
struct ReportUnits;
struct RunState;

// The scratch sheet "sheet1" laid out like an indicator table (IndicatorLayout): row 1 the headers, one row
// per indicator (a block of rows per indicator for a group, unit names in column 2), period k newest first,
// then "行业标准". Values are the shown texts. Chart builders and the text engine read it back.
class AuxIndicatorSheet {
  public:
    AuxIndicatorSheet(Worksheet& sheet, const IndicatorLayout& layout) : sheet_(sheet), layout_(layout) {}

    const IndicatorLayout& layout() const { return layout_; }
    Worksheet& sheet() { return sheet_; }

    // Period headers of every period and "行业标准" when the layout has it; the label and unit headers are
    // "指标名称" and "单位名称" in the comprehensive sheet and empty in the per-topic sheets.
    void writeHeader(const RunState& state, const QString& labelHeader = {}, const QString& unitHeader = {});
    // The label of indicator j on every row of it, and for a group each unit's name in column 2.
    void writeLabel(int indicator, const QString& label, const ReportUnits& units);
    void writeValue(int indicator, int unit, int period, const QString& text);
    void writeStandard(int indicator, int unit, const QString& text);

    // A reader's indicator name: the text after the first "、" of a label.
    static QString indicatorName(const QString& label);

  private:
    Worksheet& sheet_;
    IndicatorLayout layout_;
};
