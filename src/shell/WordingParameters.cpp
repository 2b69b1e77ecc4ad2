#include "shell/WordingParameters.h"

#include "common/RunState.h"

double leadingNumber(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    const qsizetype start = i;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) ++i;
    const auto isDigit = [&](qsizetype k) {
        return k < n && text.at(k) >= QLatin1Char('0') && text.at(k) <= QLatin1Char('9');
    };
    qsizetype digits = 0;
    while (isDigit(i))
        ++i, ++digits;
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (isDigit(i))
            ++i, ++digits;
    }
    if (digits == 0) return 0;
    // An exponent counts only when digits follow it.
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype k = i + 1;
        if (k < n && (text.at(k) == QLatin1Char('+') || text.at(k) == QLatin1Char('-'))) ++k;
        if (isDigit(k)) {
            while (isDigit(k))
                ++k;
            i = k;
        }
    }
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    return ok ? value : 0;
}

ParameterCheck checkWordingParameters(const WordingParameters& p) {
    if (p.slightChange <= p.flat) return ParameterCheck::SlightNotAboveFlat;
    if (p.weakHigh >= p.strongLow) return ParameterCheck::WeakNotBelowStrong;
    return ParameterCheck::Accepted;
}

void storeWordingParameters(const WordingParameters& p, RunState& state) {
    state.FlatThreshold = p.flat;
    state.SlightChangeThreshold = p.slightChange;
    state.ProfitBaseStability = p.profitBase;
    state.RiskResistStrongLow = p.strongLow;
    state.RiskResistWeakHigh = p.weakHigh;
}
