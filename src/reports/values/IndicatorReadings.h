#pragma once

#include "reports/values/IndicatorLayout.h"
#include "reports/values/MatrixValue.h"

#include <QString>
#include <optional>

class ValueMatrix;

// A computed matrix as the written conclusions read it: what each value shows, the value as shown (rounded to
// its decimals), labels, unit names and standards. Indicators, units and periods count from 1, as in the
// matrix; unit 1 is the only unit of a one-unit matrix.
class IndicatorReadings {
  public:
    explicit IndicatorReadings(const ValueMatrix& matrix) : matrix_(matrix) {}

    const IndicatorLayout& layout() const;

    // Whether the matrix has indicator j of unit u in period k.
    bool contains(int indicator, int unit, int period) const;

    // The text shown for indicator j of unit u in period k ("12.34%", "1,234.50", "/0").
    QString shown(int indicator, int unit, int period) const { return cell(indicator, unit, period).shown(); }
    // The value there, typed.
    MatrixValue cell(int indicator, int unit, int period) const;
    // The value as shown, rounded ("12.34%" reads 0.1234, "1,234.50" reads 1234.5); none for "/0".
    std::optional<double> value(int indicator, int unit, int period) const {
        return cell(indicator, unit, period).displayed();
    }
    bool hasValue(int indicator, int unit, int period) const {
        return value(indicator, unit, period).has_value();
    }

    // The label of indicator j ("3、速动比率"), the same for every unit, and its name, the text after the
    // first "、" ("速动比率").
    QString label(int indicator) const;
    QString name(int indicator) const { return indicatorName(label(indicator)); }
    // The unit name of a group's unit; for one unit, empty.
    QString unitName(int unit) const;

    // The standard shown for indicator j of unit u ("无" where there is none), and its number when it is one
    // (a stored text that reads as a number counts, as the scratch sheet would take it). Empty / none without
    // a standard column.
    QString standardShown(int indicator, int unit) const;
    std::optional<double> standard(int indicator, int unit) const;

    // The indicator name of a label: the text after the first "、".
    static QString indicatorName(const QString& label);

  private:
    const ValueMatrix& matrix_;
};
