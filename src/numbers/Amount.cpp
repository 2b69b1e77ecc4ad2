#include "numbers/Amount.h"
#include "numbers/NumberFormat.h"
#include "numbers/UnreadableStoredAmount.h"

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

namespace {

using Reason = UnreadableStoredAmount::Reason;

// A stored count of ten-thousandths, taken only within the largest amount.
Amount storedUnits(qlonglong units) {
    const Amount amount = Amount::fromUnits(units);
    if (!amount.isWithinLargest()) throw UnreadableStoredAmount(Reason::BeyondLargest); // no sum may take it
    return amount;
}

// A stored number that is not a whole one (another program's REAL, or its text): a number of ten-thousandths
// rounded half away from zero, as the import takes more decimals; beyond the largest it is refused.
Amount storedNumber(double units) {
    if (!std::isfinite(units)) throw UnreadableStoredAmount(Reason::NotAnAmount);
    if (std::fabs(units) > double(Amount::LargestUnits)) throw UnreadableStoredAmount(Reason::BeyondLargest);
    return Amount::fromUnits(std::llround(units));
}

} // namespace

std::optional<Amount> Amount::fromDb(const QVariant& stored) {
    if (!stored.isValid() || stored.isNull()) return std::nullopt;
    switch (stored.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
        return storedUnits(stored.toLongLong());
    case QMetaType::ULongLong: {
        const qulonglong units = stored.toULongLong();
        if (units > qulonglong(LargestUnits)) throw UnreadableStoredAmount(Reason::BeyondLargest);
        return fromUnits(qlonglong(units));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return storedNumber(stored.toDouble());
    case QMetaType::QString: {
        // A text an outside tool stored: a whole number as the program stores it, or another number.
        const QString text = stored.toString().trimmed();
        bool ok = false;
        if (const qlonglong units = text.toLongLong(&ok, 10); ok) return storedUnits(units);
        if (const double units = text.toDouble(&ok); ok) return storedNumber(units);
        throw UnreadableStoredAmount(Reason::NotAnAmount);
    }
    default: // bytes, or anything else no number
        throw UnreadableStoredAmount(Reason::NotAnAmount);
    }
}

namespace {

QString unreadableMessage(UnreadableStoredAmount::Reason reason, const QString& where) {
    const QString what = where.isEmpty() ? QStringLiteral("数据库中保存的一个金额") : where + QStringLiteral("的金额");
    switch (reason) {
    case Reason::BeyondLargest:
        return what + QStringLiteral("超出了系统能够汇总计算的范围（绝对值不能大于") +
               formatAmount(Amount::largest()) + QStringLiteral("），请检查并改正该数据！");
    case Reason::NotAnAmount:
        return what + QStringLiteral("不是有效的金额数据，请检查并改正该数据！");
    case Reason::Empty:
        return what + QStringLiteral("为空，请检查并改正该数据！");
    }
    return {};
}

const char* unreadableWhat(UnreadableStoredAmount::Reason reason) {
    switch (reason) {
    case Reason::BeyondLargest:
        return "a stored amount is beyond the largest amount";
    case Reason::NotAnAmount:
        return "a stored value is not an amount";
    case Reason::Empty:
        return "a stored amount is empty";
    }
    return "a stored amount cannot be read";
}

} // namespace

UnreadableStoredAmount::UnreadableStoredAmount(Reason reason, const QString& where)
    : std::runtime_error(unreadableWhat(reason)), reason_(reason), message_(unreadableMessage(reason, where)) {}

QString failureMessage(const std::exception& failure, const QString& stepMessage) {
    if (const auto* stored = dynamic_cast<const UnreadableStoredAmount*>(&failure)) return stored->message();
    return stepMessage;
}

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
