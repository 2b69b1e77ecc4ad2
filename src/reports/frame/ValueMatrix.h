#pragma once

#include "reports/frame/IndicatorLayout.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// One computed value: its number, or none where it is undefined ("/0"), and the text the reports show,
// made by the number formatter in the indicator's format.
struct MatrixValue {
    std::optional<double> number;
    QString shown;

    bool hasValue() const { return number.has_value(); }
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

    // The shown standard; empty until set.
    void setStandard(int indicator, int unit, const QString& shown);
    QString standard(int indicator, int unit) const;

  private:
    int index(int indicator, int unit) const;

    IndicatorLayout layout_;
    QStringList periodHeaders_;
    QStringList unitNames_;
    QStringList labels_;
    QList<MatrixValue> values_; // indicator, unit, period
    QStringList standards_;     // indicator, unit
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
