/*
 * Checks that ReversePeriodColumns turns the period columns of a sheet from newest first to oldest
 * first, headers and values together, and leaves the labels, unit names, standards and other cells
 * alone. Each test fills a small sheet, keeps the texts it needs from before the call and compares
 * them afterwards. The cases cover both layouts, odd and even period counts, and a count of zero.
 */
#include "ChartSheets.h"

#include "reports/charts/PeriodColumns.h"

#include <gtest/gtest.h>

using namespace chartsheets;

namespace {

// Both column bounds are included, so 2 to 5 gives four texts.
QStringList rowTexts(const Worksheet& sheet, int row, int first, int last) {
    QStringList texts;
    for (int c = first; c <= last; ++c)
        texts.append(sheet.text(row, c));
    return texts;
}

TEST(ReversePeriodColumns, OneUnitRunsOldestFirstAndTheStandardStays) {
    Worksheet sheet = unitSheet(4, {QStringLiteral("1、甲"), QStringLiteral("2、乙")}, true);
    const QStringList row2 = rowTexts(sheet, 2, 2, 5);
    // Column 6 follows the four periods in columns 2 to 5.
    const QString standard = sheet.text(2, 6);
    ReversePeriodColumns(sheet, 4, 1);
    EXPECT_EQ(
        rowTexts(sheet, 1, 2, 6),
        (QStringList{QStringLiteral("2010年12月"), QStringLiteral("2011年12月"), QStringLiteral("2012年12月"),
                     QStringLiteral("2013年12月"), QStringLiteral("行业标准")}));
    QStringList reversed = row2;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(rowTexts(sheet, 2, 2, 5), reversed);
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("1、甲"));
    EXPECT_EQ(sheet.text(2, 6), standard);
}

TEST(ReversePeriodColumns, AGroupKeepsItsUnitNames) {
    Worksheet sheet = groupSheet(2, 3, {QStringLiteral("1、甲")}, true);
    // Row 3 is unit 2 of the first indicator, below the header and unit 1. The four texts are its
    // name, two periods and the standard.
    const QStringList unit2 = rowTexts(sheet, 3, 2, 5);
    ReversePeriodColumns(sheet, 2, 3);
    EXPECT_EQ(rowTexts(sheet, 1, 3, 4),
              (QStringList{QStringLiteral("2012年12月"), QStringLiteral("2013年12月")}));
    EXPECT_EQ(rowTexts(sheet, 3, 2, 5), (QStringList{QStringLiteral("单位2"), unit2[2], unit2[1], unit2[3]}));
    // Without two different values the swap checked above could not be told from no change.
    EXPECT_NE(unit2[1], unit2[2]);
}

TEST(ReversePeriodColumns, ASecondCallRestoresEverythingForEveryCount) {
    // Even and odd counts in both layouts; at most 5 periods keep the periods and the standard to
    // the left of column 11.
    for (int periods = 2; periods <= 5; ++periods)
        for (int units : {1, 3}) {
            SCOPED_TRACE(QStringLiteral("%1 periods, %2 units").arg(periods).arg(units).toStdString());
            Worksheet sheet = units == 1 ? unitSheet(periods, {QStringLiteral("1、甲")}, true)
                                         : groupSheet(periods, units, {QStringLiteral("1、甲")}, true);
            sheet.setCell(1, 11, QStringLiteral("备注")); // column K keeps what it holds
            const auto before = sheet.cells();
            const int first = units == 1 ? 2 : 3;
            ReversePeriodColumns(sheet, periods, units);
            // The oldest header now comes first: 4 periods give 2014 - 4 = 2010. This shows that
            // the first call did something, which the comparison after the second call could not.
            EXPECT_EQ(sheet.text(1, first), QStringLiteral("%1年12月").arg(2014 - periods));
            EXPECT_EQ(sheet.text(1, 11), QStringLiteral("备注"));
            ReversePeriodColumns(sheet, periods, units);
            const auto after = sheet.cells();
            // Stops before the loop, which indexes both lists with the same i.
            ASSERT_EQ(after.size(), before.size());
            for (qsizetype i = 0; i < before.size(); ++i) {
                EXPECT_EQ(after[i].row, before[i].row);
                EXPECT_EQ(after[i].column, before[i].column);
                EXPECT_EQ(after[i].value, before[i].value);
            }
        }
}

TEST(ReversePeriodColumns, TheMiddlePeriodOfAnOddCountStays) {
    Worksheet sheet = unitSheet(3, {QStringLiteral("1、甲")}, false);
    const QString middle = sheet.text(2, 3);
    // A unit count of 0 is handled like a single unit: the periods start in column 2, and the
    // middle one of three is column 3.
    ReversePeriodColumns(sheet, 3, 0);
    EXPECT_EQ(sheet.text(2, 3), middle);
    EXPECT_EQ(sheet.text(1, 2), QStringLiteral("2011年12月"));
}

TEST(ReversePeriodColumns, NoPeriodsChangeNothing) {
    Worksheet sheet = unitSheet(2, {QStringLiteral("1、甲")}, false);
    const auto before = sheet.cells();
    // With 0 periods there is no column to swap, so the newest header stays in front.
    ReversePeriodColumns(sheet, 0, 1);
    EXPECT_EQ(sheet.cells().size(), before.size());
    EXPECT_EQ(sheet.text(1, 2), QStringLiteral("2013年12月"));
}

} // namespace
