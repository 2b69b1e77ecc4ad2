// Cell positions of indicator tables and the scratch sheet, for one unit and for a group.
#include "support/QtPrinters.h"
#include "numbers/NumberFormat.h"
#include "office/Table.h"
#include "office/Worksheet.h"
#include "reports/frame/AuxIndicatorSheet.h"
#include "reports/frame/IndicatorLayout.h"
#include "reports/frame/ReportUnits.h"
#include "reports/frame/ValueMatrix.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(IndicatorLayoutCells, OneUnit) {
    const IndicatorLayout l{7, 1, false, 3, true}; // 5 fixed + 2 self-defined, three periods, standards
    EXPECT_EQ(l.rowCount(), 8);
    EXPECT_EQ(l.columnCount(), 5);
    EXPECT_EQ(l.row(1), 2);
    EXPECT_EQ(l.row(7), 8);
    EXPECT_EQ(l.periodColumn(1), 2);
    EXPECT_EQ(l.standardColumn(), 5);
}

TEST(IndicatorLayoutCells, GroupBlocks) {
    // Two units, profit topic with one self-defined index, standards on, three periods.
    const IndicatorLayout l{7, 2, true, 3, true};
    EXPECT_EQ(l.rowCount(), 15);
    EXPECT_EQ(l.columnCount(), 6);
    EXPECT_EQ(l.row(1, 1), 2);
    EXPECT_EQ(l.row(1, 2), 3);
    EXPECT_EQ(l.row(7, 1), 14);
    EXPECT_EQ(l.row(7, 2), 15);
    EXPECT_EQ(l.periodColumn(3), 5);
    EXPECT_EQ(l.standardColumn(), 6);
    const IndicatorLayout noStandard{7, 2, true, 3, false};
    EXPECT_EQ(noStandard.columnCount(), 5);
}

TEST(ReportUnitList, FollowsTheGroupSetting) {
    TestProgram p;
    p.loginDemo();
    ReportUnits u = reportUnits(p.state);
    ASSERT_EQ(u.count(), 1);
    EXPECT_FALSE(u.isGroup);
    EXPECT_EQ(u.units[0].trade, "制造业");
    EXPECT_EQ(u.titleName(), "演示公司");

    p.state.GroupCorpCount = 2;
    p.state.GroupCorps[0] = {"2", "乙", "商业", ""};
    p.state.GroupCorps[1] = {"1", "演示公司", "制造业", ""};
    u = reportUnits(p.state);
    ASSERT_EQ(u.count(), 2);
    EXPECT_TRUE(u.isGroup);
    EXPECT_EQ(u.units[0].id, "2");
    EXPECT_EQ(u.titleName(), "");
    EXPECT_EQ(periodLabel(p.state, 2), "2012年12月");
}

// A group of two units, two indicators, three periods and the standard column, as a matrix.
ValueMatrix groupMatrix() {
    ValueMatrix m(IndicatorLayout{2, 2, true, 3, true}, {"2013年12月", "2012年12月", "2011年12月"},
                  {"乙", "甲"});
    m.setLabel(1, "1、资产负债率");
    m.setLabel(2, "2、流动比率");
    for (int u = 1; u <= 2; ++u) {
        m.setStandard(1, u, StandardValue::of({0.08, ValueFormat::Percent}));
        m.setStandard(2, u, StandardValue::text("无"));
        for (int k = 1; k <= 3; ++k) {
            m.setValue(1, u, k, {0.1 * u + 0.01 * k, ValueFormat::Percent});
            m.setValue(2, u, k, {});
        }
    }
    m.setValue(2, 2, 3, {1234.5});
    return m;
}

TEST(AuxSheet, TheMatrixLandsInTheOneIndicatorLayout) {
    Worksheet sheet;
    AuxIndicatorSheet aux(sheet, IndicatorLayout{2, 2, true, 3, true});
    aux.write(groupMatrix());
    EXPECT_EQ(sheet.text(1, 1), "");
    EXPECT_EQ(sheet.text(1, 3), "2013年12月");
    EXPECT_EQ(sheet.text(1, 5), "2011年12月");
    EXPECT_EQ(sheet.text(1, 6), "行业标准");
    EXPECT_EQ(sheet.text(4, 1), "2、流动比率");
    EXPECT_EQ(sheet.text(5, 1), "2、流动比率");
    EXPECT_EQ(sheet.text(5, 2), "甲");
    EXPECT_EQ(sheet.value(5, 5).number, 1234.5);
    EXPECT_EQ(sheet.text(4, 6), "无");
    EXPECT_EQ(sheet.text(3, 4), "22.00%");
    EXPECT_EQ(AuxIndicatorSheet::indicatorName("12、现金比率、其他"), "现金比率、其他");
}

