/*
 * Turns typed texts into numbers and stops a computation with an exception as soon as a result is
 * unusable.
 */
#include "decisions/DecisionMath.h"

#include "common/InputChecks.h"
#include "numbers/NumberFormat.h"

#include <algorithm>
#include <cmath>

double divide(double a, double b) {
    // The zero test alone is not enough: 1e308 / 0.1 passes it and overflows, which finiteOrFail
    // catches.
    if (b == 0) throw ComputationFailure{};
    return finiteOrFail(a / b);
}

double finiteOrFail(double value) {
    if (!std::isfinite(value)) throw ComputationFailure{};
    return value;
}

double figureOf(const QString& text) {
    return leadingNumber(text);
}

std::vector<double> figuresOf(const QStringList& texts) {
    std::vector<double> out;
    out.reserve(texts.size());
    for (const QString& t : texts)
        out.push_back(figureOf(t));
    return out;
}

QString formatVariance(double value) {
    return formatGeneral(roundHalfAway(value, 2));
}
