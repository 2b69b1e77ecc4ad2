#pragma once

#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>
#include <optional>

// An exact money amount with four decimals, kept as a count of ten-thousandths. Statements are stored and
// added up in this form so that a balanced statement stays balanced; doubles appear only in ratios.
class Amount {
  public:
    static constexpr std::int64_t Scale = 10000;
    // The largest amount, either way, that the program takes in: 10,000,000,000,000 (ten trillion, above any
    // one account of the largest enterprises). Amounts are added without a check, so a sum of them must
    // never leave the 64-bit range (about 922,337,203,685,477 at four decimals): amounts within this bound
    // add up safely while a sum takes at most 92 of them. The sums the program makes take at most twenty:
    // an indicator adds at most ten accounts, over two periods where it is averaged. The import and the
    // entry refuse a larger amount.
    static constexpr std::int64_t LargestUnits = 10'000'000'000'000 * Scale;

    constexpr Amount() = default;
    static constexpr Amount fromUnits(std::int64_t tenThousandths) {
        Amount a;
        a.units_ = tenThousandths;
        return a;
    }
    static constexpr Amount largest() { return fromUnits(LargestUnits); }
    // Rounds half away from zero to four decimals; nothing for a value that is no number, infinite or
    // beyond the largest amount.
    static std::optional<Amount> fromDouble(double value);
    // Parses a plain decimal text ("-1234.5", "12.", "-.5"); more than four decimals are rounded half away
    // from zero. Blanks, grouping commas, exponents and texts without a digit are refused.
    static std::optional<Amount> parse(const QString& text);

    // The one conversion between the database column (INTEGER ten-thousandths) and the value. Null gives
    // nullopt: the reader decides whether an amount must be there. What another program may have stored
    // instead is refused with UnreadableStoredAmount, so that no sum takes it: an amount beyond the largest
    // (as a whole number, a REAL or a text such as "1e20"), and a value that is no amount ("abc", bytes). A
    // number with a fraction of a ten-thousandth is rounded half away from zero.
    static std::optional<Amount> fromDb(const QVariant& stored);
    QVariant toDb() const { return QVariant::fromValue<qlonglong>(units_); }

    constexpr std::int64_t units() const { return units_; }
    double toDouble() const { return static_cast<double>(units_) / Scale; }
    // Plain text with exactly four decimals and no grouping ("-1234.5000").
    QString toPlainString() const;
    // Plain text without trailing zeros ("1234.5", "0").
    QString toShortString() const;

    constexpr bool isZero() const { return units_ == 0; }
    // Within the largest amount the program takes in, so that its sums cannot overflow.
    constexpr bool isWithinLargest() const { return units_ >= -LargestUnits && units_ <= LargestUnits; }
    constexpr Amount operator+(Amount o) const { return fromUnits(units_ + o.units_); }
    constexpr Amount operator-(Amount o) const { return fromUnits(units_ - o.units_); }
    constexpr Amount operator-() const { return fromUnits(-units_); }
    Amount& operator+=(Amount o) {
        units_ += o.units_;
        return *this;
    }
    Amount& operator-=(Amount o) {
        units_ -= o.units_;
        return *this;
    }
    constexpr auto operator<=>(const Amount&) const = default;

  private:
    std::int64_t units_ = 0;
};

// The count of the comment on LargestUnits: 92 of the largest amount, far more than any sum takes.
static_assert(Amount::LargestUnits <= INT64_MAX / 92);