TEST(AuxSheet, ReadersGiveTheShownValuesByIndicatorUnitAndPeriod) {
    Worksheet sheet;
    AuxIndicatorSheet aux(sheet, IndicatorLayout{2, 2, true, 3, true});
    aux.write(groupMatrix(), "指标名称", "单位名称");
    EXPECT_EQ(sheet.text(1, 1), "指标名称");
    EXPECT_EQ(sheet.text(1, 2), "单位名称");
    EXPECT_EQ(aux.label(2), "2、流动比率");
    EXPECT_EQ(aux.name(2), "流动比率");
    EXPECT_EQ(aux.unitName(2), "甲");
    EXPECT_EQ(aux.shown(1, 2, 1), "21.00%");
    ASSERT_TRUE(aux.value(1, 2, 1).has_value());
    EXPECT_DOUBLE_EQ(*aux.value(1, 2, 1), 0.21);
    EXPECT_TRUE(aux.hasValue(2, 2, 3));
    EXPECT_EQ(aux.value(2, 2, 3), 1234.5);
    EXPECT_FALSE(aux.hasValue(2, 1, 1)); // "/0"
    EXPECT_EQ(aux.shown(2, 1, 1), "/0");
    EXPECT_EQ(aux.standardShown(2, 1), "无");
    EXPECT_FALSE(aux.standard(2, 1).has_value());
    ASSERT_TRUE(aux.standard(1, 2).has_value());
    EXPECT_DOUBLE_EQ(*aux.standard(1, 2), 0.08);
}

TEST(AuxSheet, AReaderOfAFilledSheetReadsEachUnitsOwnRow) {
    Worksheet filled;
    AuxIndicatorSheet(filled, IndicatorLayout{2, 2, true, 3, true}).write(groupMatrix());
    // A sheet whose rows were written by hand may label one unit's row differently: each row is read.
    filled.setCell(5, 1, "2、流动比率（乙）");
    const Worksheet& sheet = filled;
    const AuxIndicatorSheet reader(sheet, IndicatorLayout{2, 2, true, 3, true});
    EXPECT_EQ(reader.name(2, 1), "流动比率");
    EXPECT_EQ(reader.name(2, 2), "流动比率（乙）");
    EXPECT_EQ(reader.unitName(2, 2), "甲");
    EXPECT_EQ(reader.cell(1, 2, 1).format, CellNumberFormat::PercentDecimal);
    EXPECT_DOUBLE_EQ(reader.cell(1, 2, 1).number, 0.21);
    EXPECT_TRUE(reader.cell(2, 1, 1).isText());
    EXPECT_EQ(reader.shown(2, 1, 1), "/0");
}

TEST(AuxSheet, AOneUnitSheetHasNoUnitColumn) {
    ValueMatrix m(IndicatorLayout{1, 1, false, 2, false}, {"2013年12月", "2012年12月"}, {"演示公司"});
    m.setLabel(1, "1、营业收入");
    // The reader reads what is shown: the value rounded to two decimals.
    m.setValue(1, 1, 1, {1234.5678});
    m.setValue(1, 1, 2, {-0.004});
    Worksheet sheet;
    AuxIndicatorSheet aux(sheet, m.layout());
    aux.write(m);
    EXPECT_EQ(sheet.text(2, 1), "1、营业收入");
    EXPECT_EQ(sheet.text(2, 2), "1,234.57");
    EXPECT_EQ(aux.value(1, 1, 1), 1234.57);
    EXPECT_EQ(aux.value(1, 1, 2), 0.0);
    EXPECT_EQ(aux.unitName(1), "");
    EXPECT_EQ(aux.standardShown(1, 1), "");
    EXPECT_FALSE(aux.standard(1, 1).has_value());
}

