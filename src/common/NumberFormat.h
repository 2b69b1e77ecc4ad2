#pragma once

#include "common/Amount.h"

#include <QString>

// The one place numbers become shown text. "," groups thousands, "." is the decimal point, a leading zero,
// "-" for negatives, half away from zero after taking the double at 15 significant digits, and a value that
// rounds to zero never shows as "-0.00".
inline const QString InvalidValueMark = QStringLiteral("/0");

// "#,##0.00" (decimals 2) or the same with another number of decimals.
QString formatNumber(double value, int decimals = 2);
// "0.00" style: no grouping.
QString formatPlain(double value, int decimals = 2);
// "0.00%": value 0.1234 shows "12.34%" (no grouping, as the percent format has none).
QString formatPercent(double value, int decimals = 2);
// "#,##0.00%": a percentage with digit grouping, for values that may run into the thousands of percent.
QString formatGroupedPercent(double value, int decimals = 2);
// An exact amount as "#,##0.00".
QString formatAmount(Amount value);
// Rounds half away from zero to the given decimals after taking 15 significant digits.
double roundHalfAway(double value, int decimals);
