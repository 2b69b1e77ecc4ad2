#include "numbers/Amount.h"
#include "numbers/NumberFormat.h"
#include "numbers/StoredAmountOutOfRange.h"

#include <cmath>

std::optional<Amount> Amount::fromDouble(double value) {
    // Tested before the scaling, so that no double outside the 64-bit range is ever cast.
    if (!std::isfinite(value) || std::fabs(value) > double(LargestUnits / Scale)) return std::nullopt;
    // Take the value at 15 significant digits first, so 2.345 is 2.345 and not 2.34499999...
    const double scaled = std::stod(QString::number(value * Scale, 'g', 15).toStdString());
    return fromUnits(static_cast<std::int64_t>(std::llround(scaled)));
}

std::optional<Amount> Amount::parse(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    int i = 0;
    bool negative = false;
    if (text[0] == '-') {
        negative = true;
        i = 1;
    }
    std::int64_t whole = 0;
    std::int64_t frac = 0;
    int fracDigits = 0;
    bool roundUp = false;
    bool sawDigit = false;
    bool sawPoint = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '.') {
            if (sawPoint) return std::nullopt;
            sawPoint = true;
        } else if (c >= '0' && c <= '9') {
            sawDigit = true;
            const int d = c.unicode() - '0';
            if (!sawPoint) {
                if (whole > (INT64_MAX / Scale - 9) / 10) return std::nullopt; // would overflow
                whole = whole * 10 + d;
            } else if (fracDigits < 4) {
                frac = frac * 10 + d;
                ++fracDigits;
            } else if (fracDigits == 4) {
                roundUp = d >= 5;
                ++fracDigits;
            }
        } else {
            return std::nullopt;
        }
    }
    if (!sawDigit) return std::nullopt;
    for (int k = std::min(fracDigits, 4); k < 4; ++k)
        frac *= 10;
    std::int64_t units = whole * Scale + frac + (roundUp ? 1 : 0);
    return fromUnits(negative ? -units : units);
}

std::optional<Amount> Amount::fromDb(const QVariant& stored) {
    if (!stored.isValid() || stored.isNull()) return std::nullopt;
    bool ok = false;
    const qlonglong v = stored.toLongLong(&ok);
    if (!ok) return std::nullopt;
    const Amount amount = fromUnits(v);
    if (!amount.isWithinLargest()) throw StoredAmountOutOfRange({}); // no sum may take it
    return amount;
}

StoredAmountOutOfRange::StoredAmountOutOfRange(const QString& where)
    : std::runtime_error("a stored amount is beyond the largest amount"),
      message_((where.isEmpty() ? QStringLiteral("数据库中保存的一个金额") : where + QStringLiteral("的金额")) +
               QStringLiteral("超出了系统能够汇总计算的范围（绝对值不能大于") + formatAmount(Amount::largest()) +
               QStringLiteral("），请检查并改正该数据！")) {}

QString Amount::toPlainString() const {
    const std::int64_t a = units_ < 0 ? -units_ : units_;
    return QStringLiteral("%1%2.%3")
        .arg(units_ < 0 ? "-" : "")
        .arg(a / Scale)
        .arg(a % Scale, 4, 10, QChar('0'));
}

QString Amount::toShortString() const {
    QString s = toPlainString();
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.')) s.chop(1);
    return s == "-0" ? QStringLiteral("0") : s;
}
