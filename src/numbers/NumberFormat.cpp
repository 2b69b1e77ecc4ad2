#include "numbers/NumberFormat.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Whether the digits cut off (the first of them at `from`) round the kept ones up.
bool roundsUp(const std::string& digits, std::size_t from, char lastKept, Rounding rounding) {
    const char first = digits[from];
    if (first != '5' || rounding == Rounding::HalfAwayFromZero) return first >= '5';
    for (std::size_t i = from + 1; i < digits.size(); ++i)
        if (digits[i] != '0') return true; // above the half
    // Exactly half: up only when that makes the last kept digit even.
    return (lastKept - '0') % 2 == 1;
}

} // namespace

QString RoundedDecimal::text(bool grouping) const {
    const qsizetype n = whole.size();
    QString s;
    s.reserve(1 + n + n / 3 + 1 + fraction.size());
    if (negative) s += QLatin1Char('-');
    if (!grouping) {
        s += whole;
    } else {
        for (qsizetype i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0) s += QLatin1Char(',');
            s += whole[i];
        }
    }
    if (!fraction.isEmpty()) {
        s += QLatin1Char('.');
        s += fraction;
    }
    return s;
}

RoundedDecimal roundDecimal(double value, int decimals, Rounding rounding) {
    RoundedDecimal r;
    if (!std::isfinite(value)) return r;
    decimals = std::max(decimals, 0);
    // 15 significant digits first, the way the shown values were always computed ("-d.dddddddddddddde+x").
    const QByteArray sig = QByteArray::number(value, 'e', 14);
    const char* text = sig.constData();
    const bool neg = *text == '-';
    if (neg) ++text;
    const char* e = std::strchr(text, 'e');
    const int exponent = std::atoi(e + 1);
    // Exact decimal rounding on those digits.
    std::string digits;
    digits.reserve(32);
    for (const char* c = text; c < e; ++c)
        if (*c != '.') digits.push_back(*c);
    // digits represents d.ddd... * 10^exponent; the decimal point sits after (exponent + 1) digits.
    int pointPos = exponent + 1;
    if (pointPos <= 0) {
        digits.insert(0, std::size_t(-pointPos + 1), '0');
        pointPos = 1;
    }
    const int keep = pointPos + decimals;
    if (digits.size() < std::size_t(keep) + 1) digits.resize(std::size_t(keep) + 1, '0');
    std::string kept = digits.substr(0, std::size_t(keep));
    if (roundsUp(digits, std::size_t(keep), kept.empty() ? '0' : kept.back(), rounding)) {
        int i = int(kept.size()) - 1;
        for (; i >= 0 && kept[std::size_t(i)] == '9'; --i)
            kept[std::size_t(i)] = '0';
        if (i >= 0) {
            ++kept[std::size_t(i)];
        } else {
            kept.insert(kept.begin(), '1');
            ++pointPos;
        }
    }
    std::size_t first = 0; // leading zeros of the whole part go, one digit stays
    while (first + 1 < std::size_t(pointPos) && kept[first] == '0')
        ++first;
    r.whole = QString::fromLatin1(kept.data() + first,
                                  qsizetype(std::min<std::size_t>(pointPos, kept.size()) - first));
    if (r.whole.isEmpty()) r.whole = QStringLiteral("0");
    if (std::size_t(pointPos) < kept.size())
        r.fraction =
            QString::fromLatin1(kept.data() + pointPos, qsizetype(kept.size() - std::size_t(pointPos)));
    const bool allZero = r.whole == QLatin1String("0") &&
                         std::all_of(kept.begin() + std::min<std::size_t>(pointPos, kept.size()), kept.end(),
                                     [](char c) { return c == '0'; });
    r.negative = neg && !allZero;
    return r;
}

QString formatNumber(double value, int decimals, Rounding rounding) {
    if (!std::isfinite(value)) return InvalidValueMark;
    return roundDecimal(value, decimals, rounding).text(true);
}

QString formatPlain(double value, int decimals, Rounding rounding) {
    if (!std::isfinite(value)) return InvalidValueMark;
    return roundDecimal(value, decimals, rounding).text(false);
}

QString formatPercent(double value, int decimals, Rounding rounding) {
    if (!std::isfinite(value)) return InvalidValueMark;
    return roundDecimal(value * 100.0, decimals, rounding).text(false) + '%';
}

QString formatGroupedPercent(double value, int decimals, Rounding rounding) {
    if (!std::isfinite(value)) return InvalidValueMark;
    return roundDecimal(value * 100.0, decimals, rounding).text(true) + '%';
}

QString formatAmount(Amount value) {
    // Exact: round the ten-thousandths to hundredths half away from zero.
    std::int64_t u = value.units();
    const bool neg = u < 0;
    std::int64_t a = neg ? -u : u;
    std::int64_t cents = (a + 50) / 100;
    RoundedDecimal r;
    r.whole = QString::number(cents / 100);
    r.fraction = QStringLiteral("%1").arg(cents % 100, 2, 10, QChar('0'));
    r.negative = neg && cents != 0;
    return r.text(true);
}

double roundedValue(double value, int decimals, Rounding rounding) {
    if (!std::isfinite(value)) return value;
    return roundDecimal(value, decimals, rounding).text(false).toDouble();
}

double generalValue(double value) {
    if (value == 0 || !std::isfinite(value)) return value;
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    return roundedValue(value, std::clamp(14 - magnitude, 0, 30));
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
