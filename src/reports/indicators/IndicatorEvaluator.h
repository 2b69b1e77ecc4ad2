#pragma once

#include "numbers/Amount.h"
#include "reports/values/ValueMatrix.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/indicators/StatementSource.h"

#include <QList>
#include <QString>
#include <optional>

// The value of one indicator for one unit and period: undefined ("/0"), an exact amount or a ratio.
struct IndicatorValue {
    std::optional<double> number; // nullopt: "/0"
    std::optional<Amount> exact;  // set for amount formulas, which are shown exactly

    static IndicatorValue invalid() { return {}; }
    static IndicatorValue of(double v) { return {v, std::nullopt}; }
    static IndicatorValue ofAmount(Amount a) { return {a.toDouble(), a}; }
    bool isValid() const { return number.has_value(); }
};

// Computes one indicator. `earlier` holds the values of the topic's indicators before this one, in row
// order (days and the safety margin build on them); periodDays is PeriodDays.
IndicatorValue evaluateIndicator(const IndicatorDef& def, StatementSource& source, double periodDays,
                                 const QList<IndicatorValue>& earlier);

// All fixed indicators of a topic in row order.
QList<IndicatorValue> evaluateTopic(TopicId topic, StatementSource& source, double periodDays);

// The sum of signed items of the current (or previous) period's statements.
Amount evaluateSum(const ItemSum& sum, StatementSource& source, PeriodSlot slot = PeriodSlot::Current);

// A value as the matrix keeps it, in the format of its kind: ratios "#,##0.00%", the others "#,##0.00".
MatrixValue matrixValueOf(IndicatorKind kind, const IndicatorValue& value);
