/*
 * Checks the sheet's cell model from text to typed value and back to shown text, then its ranges,
 * column moves and row hiding. Most tests run a table of cases through one assertion loop, and
 * each builds the sheets it needs, so no state passes between them. The number tests tie three
 * routes together: text typed into a cell, cells made from computed values, and the report
 * formatters must agree on digits and format.
 */
#include "PackageReader.h"

#include "numbers/NumberFormat.h"
#include "office/OfficeError.h"
#include "office/Worksheet.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(Worksheet, WrittenTextIsCoercedAsExcelDoes) {
    // Grouping commas and a percent sign give the cell a format, so "1,234.50" keeps both
    // decimals, while a plain "2.50" shows as "2.5". Commas count only between proper groups of
    // three: "12,345" is a number, "1,23" stays a text.
    struct Case {
        QString written;
        CellValue::Kind kind;
        double number;
        QString shown;
    } cases[] = {
        {QStringLiteral("1,234.50"), CellValue::Kind::Number, 1234.5, QStringLiteral("1,234.50")},
        {QStringLiteral("-1,234,567.89"), CellValue::Kind::Number, -1234567.89,
         QStringLiteral("-1,234,567.89")},
        {QStringLiteral("12,345"), CellValue::Kind::Number, 12345, QStringLiteral("12,345")},
        {QStringLiteral("12.34%"), CellValue::Kind::Number, 0.1234, QStringLiteral("12.34%")},
        {QStringLiteral("-5.00%"), CellValue::Kind::Number, -0.05, QStringLiteral("-5.00%")},
        {QStringLiteral("35%"), CellValue::Kind::Number, 0.35, QStringLiteral("35%")},
        {QStringLiteral("0.00"), CellValue::Kind::Number, 0, QStringLiteral("0")},
        {QStringLiteral("2.50"), CellValue::Kind::Number, 2.5, QStringLiteral("2.5")},
        {QStringLiteral("2013"), CellValue::Kind::Number, 2013, QStringLiteral("2013")},
        {QStringLiteral(" 7 "), CellValue::Kind::Number, 7, QStringLiteral("7")},
        {QStringLiteral("/0"), CellValue::Kind::Text, 0, QStringLiteral("/0")},
        {QStringLiteral("无"), CellValue::Kind::Text, 0, QStringLiteral("无")},
        {QStringLiteral("2013年12月"), CellValue::Kind::Text, 0, QStringLiteral("2013年12月")},
        {QStringLiteral("1、资产负债率"), CellValue::Kind::Text, 0, QStringLiteral("1、资产负债率")},
        {QStringLiteral("1,23"), CellValue::Kind::Text, 0, QStringLiteral("1,23")},
        {QStringLiteral("12.3.4"), CellValue::Kind::Text, 0, QStringLiteral("12.3.4")},
        {QStringLiteral("%"), CellValue::Kind::Text, 0, QStringLiteral("%")},
        {QString(), CellValue::Kind::Empty, 0, QString()},
    };
    Worksheet sheet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        // Every case overwrites the same cell, so the last one also shows that an empty text
        // clears what the case before it left there.
        sheet.setCell(3, 2, c.written);
        const CellValue v = sheet.value(3, 2);
        EXPECT_EQ(v.kind, c.kind);
        // The 0 in the text and empty cases is a filler and is not compared. The tolerance
        // forgives a last-bit difference in a percentage, but at -1,234,567.89, where neighbouring
        // doubles lie about 2e-10 apart, it demands the exact double.
        if (c.kind == CellValue::Kind::Number) {
            EXPECT_NEAR(v.number, c.number, 1e-12);
        }
        EXPECT_EQ(sheet.text(3, 2), c.shown);
        EXPECT_EQ(sheet.text(QStringLiteral("B3")), c.shown);
    }
}

