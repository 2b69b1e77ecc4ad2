/*
 * Turns doubles and exact amounts into text through one shared form, a Rounded with a sign, whole
 * digits and fraction digits. Doubles are rounded by roundDecimal on their decimal text, amounts
 * by integer arithmetic in formatAmount, and compose joins either result. The formatters for
 * doubles return InvalidValueMark for infinity and NaN before any rounding, whereas roundHalfAway
 * hands such a value back unchanged.
 */
#include "common/NumberFormat.h"

#include <cmath>
#include <cstdlib>

namespace {

// Decimal digits of |value| rounded half away from zero: the integer part and the fraction digits.
struct Rounded {
    bool negative = false;
    QString whole;
    QString fraction;
};

// Expects decimals of zero or more. 1234.565 at 2 decimals gives the digits "123456500000000" with
// pointPos 4, so keep is 6; the digit at index 6 is "5", "123456" becomes "123457", and the result
// is 1234.57.
Rounded roundDecimal(double value, int decimals) {
    Rounded r;
    if (!std::isfinite(value)) return r;
    // 15 significant digits first, the way the shown values were always computed.
    const QString sig = QString::number(value, 'e', 14);
    // Exact decimal rounding on the text of those digits.
    const bool neg = sig.startsWith('-');
    const QString body = neg ? sig.mid(1) : sig;
    const int ePos = body.indexOf('e');
    const int exponent = body.mid(ePos + 1).toInt();
    QString digits = body.left(ePos);
    digits.remove('.');
    // digits represents d.ddd... * 10^exponent; the decimal point sits after (exponent + 1) digits.
    int pointPos = exponent + 1;
    // Values below 1 get leading zeros so that one digit stands before the point: 0.05 has
    // exponent -2 and pointPos -1, two zeros are put in front, and "005..." is read as 0.05.
    if (pointPos <= 0) {
        digits.prepend(QString(-pointPos + 1, '0'));
        pointPos = 1;
    }
    // One digit beyond the kept ones must exist, because it decides the rounding. 1e20 at 2
    // decimals needs 24 digits but starts with 15.
    while (digits.size() < pointPos + decimals + 1)
        digits.append('0');
    const int keep = pointPos + decimals;
    // The digits carry no sign, so rounding up here means away from zero for negative values too.
    const bool up = digits[keep].unicode() >= '5';
    QString kept = digits.left(keep);
    if (up) {
        int i = kept.size() - 1;
        while (i >= 0) {
            if (kept[i] == '9') {
                kept[i] = '0';
                --i;
            } else {
                kept[i] = QChar(kept[i].unicode() + 1);
                break;
            }
        }
        // The carry ran past the first digit: 9.995 at 2 decimals turns "999" into "000", then
        // "1000" with the point after two digits, which is 10.00.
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
    // The sign is settled only after rounding, so -0.004 at 2 decimals becomes "0.00". With no
    // decimals the empty fraction also counts as all zeros.
    const bool allZero = r.whole == "0" && r.fraction.count('0') == r.fraction.size();
    r.negative = neg && !allZero;
    return r;
}

QString group(const QString& whole) {
    QString out;
    const int n = whole.size();
    for (int i = 0; i < n; ++i) {
        // A comma goes wherever the digits still to come are a multiple of three: "1234567" gets
        // one before index 1 and one before index 4.
        if (i > 0 && (n - i) % 3 == 0) out.append(',');
        out.append(whole[i]);
    }
    return out;
}

QString compose(const Rounded& r, bool grouping) {
    QString s = r.negative ? QStringLiteral("-") : QString();
    s += grouping ? group(r.whole) : r.whole;
    if (!r.fraction.isEmpty()) s += '.' + r.fraction;
    return s;
}

} // namespace

QString formatNumber(double value, int decimals) {
    if (!std::isfinite(value)) return InvalidValueMark;
    return compose(roundDecimal(value, decimals), true);
}

QString formatPlain(double value, int decimals) {
    if (!std::isfinite(value)) return InvalidValueMark;
    return compose(roundDecimal(value, decimals), false);
}

QString formatPercent(double value, int decimals) {
    if (!std::isfinite(value)) return InvalidValueMark;
    // Scaling comes before rounding, so decimals counts the digits of the percentage and not those
    // of the ratio.
    return compose(roundDecimal(value * 100.0, decimals), false) + '%';
}

QString formatGroupedPercent(double value, int decimals) {
    if (!std::isfinite(value)) return InvalidValueMark;
    return compose(roundDecimal(value * 100.0, decimals), true) + '%';
}

QString formatAmount(Amount value) {
    // Exact: round the ten-thousandths to hundredths half away from zero.
    std::int64_t u = value.units();
    const bool neg = u < 0;
    std::int64_t a = neg ? -u : u;
    // Adding half a hundredth to the magnitude rounds away from zero for both signs: 12345 units
    // give 123 cents (1.23), 12350 give 124 (1.24).
    std::int64_t cents = (a + 50) / 100;
    Rounded r;
    r.whole = QString::number(cents / 100);
    // Padding to two digits keeps 105 cents as "1.05" instead of "1.5".
    r.fraction = QStringLiteral("%1").arg(cents % 100, 2, 10, QChar('0'));
    r.negative = neg && cents != 0;
    return compose(r, true);
}

double roundHalfAway(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    const Rounded r = roundDecimal(value, decimals);
    // Parsing the rounded digits yields the double nearest to the decimal result; the text is
    // joined without grouping, since commas would not parse.
    const double v = (r.whole + (r.fraction.isEmpty() ? QString() : '.' + r.fraction)).toDouble();
    return r.negative ? -v : v;
}