// The sheet's typed cell of a value is the cell the sheet made of the shown text when it was typed in: the
// same number, rounded as shown, and the same format, so readers and the exported workbook see no change.
TEST(MatrixValueSinks, TheSheetCellIsTheShownTextAsTheSheetReadsIt) {
    const double values[] = {
        0,         0.004,   -0.004,    0.005,           -0.005,    1.005,       2.675,
        12.3,      -12.3,   999.994,   999.995,         -999.995,  1000,        1234.5678,
        -1234.565, 0.1234,  -0.00004,  0.00005,         12.345678, 1e9 + 0.125, -98765432.105,
        1.0 / 3,   2.0 / 3, 0.1 + 0.2, 123456789012.345};
    for (const double v : values)
        for (const ValueFormat format : {ValueFormat::Number, ValueFormat::Percent}) {
            const MatrixValue value{v, format};
            EXPECT_EQ(value.sheetCell(), coerceCellText(value.shown()))
                << v << " " << value.shown().toStdString();
            EXPECT_EQ(value.displayed(), value.sheetCell().number) << v;
        }
    // Exact amounts round on their exact digits, not on the double.
    const Amount amounts[] = {Amount::fromUnits(50),        Amount::fromUnits(-50),
                              Amount::fromUnits(49),        Amount::fromUnits(12345678905),
                              Amount::fromUnits(-10000049), Amount::fromUnits(9999950)};
    for (const Amount a : amounts) {
        const MatrixValue value{a.toDouble(), ValueFormat::Number, a};
        EXPECT_EQ(value.shown(), formatAmount(a));
        EXPECT_EQ(value.sheetCell(), coerceCellText(value.shown())) << value.shown().toStdString();
    }
    // "/0": undefined or not finite; the sheet keeps the mark as text and the readers get no number.
    for (const MatrixValue& invalid :
         {MatrixValue{}, MatrixValue{std::numeric_limits<double>::infinity()},
          MatrixValue{std::numeric_limits<double>::quiet_NaN(), ValueFormat::Percent}}) {
        EXPECT_EQ(invalid.shown(), InvalidValueMark);
        EXPECT_FALSE(invalid.displayed().has_value());
        EXPECT_EQ(invalid.sheetCell(), coerceCellText(InvalidValueMark));
    }
}

// The two sinks of one cell: the Word table shows it, the sheet keeps it typed. Labels and names stay texts in
// the sheet even where they read as numbers; a standard the user stored as text is kept as typed in.
TEST(MatrixValueSinks, TheTableShowsEveryCellAndTheSheetKeepsItTyped) {
    Table table(3, 4, RunFormat{});
    Worksheet sheet;
    const CellWriter toTable = tableCellWriter(table);
    const CellWriter toSheet = sheetCellWriter(sheet);
    const struct {
        TableCell cell;
        QString shown;
        CellValue kept;
    } cases[] = {
        {TableCell(QStringLiteral("2021")), QStringLiteral("2021"), textCell(QStringLiteral("2021"))},
        {TableCell(MatrixValue{1234.567}), QStringLiteral("1,234.57"),
         numberCell(1234.57, CellNumberFormat::GroupedDecimal)},
        {TableCell(MatrixValue{0.12345, ValueFormat::Percent}), QStringLiteral("12.35%"),
         numberCell(0.1235, CellNumberFormat::PercentDecimal)},
        {TableCell(MatrixValue{}), InvalidValueMark, textCell(InvalidValueMark)},
        {TableCell(StandardValue::text(QStringLiteral("无"))), QStringLiteral("无"), textCell(QStringLiteral("无"))},
        {TableCell(StandardValue::text(QStringLiteral("1,500.00"))), QStringLiteral("1,500.00"),
         numberCell(1500, CellNumberFormat::GroupedDecimal)},
    };
    for (const auto& c : cases) {
        toTable(2, 3, c.cell);
        toSheet(2, 3, c.cell);
        EXPECT_EQ(table.text(2, 3), c.shown);
        EXPECT_EQ(sheet.value(2, 3), c.kept) << c.shown.toStdString();
        EXPECT_EQ(sheet.text(2, 3), c.shown); // the sheet shows what the table shows
    }
}

} // namespace