TEST(Worksheet, ShownNumbersRoundHalfAwayFromZero) {
    // 0.125 is exact in binary and so a true tie: rounding half to even would give 0.12. -0.004
    // must lose its sign once it rounds to zero, and 999999.995 must carry into a new digit group.
    struct Case {
        double value;
        int decimals;
        QString text;
    } cases[] = {
        {2.345, 2, QStringLiteral("2.35")},  {-2.345, 2, QStringLiteral("-2.35")},
        {-0.004, 2, QStringLiteral("0.00")}, {999999.995, 2, QStringLiteral("1,000,000.00")},
        {0.125, 2, QStringLiteral("0.13")},  {1234567.891, 0, QStringLiteral("1,234,568")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fixedDecimalText(c.value, c.decimals, true), c.text) << c.value;
}

TEST(Worksheet, CellsShowWhatTheNumberFormatterShows) {
    // One rounding for report tables and sheet cells: a cell's number shows with the digits a
    // report table shows for the same value.
    for (const double v : {2.345, -2.345, 0.125, 999.995, 1234567.891, -0.004, 0.0, 1e-7, 123456789012.345}) {
        EXPECT_EQ(fixedDecimalText(v, 2, true), formatNumber(v)) << v;
        EXPECT_EQ(fixedDecimalText(v, 2, false), formatPlain(v)) << v;
        // formatPercent takes a ratio, so the value is scaled before it is rounded: 0.125 becomes
        // 12.5 and shows as "12.50%".
        EXPECT_EQ(fixedDecimalText(v * 100, 2, false) + '%', formatPercent(v)) << v;
    }
}

// What the program computes is written typed: the cell of a number shown with digit grouping, or in general
// form, is the cell the sheet made of that shown text typed in, so readers and the exported workbook see the
// same number and format.
TEST(Worksheet, TypedNumberCellsAreTheCellsTheirShownTextMakes) {
    // The values sit around rounding and grouping edges. With no decimals 999.5 shows as "1,000"
    // and gains a comma, while 999.49 shows as "999" without one, so the cell's format has to
    // follow the rounded value.
    const double values[] = {0,      0.004,       -0.004,        0.005,          -0.005,  2.675,
                             999.49, 999.5,       -999.995,      1000,           1234.5678, -1234.565,
                             1.0 / 3, 0.1 + 0.2,  12345678.905,  -98765432.105,  1e-7,    123456789012.345};
    for (const double v : values) {
        for (const int decimals : {0, 2, 4})
            EXPECT_EQ(groupedNumberCell(v, decimals), coerceCellText(formatNumber(v, decimals)))
                << v << " " << decimals;
        // The two sides agree only if generalValue(v) is the number that formatGeneral's text
        // reads back as; a digit the text leaves out may not survive in the cell.
        EXPECT_EQ(numberCell(generalValue(v)), coerceCellText(formatGeneral(v))) << v;
    }
    // These have no digits to show, so the cell holds the mark as a text instead of a number.
    for (const double v : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(groupedNumberCell(v, 2), textCell(InvalidValueMark));
    }
    // A text written as a text stays one, however much it looks like a number.
    Worksheet sheet;
    sheet.setText(1, 1, QStringLiteral("2021"));
    EXPECT_TRUE(sheet.value(1, 1).isText());
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("2021"));
    // An empty text leaves an empty cell, not a text cell of length zero.
    sheet.setText(1, 1, QString());
    EXPECT_TRUE(sheet.value(1, 1).isEmpty());
}

