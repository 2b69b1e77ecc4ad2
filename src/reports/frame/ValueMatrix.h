#pragma once

#include "reports/frame/IndicatorLayout.h"
#include "reports/frame/MatrixValue.h"

#include <QList>
#include <QString>
#include <QStringList>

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
    void setPeriodHeaders(const QStringList& headers) { periodHeaders_ = headers; }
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

// The one layout of an indicator table (IndicatorLayout): the header row, every row's label, a group's unit
// names and, with the standard column, the standards. The label and unit headers are "指标名称" and
// "单位名称" in the report tables and the comprehensive sheet, empty in the per-topic scratch sheets.
void writeMatrixFrame(const ValueMatrix& matrix, const CellWriter& write, const QString& labelHeader,
                      const QString& unitHeader);
// The values of every unit and period.
void writeMatrixValues(const ValueMatrix& matrix, const CellWriter& write);
// The values of one unit in one period, as soon as they are computed.
void writeMatrixValues(const ValueMatrix& matrix, const CellWriter& write, int unit, int period);

// The matrix as a sink of its own layout: a routine that writes an indicator table cell by cell fills the
// matrix with the labels, values and standards (a text in the standard column is a stored standard). The
// header row and a group's unit names are the matrix's own and are passed over, as is any cell outside the
// layout.
CellWriter matrixCellWriter(ValueMatrix& matrix);
