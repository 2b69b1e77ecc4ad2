// The value axis: round steps that enclose the values, and tick labels that show the step at every range.
#include "office/ChartValues.h"
#include "support/QtPrinters.h"

#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Checks how a range of plotted values becomes an axis and how its ticks are written. Each test
// passes a low and a high value to ValueScale::enclosing, then reads the axis ends, tick count,
// decimals or labels from the scale it returns. Fixed tables pin known ranges to exact results,
// and a final sweep holds general rules over many magnitudes, reading each label back as a number.
struct ScaleCase {
    double low, high;       // the plotted range
    double axisLow, axisHigh;
    // Counts both ends of the axis, so the step is (axisHigh - axisLow) / (ticks - 1): -50 to 100
    // with 4 ticks steps by 50.
    int ticks;
    // Follows the step, not the values: 94.25 on an axis by 20 needs 0 decimals, while a step of
    // 0.0002 needs 4.
    int decimals;
};

TEST(ValueScale, EnclosesTheValuesInStepsOfOneTwoOrFiveTimesAPowerOfTen) {
    const ScaleCase cases[] = {
        {0, 0, 0, 1, 6, 1},                      // nothing to plot: 0 to 1 by 0.2
        {0, 60.25, 0, 80, 5, 0},                 // by 20
        {-20, 100, -50, 100, 4, 0},              // by 50
        {0, 116351.63, 0, 150000, 4, 0},         // by 50,000
        {0, 0.94, 0, 1, 6, 1},                   // by 0.2
        {-0.5, 0, -0.5, 0, 6, 1},                // by 0.1
        {-5e8, 3.2e8, -6e8, 4e8, 6, 0},          // by 200,000,000
        {0, 1e-3, 0, 1e-3, 6, 4},                // by 0.0002
        {-12.5, -0.25, -15, 0, 4, 0},            // by 5
        {0, 123456789.12, 0, 1.5e8, 4, 0},       // by 50,000,000
        {0, 94.25, 0, 100, 6, 0},                // by 20
        {-1.7, 2.3, -2, 3, 6, 0},                // by 1
        {0, 4e8, 0, 4e8, 5, 0},                  // by 100,000,000
        {3, 3, 3, 4, 6, 1},                      // by 0.2
        {0, 7.5, 0, 8, 5, 0},                    // a range of 10, 1 x 10^1: by 2
        {-0.7, 0.3, -0.8, 0.4, 7, 1},            // by 0.2 through zero
        {-0.6, 1, -1, 1, 5, 1},                  // by 0.5
        {0, 0.06, 0, 0.06, 4, 2},                // by 0.02
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 .. %2").arg(c.low).arg(c.high).toStdString());
        const ValueScale scale = ValueScale::enclosing(c.low, c.high);
        EXPECT_DOUBLE_EQ(scale.low, c.axisLow);
        EXPECT_DOUBLE_EQ(scale.high, c.axisHigh);
        EXPECT_EQ(scale.ticks, c.ticks);
        EXPECT_EQ(scale.decimals, c.decimals);
        // Ticks are indexed from 0, so the last is ticks - 1, and both axis ends must fall on a
        // tick.
        EXPECT_DOUBLE_EQ(scale.valueAt(0), scale.low);
        EXPECT_DOUBLE_EQ(scale.valueAt(scale.ticks - 1), scale.high);
    }
}

// Collects the labels in tick order, from the low end to the high end.
QStringList labelsOf(const ValueScale& scale, bool percent) {
    QStringList texts;
    for (int i = 0; i < scale.ticks; ++i)
        texts.append(scale.label(i, percent));
    return texts;
}

