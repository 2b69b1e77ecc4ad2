#include "numbers/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

QString group(const QString& whole) {
    QString out;
    const int n = int(whole.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.append(',');
        out.append(whole[i]);
    }
    return out;
}

// Whether the digits cut off (the first of them at `from`) round the kept ones up.
bool roundsUp(const QString& digits, int from, QChar lastKept, Rounding rounding) {
    const ushort first = digits[from].unicode();
    if (first != '5' || rounding == Rounding::HalfAwayFromZero) return first >= '5';
    for (int i = from + 1; i < digits.size(); ++i)
        if (digits[i] != QLatin1Char('0')) return true; // above the half
    // Exactly half: up only when that makes the last kept digit even.
    return (lastKept.unicode() - '0') % 2 == 1;
}

} // namespace

QString RoundedDecimal::text(bool grouping) const {
    QString s = negative ? QStringLiteral("-") : QString();
    s += grouping ? group(whole) : whole;
    if (!fraction.isEmpty()) s += '.' + fraction;
    return s;
}

RoundedDecimal roundDecimal(double value, int decimals, Rounding rounding) {
    RoundedDecimal r;
    if (!std::isfinite(value)) return r;
    // 15 significant digits first, the way the shown values were always computed.
    const QString sig = QString::number(value, 'e', 14);
    // Exact decimal rounding on the text of those digits.
    const bool neg = sig.startsWith('-');
    const QString body = neg ? sig.mid(1) : sig;
    const int ePos = int(body.indexOf('e'));
    const int exponent = body.mid(ePos + 1).toInt();
    QString digits = body.left(ePos);
    digits.remove('.');
    // digits represents d.ddd... * 10^exponent; the decimal point sits after (exponent + 1) digits.
    int pointPos = exponent + 1;
    if (pointPos <= 0) {
        digits.prepend(QString(-pointPos + 1, '0'));
        pointPos = 1;
    }
    while (digits.size() < pointPos + decimals + 1)
        digits.append('0');
    const int keep = pointPos + decimals;
    QString kept = digits.left(keep);
    if (roundsUp(digits, keep, kept.isEmpty() ? QChar('0') : kept.back(), rounding)) {
        int i = int(kept.size()) - 1;
        while (i >= 0) {
            if (kept[i] == '9') {
                kept[i] = '0';
                --i;
            } else {
                kept[i] = QChar(kept[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            kept.prepend('1');
            ++pointPos;
        }
    }
    r.whole = kept.left(pointPos);
    r.fraction = kept.mid(pointPos);
    while (r.whole.size() > 1 && r.whole.startsWith('0'))
        r.whole.remove(0, 1);
    if (r.whole.isEmpty()) r.whole = "0";
    const bool allZero = r.whole == "0" && r.fraction.count('0') == r.fraction.size();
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
