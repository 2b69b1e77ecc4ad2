#include "decisions/DecisionMath.h"

#include "common/InputChecks.h"
#include "common/NumberFormat.h"

#include <algorithm>
#include <cmath>

double divide(double a, double b) {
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

QString formatGeneral(double value) {
    if (!std::isfinite(value)) return InvalidValueMark;
    if (value == 0) return QStringLiteral("0");
    // Enough decimals for 15 significant digits; formatPlain rounds at 15 significant digits itself.
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    QString text = formatPlain(value, std::clamp(14 - magnitude, 0, 30));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString formatVariance(double value) {
    return formatGeneral(roundHalfAway(value, 2));
}
