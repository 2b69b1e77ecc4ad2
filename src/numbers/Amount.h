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

    constexpr Amount() = default;
    static constexpr Amount fromUnits(std::int64_t tenThousandths) {
        Amount a;
        a.units_ = tenThousandths;
        return a;
    }
    // Rounds half away from zero to four decimals.
    static Amount fromDouble(double value);
    // Parses a plain decimal text ("-1234.5", "12.", "-.5"); more than four decimals are rounded half away
    // from zero. Blanks, grouping commas, exponents and texts without a digit are refused.
    static std::optional<Amount> parse(const QString& text);

    // The one conversion between the database column (INTEGER ten-thousandths) and the value.
    // Null or an unreadable value gives nullopt.
    static std::optional<Amount> fromDb(const QVariant& stored);
    QVariant toDb() const { return QVariant::fromValue<qlonglong>(units_); }

    constexpr std::int64_t units() const { return units_; }
    double toDouble() const { return static_cast<double>(units_) / Scale; }
    // Plain text with exactly four decimals and no grouping ("-1234.5000").
    QString toPlainString() const;
    // Plain text without trailing zeros ("1234.5", "0").
    QString toShortString() const;

    constexpr bool isZero() const { return units_ == 0; }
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
