/*
 * Pins down how doubles and stored amounts become text and how outside values become an Amount,
 * which counts whole ten-thousandths in 64 bits. Most tests run tables of cases whose expected
 * texts and units are written out by hand, so a change in rounding, grouping or limits shows up as
 * a failing row. Rounding ties are checked under both rules, half away from zero and half to even.
 * Conversions are checked on both sides of the largest amount, 1e17 units or 1e13 whole, with
 * refusals told apart by their reason. The tests share no state and can run in any order.
 */
#include "numbers/Amount.h"
#include "numbers/UnreadableStoredAmount.h"
#include "numbers/NumberFormat.h"

#include <QList>
#include <QPair>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

TEST(NumberFormat, GroupsRoundsAndNeverShowsMinusZero) {
    struct Case {
        double value;
        const char* number;
        const char* percent;
    };
    // The sign is judged on the digits shown: -0.004 loses its minus as a number (0.00) but keeps
    // it as -0.40%, while -0.00004 is -0.004% and so shows 0.00%. Grouping follows rounding, or
    // 999.995 would carry to 1000.00 without its comma.
    const Case cases[] = {
        {0.0, "0.00", "0.00%"},
        {-0.004, "0.00", "-0.40%"},
        {-0.00004, "0.00", "0.00%"},
        {2.345, "2.35", "234.50%"},
        {-2.345, "-2.35", "-234.50%"},
        {0.125, "0.13", "12.50%"},
        {1234567.891, "1,234,567.89", "123456789.10%"},
        {999.995, "1,000.00", "99999.50%"},
        {-1000, "-1,000.00", "-100000.00%"},
        {0.5, "0.50", "50.00%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatNumber(c.value), QString::fromUtf8(c.number)) << c.value;
        EXPECT_EQ(formatPercent(c.value), QString::fromUtf8(c.percent)) << c.value;
    }
    EXPECT_EQ(formatPlain(1234567.891), "1234567.89");
    EXPECT_EQ(formatNumber(1.0 / 0.0), InvalidValueMark);
}

// One value with its expected text under each rule. The two texts differ only where the value is a
// tie and the digit before it is even.
struct RoundingCase {
    double value;
    int decimals;
    const char* awayFromZero;
    const char* toEven;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// RoundingCase. Without it a failing case is printed as raw bytes.
void PrintTo(const RoundingCase& c, std::ostream* os) {
    *os << c.value << " to " << c.decimals << " decimals";
}

class RoundingChoice : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundingChoice, HalvesGoAwayFromZeroByDefaultOrToTheEvenDigit) {
    const RoundingCase& c = GetParam();
    EXPECT_EQ(formatNumber(c.value, c.decimals), QString::fromUtf8(c.awayFromZero));
    EXPECT_EQ(formatNumber(c.value, c.decimals, Rounding::HalfAwayFromZero),
              QString::fromUtf8(c.awayFromZero));
    // A tie is judged on the decimal value, not on the binary one. The double nearest 2.345 lies
    // slightly above it and the one nearest 9.995 slightly below, yet to even they must give 2.34
    // and 10.00.
    EXPECT_EQ(formatNumber(c.value, c.decimals, Rounding::HalfToEven), QString::fromUtf8(c.toEven));
    EXPECT_EQ(roundedValue(c.value, c.decimals, Rounding::HalfToEven),
              QString::fromUtf8(c.toEven).remove(',').toDouble());
}

INSTANTIATE_TEST_SUITE_P(
    Halves, RoundingChoice,
    ::testing::Values(RoundingCase{2.345, 2, "2.35", "2.34"}, RoundingCase{2.355, 2, "2.36", "2.36"},
                      RoundingCase{-2.345, 2, "-2.35", "-2.34"}, RoundingCase{0.125, 2, "0.13", "0.12"},
                      RoundingCase{2.3451, 2, "2.35", "2.35"}, RoundingCase{0.5, 0, "1", "0"},
                      RoundingCase{1.5, 0, "2", "2"}, RoundingCase{2.5, 0, "3", "2"},
                      RoundingCase{9.995, 2, "10.00", "10.00"}, RoundingCase{-0.005, 2, "-0.01", "0.00"},
                      RoundingCase{1234.565, 2, "1,234.57", "1,234.56"}),
    [](const ::testing::TestParamInfo<RoundingCase>& info) {
        // "minus2_345_to_2_decimals"
        QString v = QString::number(info.param.value, 'g', 15);
        // GoogleTest allows only letters, digits and underscores in these names, and they must be
        // unique within the suite; the minus is spelled out so that -2.345 and 2.345 stay apart.
        v.replace('-', QStringLiteral("minus")).replace('.', '_');
        return QStringLiteral("%1_to_%2_decimals").arg(v).arg(info.param.decimals).toStdString();
    });

TEST(NumberFormat, PercentagesRoundTheShownPercentWithTheChosenRule) {
    // The tie arises after scaling by 100: 0.12345 is 12.345%, which goes to 12.35 or, to even,
    // 12.34. Rounding the ratio itself to two decimals would give 12.00%.
    EXPECT_EQ(formatPercent(0.12345), "12.35%");
    EXPECT_EQ(formatPercent(0.12345, 2, Rounding::HalfToEven), "12.34%");
    EXPECT_EQ(formatGroupedPercent(12.34565, 2, Rounding::HalfToEven), "1,234.56%");
    EXPECT_EQ(formatPlain(1234.565, 2, Rounding::HalfToEven), "1234.56");
    EXPECT_EQ(formatPlain(0.0 / 0.0, 2, Rounding::HalfToEven), InvalidValueMark);
}

TEST(Amount, ParsesExactlyAndFormatsWithGrouping) {
    struct Case {
        const char* text;
        bool ok;
        long long units;
    };
    // A point may lack digits on one side but not on both, and a fifth decimal is rounded half
    // away from zero: 0.12345 is 1234.5 units, so 1235. Grouping, exponents and surrounding blanks
    // are refused.
    const Case cases[] = {
        {"1234.5", true, 12345000}, {"-0.00005", true, -1}, {"12.", true, 120000}, {"-.5", true, -5000},
        {"0.12345", true, 1235},    {".", false, 0},        {"-", false, 0},       {"1,000", false, 0},
        {"1e5", false, 0},          {"", false, 0},         {" 1", false, 0},
    };
    for (const Case& c : cases) {
        const auto a = Amount::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(a.has_value(), c.ok) << c.text;
        // EXPECT_EQ lets the loop go on after a mismatch, so the optional is tested again before
        // it is read.
        if (a && c.ok) {
            EXPECT_EQ(a->units(), c.units) << c.text;
        }
    }
    // The last two of the four stored decimals are rounded off: 12345678950 units are
    // 1234567.8950, a tie that goes up to .90, and -49 units are -0.0049, shown without a minus.
    EXPECT_EQ(formatAmount(Amount::fromUnits(-12345678905)), "-1,234,567.89");
    EXPECT_EQ(formatAmount(Amount::fromUnits(-49)), "0.00");
    EXPECT_EQ(formatAmount(Amount::fromUnits(12345678950)), "1,234,567.90");
    EXPECT_EQ(Amount::fromDouble(0.1 + 0.2).value().units(), 3000);
    EXPECT_EQ(Amount::fromUnits(-12345000).toShortString(), "-1234.5");
    EXPECT_FALSE(Amount::fromDb(QVariant()).has_value());
}

// A double becomes an amount only within the largest amount: nothing is cast that is no number, infinite
// or beyond it, so no conversion leaves the 64-bit range.
TEST(Amount, ADoubleBeyondTheLargestAmountGivesNoAmount) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Doubles near 1e13 are about 0.002 apart, so 1e13 + 0.01 really is a value above the limit.
    // Scaled to units, 1e15 would be 1e19, past the 64-bit range of about 9.22e18.
    const QList<QPair<double, std::optional<std::int64_t>>> cases = {
        {2.345, 23450},
        {-1e13, -Amount::LargestUnits},
        {1e13, Amount::LargestUnits},
        {1e13 + 0.01, std::nullopt},
        {-1e15, std::nullopt},
        {1e300, std::nullopt},
        {std::numeric_limits<double>::max(), std::nullopt},
        {inf, std::nullopt},
        {-inf, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& [value, units] : cases) {
        SCOPED_TRACE(value);
        const std::optional<Amount> amount = Amount::fromDouble(value);
        // ASSERT ends the test on a mismatch, so below an amount implies that units holds a value
        // too.
        ASSERT_EQ(amount.has_value(), units.has_value());
        if (amount) {
            EXPECT_EQ(amount->units(), *units);
        }
    }
    EXPECT_TRUE(Amount::largest().isWithinLargest());
    EXPECT_TRUE((-Amount::largest()).isWithinLargest());
    // fromUnits itself accepts a count beyond the limit; isWithinLargest is the separate check.
    EXPECT_FALSE(Amount::fromUnits(Amount::LargestUnits + 1).isWithinLargest());
    EXPECT_FALSE(Amount::fromUnits(-Amount::LargestUnits - 1).isWithinLargest());
}

TEST(NumberFormat, GeneralFormHasNoGroupingNoTrailingZerosAndFifteenDigits) {
    EXPECT_EQ(formatGeneral(1234.5 + 0.5), "1235");
    EXPECT_EQ(formatGeneral(12.5), "12.5");
    EXPECT_EQ(formatGeneral(-400), "-400");
    EXPECT_EQ(formatGeneral(0.1 + 0.2), "0.3");
    EXPECT_EQ(formatGeneral(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(formatGeneral(-0.0), "0");
    // Exactly fifteen significant digits, so nothing may be lost or turned into an exponent.
    EXPECT_EQ(formatGeneral(1234567890123.45), "1234567890123.45");
    EXPECT_EQ(formatGeneral(std::numeric_limits<double>::infinity()), "/0");
}

// A stored amount is read as stored up to the largest either way; beyond it no sum may take it.
TEST(Amount, FromDbRefusesAStoredAmountBeyondTheLargest) {
    EXPECT_EQ(Amount::fromDb(QVariant(qlonglong(Amount::LargestUnits))), Amount::largest());
    EXPECT_EQ(Amount::fromDb(QVariant(qlonglong(-Amount::LargestUnits))), -Amount::largest());
    EXPECT_FALSE(Amount::fromDb(QVariant()).has_value());
    for (const qlonglong units : {qlonglong(Amount::LargestUnits + 1), qlonglong(-Amount::LargestUnits - 1), qlonglong(INT64_MAX)}) {
        SCOPED_TRACE(units);
        EXPECT_THROW(Amount::fromDb(QVariant(units)), UnreadableStoredAmount);
        EXPECT_THROW(Amount::fromDb(QVariant(QString::number(units))), UnreadableStoredAmount);
    }
}

// What another program may store in an amount column instead of a whole number of ten-thousandths: each is
// taken as the amount it is, or refused for the reason the user is told.
TEST(Amount, FromDbTakesANumberAndRefusesWhatIsNoAmount) {
    using Reason = UnreadableStoredAmount::Reason;
    // Stored numbers and texts count units, unlike the input of parse: the text 2.5 is two and a
    // half units and becomes 3, where parse would give 25000. 1e17 + 16 is the next double above
    // 1e17, the closest a REAL can come to the limit from outside. Null reads as no amount, but an
    // empty text is refused.
    const struct {
        const char* name;
        QVariant stored;
        std::optional<qint64> units; // taken
        Reason refused;              // else; Empty: read as no amount, for the reader to decide
    } cases[] = {
        {"Null", QVariant(), std::nullopt, Reason::Empty},
        {"a whole number", QVariant(qlonglong(-123456)), -123456, {}},
        {"a REAL that is whole", QVariant(1e17), Amount::LargestUnits, {}},
        {"a REAL with a fraction rounds half away from zero", QVariant(-12.5), -13, {}},
        {"the text of a whole number", QStringLiteral(" 42 "), 42, {}},
        {"the text of a number", QStringLiteral("2.5"), 3, {}},
        {"the text 1e20", QStringLiteral("1e20"), std::nullopt, Reason::BeyondLargest},
        {"the text 99999999999999999999", QStringLiteral("99999999999999999999"), std::nullopt, Reason::BeyondLargest},
        {"the text -99999999999999999999", QStringLiteral("-99999999999999999999"), std::nullopt, Reason::BeyondLargest},
        {"a REAL beyond 64 bits", QVariant(-1e19), std::nullopt, Reason::BeyondLargest},
        {"a REAL just beyond the largest", QVariant(1e17 + 16), std::nullopt, Reason::BeyondLargest},
        {"an unsigned number beyond 64 bits signed", QVariant(qulonglong(UINT64_MAX)), std::nullopt, Reason::BeyondLargest},
        {"the text abc", QStringLiteral("abc"), std::nullopt, Reason::NotAnAmount},
        {"an empty text", QString(""), std::nullopt, Reason::NotAnAmount},
        {"the text nan", QStringLiteral("nan"), std::nullopt, Reason::NotAnAmount},
        {"the text inf", QStringLiteral("inf"), std::nullopt, Reason::NotAnAmount},
        {"a REAL that is no number", QVariant(std::nan("")), std::nullopt, Reason::NotAnAmount},
        {"bytes", QVariant(QByteArray("12")), std::nullopt, Reason::NotAnAmount},
        {"a text with grouping", QStringLiteral("1,000"), std::nullopt, Reason::NotAnAmount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Tested first, so the {} given as reason in rows with units is never looked at.
        if (c.units) {
            EXPECT_EQ(Amount::fromDb(c.stored), Amount::fromUnits(*c.units));
        } else if (c.refused == Reason::Empty) {
            EXPECT_FALSE(Amount::fromDb(c.stored).has_value());
        } else {
            // EXPECT_THROW would check just the type; catching the exception here gives access to
            // its reason.
            try {
                Amount::fromDb(c.stored);
                ADD_FAILURE() << "taken";
            } catch (const UnreadableStoredAmount& e) {
                EXPECT_EQ(e.reason(), c.refused);
            }
        }
    }
}

// The user's message says what is wrong and, where the reader knows it, where the amount is stored.
TEST(Amount, AnUnreadableStoredAmountSaysWhatIsWrongAndWhere) {
    using Reason = UnreadableStoredAmount::Reason;
    const QString where = QStringLiteral("数据库表“利润表”中corp_id=1的行的“一、营业收入”");
    // at() adds the place to an error made without one, as a reader can do when the conversion saw
    // only the value. The limit in the text is LargestUnits / 10000, so the two must change
    // together.
    EXPECT_EQ(UnreadableStoredAmount(Reason::BeyondLargest).at(where).message(),
              where + "的金额超出了系统能够汇总计算的范围（绝对值不能大于10,000,000,000,000.00），请检查并改正该数据！");
    EXPECT_EQ(UnreadableStoredAmount(Reason::NotAnAmount, where).message(),
              where + "的金额不是有效的金额数据，请检查并改正该数据！");
    EXPECT_EQ(UnreadableStoredAmount(Reason::Empty, where).message(), where + "的金额为空，请检查并改正该数据！");
    // With no place given, the message speaks of an amount somewhere in the database instead of
    // starting with an empty place.
    EXPECT_EQ(UnreadableStoredAmount(Reason::NotAnAmount).message(),
              "数据库中保存的一个金额不是有效的金额数据，请检查并改正该数据！");
}
