#pragma once

#include "numbers/NumberFormat.h"

#include <QString>
#include <QStringList>
#include <vector>

// Arithmetic of the decision models. A zero divisor or a result that is not a finite number (an
// overflow) throws ComputationFailure, which the model's window turns into its failure message, so no
// solution ever shows "inf" or "nan".
struct ComputationFailure {};

// a / b; throws when b is 0 or the quotient is not finite.
double divide(double a, double b);
// The value itself; throws when it is not finite.
double finiteOrFail(double value);

// The figure a typed text stands for: the number it begins with, 0 when it begins with none.
double figureOf(const QString& text);
std::vector<double> figuresOf(const QStringList& texts);

// A variance: rounded to two decimals, then in general form (12.5, -200, 7.13).
QString formatVariance(double value);
