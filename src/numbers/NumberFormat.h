#pragma once

#include "numbers/Amount.h"

#include <QString>

// The report figures' formats (a number's other texts: this folder's README.md). "," groups thousands, "."
// is the decimal point, a leading zero, "-" for negatives; a value rounding to zero never shows as "-0.00".
// The double is first taken at 15 significant digits, as the shown values always were; the rounding to the
// decimals shown is then exact on those digits, in every formatter below and the office's fixed-format cells.
inline const QString InvalidValueMark = QStringLiteral("/0");

// How a value exactly halfway between two shown values is rounded: away from zero (2.345 -> 2.35,
// -2.345 -> -2.35), what every report shows, or to the even last digit (2.345 -> 2.34, 2.355 -> 2.36).
enum class Rounding { HalfAwayFromZero, HalfToEven };

// "#,##0.00" (decimals 2) or the same with another number of decimals.
QString formatNumber(double value, int decimals = 2, Rounding rounding = Rounding::HalfAwayFromZero);
// "0.00" style: no grouping.
QString formatPlain(double value, int decimals = 2, Rounding rounding = Rounding::HalfAwayFromZero);
// "0.00%": value 0.1234 shows "12.34%" (no grouping, as the percent format has none).
QString formatPercent(double value, int decimals = 2, Rounding rounding = Rounding::HalfAwayFromZero);
// "#,##0.00%": a percentage with digit grouping, for values that may run into the thousands of percent.
QString formatGroupedPercent(double value, int decimals = 2, Rounding rounding = Rounding::HalfAwayFromZero);
// An exact amount as "#,##0.00", half away from zero.
QString formatAmount(Amount value);
// The value rounded to the given decimals, as a double.
double roundedValue(double value, int decimals, Rounding rounding = Rounding::HalfAwayFromZero);
// Rounds half away from zero to the given decimals after taking 15 significant digits.
inline double roundHalfAway(double value, int decimals) {
    return roundedValue(value, decimals, Rounding::HalfAwayFromZero);
}

// A computed figure in general form: at most 15 significant digits, no digit grouping, no trailing zeros
// (16250, 12.5, -400); "/0" for a value that is not finite.
QString formatGeneral(double value);
// The number formatGeneral shows: the value at 15 significant digits (a value that is zero or not finite as
// it is).
double generalValue(double value);