TEST(Worksheet, RangesIncludingUnions) {
    // Areas list first row, first column, last row, last column, all counted from 1: "B1:E16" is
    // {1, 2, 16, 5}. Corners given backwards are put in order, dollar signs make no difference,
    // and AA is 26 + 1 = 27.
    struct Case {
        QString text;
        QList<CellArea> areas;
    } cases[] = {
        {QStringLiteral("A1:C1,A6:C6"), {{1, 1, 1, 3}, {6, 1, 6, 3}}},
        {QStringLiteral("B1:E16"), {{1, 2, 16, 5}}},
        {QStringLiteral("A1:G1,A107:G107"), {{1, 1, 1, 7}, {107, 1, 107, 7}}},
        {QStringLiteral("$A$5"), {{5, 1, 5, 1}}},
        {QStringLiteral("C3:A1"), {{1, 1, 3, 3}}},
        {QStringLiteral("AA10:AB11"), {{10, 27, 11, 28}}},
    };
    Worksheet sheet;
    for (const Case& c : cases)
        EXPECT_EQ(sheet.range(c.text).areas, c.areas) << c.text.toStdString();
    const CellRange u = sheet.range(QStringLiteral("A1:C1,A6:C6"));
    // The gap between the areas is not filled in, and columns that both areas cover are listed
    // once.
    EXPECT_EQ(u.rows(), (QList<int>{1, 6}));
    EXPECT_EQ(u.columns(), (QList<int>{1, 2, 3}));
    // Only a comma joins areas, a colon needs a second corner, and rows start at 1, so "A1;B2",
    // "A1:" and "A0" are refused.
    for (const char* bad : {"", "A", "1A", "A1:", "A1;B2", "A0", "销售"})
        EXPECT_THROW(sheet.range(QLatin1String(bad)), OfficeError) << bad;
    EXPECT_EQ(columnName(28), QStringLiteral("AB"));
    EXPECT_EQ(cellName(6, 3), QStringLiteral("C6"));
}

TEST(Worksheet, CuttingAColumnReplacesTheDestinationAndEmptiesTheSource) {
    Worksheet sheet;
    const QStringList headers = {QStringLiteral("2009年12月"), QStringLiteral("2008年12月"),
                                 QStringLiteral("2007年12月"), QStringLiteral("2006年12月")};
    for (int i = 0; i < 4; ++i) {
        sheet.setCell(1, 2 + i, headers[i]);
        sheet.setCell(2, 2 + i, QString::number(i + 1) + QStringLiteral(".00%"));
    }
    sheet.setCell(1, 6, QStringLiteral("行业标准"));
    // This text lies far below the data, so it goes away only if a cut replaces the whole
    // destination column and not just the rows the source fills.
    sheet.setCell(30, 11, QStringLiteral("旧"));
    // Swapping B with E and C with D through the spare column K reverses the periods.
    auto swap = [&](int x, int y) {
        // Column x must be saved first, because cutting y into x discards what x held. For swap(2,
        // 5), B goes to K, E to B, then K to E.
        sheet.cutColumn(x, 11);
        sheet.cutColumn(y, x);
        sheet.cutColumn(11, y);
    };
    swap(2, 5);
    swap(3, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sheet.text(1, 2 + i), headers[3 - i]);
        EXPECT_EQ(sheet.text(2, 2 + i), QString::number(4 - i) + QStringLiteral(".00%"));
    }
    EXPECT_EQ(sheet.text(1, 6), QStringLiteral("行业标准"));
    EXPECT_TRUE(sheet.text(30, 11).isEmpty()); // the spare column is empty afterwards
    const auto used = sheet.usedRange();
    ASSERT_TRUE(used);
    // Cells emptied by the cuts no longer count, so the range shrinks back from row 30 and column
    // 11 to B1:F2.
    EXPECT_EQ(*used, (CellArea{1, 2, 2, 6}));
    EXPECT_FALSE(Worksheet().usedRange());
}

TEST(Worksheet, HiddenRows) {
    Worksheet sheet;
    sheet.hideRows(2, 4);
    sheet.hideRow(9);
    // Showing row 3 again splits the hidden block 2 to 4, which is inclusive at both ends.
    sheet.hideRow(3, false);
    EXPECT_EQ(sheet.hiddenRows(), (QList<int>{2, 4, 9}));
    EXPECT_TRUE(sheet.isRowHidden(4));
    EXPECT_FALSE(sheet.isRowHidden(3));
    EXPECT_THROW(sheet.setCell(0, 1, QStringLiteral("x")), OfficeError);
}

} // namespace
