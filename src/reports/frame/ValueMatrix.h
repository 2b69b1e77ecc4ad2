#pragma once

#include "numbers/Amount.h"
#include "office/CellValue.h"
#include "reports/frame/IndicatorLayout.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Worksheet;

// The formats an indicator value is shown in: "#,##0.00" and "#,##0.00%".
enum class ValueFormat { Number, Percent };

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

    bool hasValue() const { return number.has_value(); }
    // Whether the value is shown "/0": undefined, or not a finite number.
    bool isInvalid() const;
    // The text the reports show ("1,234.50", "1,234.56%", "/0").
    QString shown() const;
    // The value as shown, rounded to its two decimals with the formatter's rounding ("12.34%" is 0.1234,
    // "1,234.50" is 1234.5); none when it is shown "/0".
    std::optional<double> displayed() const;
    // The scratch sheet's cell: the displayed number in the format the sheet shows it in (a number below
    // 1000 in general format, as the sheet always showed it), or the text "/0".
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

// The values of a topic's indicators for every unit and period, with the texts around them: the labels
// ("1、资产负债率"), the units' names, the period headers and each unit's industry standard per indicator.
// Computed once; sinks write it into the report's Word table or into the scratch sheet. Indicators, units and
// periods count from 1 (period 1 the newest), as in IndicatorLayout.
class ValueMatrix {
  public:
    ValueMatrix() = default;
    ValueMatrix(const IndicatorLayout& layout, const QStringList& periodHeaders,
                const QStringList& unitNames);

    const IndicatorLayout& layout() const { return layout_; }
    const QStringList& periodHeaders() const { return periodHeaders_; }
    QString unitName(int unit) const { return unitNames_.value(unit - 1); }

    void setLabel(int indicator, const QString& label);
    QString label(int indicator) const { return labels_.value(indicator - 1); }

    void setValue(int indicator, int unit, int period, const MatrixValue& value);
    const MatrixValue& value(int indicator, int unit, int period) const;

    // The standard; shown empty until set.
    void setStandard(int indicator, int unit, const StandardValue& standard);
    QString standard(int indicator, int unit) const { return standardValue(indicator, unit).shown(); }
    const StandardValue& standardValue(int indicator, int unit) const;

  private:
    int index(int indicator, int unit) const;

    IndicatorLayout layout_;
    QStringList periodHeaders_;
    QStringList unitNames_;
    QStringList labels_;
    QList<MatrixValue> values_; // indicator, unit, period
    QList<StandardValue> standards_; // indicator, unit
};

// Writes one cell of an indicator table: the report's Word table or the scratch sheet.
using CellWriter = std::function<void(int row, int column, const QString& text)>;

// The one layout of an indicator table (IndicatorLayout): the header row, every row's label, a group's unit
// names and, with the standard column, the standards. The label and unit headers are "指标名称" and
// "单位名称" in the report tables and the comprehensive sheet, empty in the per-topic scratch sheets.
void writeMatrixFrame(const ValueMatrix& matrix, const CellWriter& write, const QString& labelHeader,
                      const QString& unitHeader);
// The shown values of every unit and period.
void writeMatrixValues(const ValueMatrix& matrix, const CellWriter& write);
// The shown values of one unit in one period, as soon as they are computed.
void writeMatrixValues(const ValueMatrix& matrix, const CellWriter& write, int unit, int period);
// The values of one unit in one period as typed cells of a scratch sheet laid out like the matrix.
void writeMatrixValues(const ValueMatrix& matrix, Worksheet& sheet, int unit, int period);
