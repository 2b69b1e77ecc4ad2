/*
 * Checks how doubles and fixed-point Amounts are turned into display text, and how text, doubles
 * and database values become Amounts. An Amount counts ten-thousandths, while the display has two
 * decimals, so rounding happens at both steps.
 */
#include "common/Amount.h"
#include "common/NumberFormat.h"

#include <gtest/gtest.h>

TEST(NumberFormat, GroupsRoundsAndNeverShowsMinusZero) {
    struct Case {
        double value;
        const char* number;
        const char* percent;
    };
    // Rounding comes before the sign is chosen: -0.004 shows as 0.00, but as a percentage it is
    // -0.40%. The tie 0.125 goes to 0.13, and percentages are not grouped.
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
    // The division gives infinity, which is shown as the mark instead of digits.
    EXPECT_EQ(formatNumber(1.0 / 0.0), InvalidValueMark);
}

TEST(Amount, ParsesExactlyAndFormatsWithGrouping) {
    struct Case {
        const char* text;
        bool ok;
        long long units;
    };
    // 1234.5 times 10000 is 12345000 units. Ties round away from zero: -0.00005 is half a unit and
    // becomes -1.
    const Case cases[] = {
        {"1234.5", true, 12345000}, {"-0.00005", true, -1}, {"12.", true, 120000}, {"-.5", true, -5000},
        {"0.12345", true, 1235},    {".", false, 0},        {"-", false, 0},       {"1,000", false, 0},
        {"1e5", false, 0},          {"", false, 0},         {" 1", false, 0},
    };
    for (const Case& c : cases) {
        const auto a = Amount::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(a.has_value(), c.ok) << c.text;
        if (a && c.ok) {
            EXPECT_EQ(a->units(), c.units) << c.text;
        }
    }
    EXPECT_EQ(formatAmount(Amount::fromUnits(-12345678905)), "-1,234,567.89");
    // -49 units are -0.0049, which rounds to zero and must lose its minus.
    EXPECT_EQ(formatAmount(Amount::fromUnits(-49)), "0.00");
    EXPECT_EQ(formatAmount(Amount::fromUnits(12345678950)), "1,234,567.90");
    EXPECT_EQ(Amount::fromDouble(0.1 + 0.2).units(), 3000);
    EXPECT_EQ(Amount::fromUnits(-12345000).toShortString(), "-1234.5");
    // A database null gives no Amount, which callers can tell from zero.
    EXPECT_FALSE(Amount::fromDb(QVariant()).has_value());
}