TEST(ValueScale, LabelsAmountsInFullGroupedAndPercentagesWithTheSign) {
    const ValueScale amounts = ValueScale::enclosing(0, 3.5e8);
    EXPECT_EQ(amounts.label(amounts.ticks - 1, false), QStringLiteral("400,000,000"));
    const ValueScale negative = ValueScale::enclosing(-2e9, 5.3e9);
    EXPECT_EQ(labelsOf(negative, false), (QStringList{"-2,000,000,000", "0", "2,000,000,000", "4,000,000,000",
                                                      "6,000,000,000"}));
    const ValueScale fractions = ValueScale::enclosing(0, 1234.5);
    EXPECT_EQ(fractions.label(1, false), QStringLiteral("500"));
    EXPECT_EQ(fractions.label(fractions.ticks - 1, false), QStringLiteral("1,500"));
    // Grouping and decimals have to work together here, on an axis that starts near its values
    // instead of at zero.
    const ValueScale tenths = ValueScale::enclosing(1000, 1000.8);
    EXPECT_EQ(tenths.label(1, false), QStringLiteral("1,000.2"));
    // Percent values are already in percent: the label adds the sign without multiplying by 100,
    // so the tick at 80 reads 80%.
    const ValueScale shares = ValueScale::enclosing(-12, 70.25);
    EXPECT_EQ(shares.label(0, true), QStringLiteral("-20%"));
    EXPECT_EQ(shares.label(shares.ticks - 1, true), QStringLiteral("80%"));
    const ValueScale small = ValueScale::enclosing(0, 0.3);
    EXPECT_EQ(small.label(3, false), QStringLiteral("0.3")); // not 0.30000000000000004
}


// An empty range at zero falls back to 0 to 1 by 0.2, and the percent labels keep that step's one
// decimal.
TEST(ValueScale, AnAllZeroPercentageAxisReadsInTenthsOfAPercent) {
    EXPECT_EQ(labelsOf(ValueScale::enclosing(0, 0), true),
              (QStringList{QStringLiteral("0.0%"), QStringLiteral("0.2%"), QStringLiteral("0.4%"),
                           QStringLiteral("0.6%"), QStringLiteral("0.8%"), QStringLiteral("1.0%")}));
}

TEST(ValueScale, ZeroReadsAsZeroBetweenNegativeAndPositiveTicks) {
    // Added up in floating point, the fifth tick of -0.8 by 0.2 is 1.1e-16 and read "1.11022302462516e-16".
    EXPECT_EQ(labelsOf(ValueScale::enclosing(-0.7, 0.3), false),
              (QStringList{QStringLiteral("-0.8"), QStringLiteral("-0.6"), QStringLiteral("-0.4"),
                           QStringLiteral("-0.2"), QStringLiteral("0.0"), QStringLiteral("0.2"),
                           QStringLiteral("0.4")}));
    // Zero is the top end here, reached from below, where a rounding remainder or a negative zero
    // could bring a minus sign into the label.
    const ValueScale negative = ValueScale::enclosing(-0.2, 0); // by 0.05
    EXPECT_EQ(negative.label(negative.ticks - 1, true), QStringLiteral("0.00%")); // not "-0.00%"
}

// Over ranges from a ten-thousandth to billions, negative, positive and across zero, in amounts and in
// percent: the labels are distinct, and each reads back as its tick's value, so they step evenly.
TEST(ValueScale, TickLabelsAreDistinctAndEvenlySteppedAtEveryRange) {
    // 15 powers times 8 mantissas times 4 ranges give 480 ranges, each labelled both as amounts
    // and as percentages.
    QList<QPair<double, double>> ranges;
    for (int power = -4; power <= 10; ++power)
        for (double mantissa : {1.0, 1.3, 2.0, 2.7, 4.9, 5.0, 7.1, 9.99}) {
            const double x = mantissa * std::pow(10.0, power);
            ranges.append({0, x});
            ranges.append({-x, 0});
            // The two ranges across zero lean opposite ways, one mostly positive and one mostly
            // negative.
            ranges.append({-x / 3, x});
            ranges.append({-x, x * 0.37});
        }
    for (const auto& [low, high] : ranges)
        for (bool percent : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 .. %2%3").arg(low).arg(high).arg(percent ? "%" : "").toStdString());
            const ValueScale scale = ValueScale::enclosing(low, high);
            EXPECT_LE(scale.low, low);
            EXPECT_GE(scale.high, high);
            const QStringList texts = labelsOf(scale, percent);
            // The set drops duplicates, so a smaller size means two ticks share a label.
            EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size()) << texts.join(' ').toStdString();
            // Worked out from the ends and the tick count, which must be at least 2 for the
            // division to hold.
            const double step = (scale.high - scale.low) / (scale.ticks - 1);
            for (int i = 0; i < scale.ticks; ++i) {
                QString text = texts[i];
                if (percent) text.chop(1);
                text.remove(QLatin1Char(',')); // the thousands' separators
                // A millionth of a step leaves room for floating-point error only; a label with
                // too few decimals, such as 0.05 written as 0.1, fails.
                EXPECT_NEAR(text.toDouble(), scale.low + i * step, step * 1e-6) << texts[i].toStdString();
            }
        }
}

} // namespace
