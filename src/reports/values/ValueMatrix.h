#pragma once

#include "reports/values/IndicatorLayout.h"
#include "reports/values/MatrixValue.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The values of a topic's indicators for every unit and period, with the texts around them: the labels
// ("1、资产负债率"), the units' names, the period headers and each unit's industry standard per indicator.
// Computed once; sinks write it into the report's Word table or into the scratch sheet. Indicators, units and
// periods count from 1 (period 1 the newest), as in IndicatorLayout.
//
// A group's matrix holds hundreds of thousands of values, each written once and read by several sinks: they
// are kept packed in one array, 16 bytes a value, rather than as MatrixValue objects more than twice that
// size, so that a report touches as little fresh memory as it can.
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
    MatrixValue value(int indicator, int unit, int period) const;
    // Shows every value of an indicator, of every unit and period, in the format (a table that shows a
    // ratio its own way).
    void setFormat(int indicator, ValueFormat format);

    // The standard; an empty text until set.
    void setStandard(int indicator, int unit, const StandardValue& standard);
    StandardValue standardValue(int indicator, int unit) const;

  private:
    // A MatrixValue as kept. An exact amount, which few values carry, lies in exacts_.
    struct Packed {
        double number = 0;
        std::uint32_t exact = 0; // 1 + its place in exacts_; 0 for none
        std::uint8_t flags = 0;
        std::uint8_t format = 0;
        std::int16_t decimals = 2;
    };
    static_assert(sizeof(Packed) == 16);
    enum : std::uint8_t { HasNumber = 1, IsFigure = 2 };

    int index(int indicator, int unit) const;
    void pack(Packed& kept, const MatrixValue& value);
    MatrixValue unpack(const Packed& kept) const;

    IndicatorLayout layout_;
    QStringList periodHeaders_;
    QStringList unitNames_;
    QStringList labels_;
    std::vector<Packed> values_; // indicator, unit, period
    std::vector<Amount> exacts_;
    // Per indicator and unit: a standard's figure (flagged IsFigure), and the texts of the stored ones.
    std::vector<Packed> standards_;
    QHash<int, QString> storedStandards_;
};

// The one layout of an indicator table (IndicatorLayout): the header row, every row's label, a group's unit
// names and, with the standard column, the standards. The label and unit headers are "指标名称" and
// "单位名称" in the report tables and the comprehensive sheet, empty in the per-topic scratch sheets.
void writeMatrixFrame(const ValueMatrix& matrix, const CellWriter& write, const QString& labelHeader,
                      const QString& unitHeader);
// The values of every unit and period.
void writeMatrixValues(const ValueMatrix& matrix, const CellWriter& write);

// The matrix as a sink of its own layout: a routine that writes an indicator table cell by cell fills the
// matrix with the labels, values and standards (a text in the standard column is a stored standard). The
// header row and a group's unit names are the matrix's own and are passed over, as is any cell outside the
// layout.
CellWriter matrixCellWriter(ValueMatrix& matrix);
