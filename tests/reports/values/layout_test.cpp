// Cell positions of indicator tables and the scratch sheet, for one unit and for a group.
#include "support/QtPrinters.h"
#include "numbers/NumberFormat.h"
#include "office/Table.h"
#include "office/Worksheet.h"
#include "reports/values/AuxIndicatorSheet.h"
#include "reports/values/IndicatorLayout.h"
#include "reports/values/IndicatorReadings.h"
#include "reports/run/ReportUnits.h"
#include "reports/values/ValueMatrix.h"
#include "support/TestProgram.h"

#include <cmath>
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
    EXPECT_EQ(periodLabel(p.state, 2, PeriodHeader::Day), "2012年12月31日");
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
    EXPECT_EQ(IndicatorReadings::indicatorName("12、现金比率、其他"), "现金比率、其他");
}

TEST(AuxSheet, TheHeadersAreTheGivenOnes) {
    Worksheet sheet;
    AuxIndicatorSheet aux(sheet, IndicatorLayout{2, 2, true, 3, true});
    aux.write(groupMatrix(), "指标名称", "单位名称");
    EXPECT_EQ(sheet.text(1, 1), "指标名称");
    EXPECT_EQ(sheet.text(1, 2), "单位名称");
}

TEST(IndicatorReadingsTest, GiveTheShownValuesByIndicatorUnitAndPeriod) {
    const ValueMatrix m = groupMatrix();
    const IndicatorReadings read(m);
    EXPECT_EQ(read.label(2), "2、流动比率");
    EXPECT_EQ(read.name(2), "流动比率");
    EXPECT_EQ(read.unitName(2), "甲");
    EXPECT_EQ(read.shown(1, 2, 1), "21.00%");
    EXPECT_EQ(read.cell(1, 2, 1).format, ValueFormat::Percent);
    ASSERT_TRUE(read.value(1, 2, 1).has_value());
    EXPECT_DOUBLE_EQ(*read.value(1, 2, 1), 0.21);
    EXPECT_TRUE(read.hasValue(2, 2, 3));
    EXPECT_EQ(read.value(2, 2, 3), 1234.5);
    EXPECT_FALSE(read.hasValue(2, 1, 1)); // "/0"
    EXPECT_EQ(read.shown(2, 1, 1), "/0");
    EXPECT_EQ(read.standardShown(2, 1), "无");
    EXPECT_FALSE(read.standard(2, 1).has_value());
    ASSERT_TRUE(read.standard(1, 2).has_value());
    EXPECT_DOUBLE_EQ(*read.standard(1, 2), 0.08);
    EXPECT_TRUE(read.contains(2, 2, 3));
    EXPECT_FALSE(read.contains(3, 1, 1));
    EXPECT_FALSE(read.contains(1, 3, 1));
    EXPECT_FALSE(read.contains(1, 1, 4));
    EXPECT_FALSE(read.contains(0, 1, 1));
}

// A stored standard reads as a number when the sheet would take it as one; a figure reads as shown.
TEST(IndicatorReadingsTest, AStandardReadsAsTheSheetTakesIt) {
    ValueMatrix m(IndicatorLayout{3, 1, false, 2, true}, {}, {});
    m.setStandard(1, 1, StandardValue::text("120000"));
    m.setStandard(2, 1, StandardValue::of({1.456}));
    m.setStandard(3, 1, StandardValue::text("50.00%"));
    const IndicatorReadings read(m);
    EXPECT_EQ(read.standard(1, 1), 120000.0);
    EXPECT_EQ(read.standardShown(2, 1), "1.46");
    EXPECT_EQ(read.standard(2, 1), 1.46);
    ASSERT_TRUE(read.standard(3, 1).has_value());
    EXPECT_DOUBLE_EQ(*read.standard(3, 1), 0.5);
}

// The matrix is a sink of its own layout: a matrix written cell by cell into another reads back the same.
TEST(IndicatorReadingsTest, AMatrixFilledCellByCellReadsAsTheOneWritten) {
    const ValueMatrix written = groupMatrix();
    ValueMatrix filled(written.layout(), {}, {QStringLiteral("甲"), QStringLiteral("乙")});
    const CellWriter write = matrixCellWriter(filled);
    writeMatrixFrame(written, write, "指标名称", "单位名称");
    writeMatrixValues(written, write);
    // Cells outside the layout are passed over.
    write(99, 1, QStringLiteral("99、其他"));
    write(2, 99, MatrixValue{1.0});
    const IndicatorReadings a(written), b(filled);
    for (int j = 1; j <= 2; ++j)
        for (int u = 1; u <= 2; ++u) {
            EXPECT_EQ(b.label(j), a.label(j));
            EXPECT_EQ(b.standardShown(j, u), a.standardShown(j, u));
            for (int k = 1; k <= 3; ++k) {
                EXPECT_EQ(b.shown(j, u, k), a.shown(j, u, k)) << j << u << k;
                EXPECT_EQ(b.value(j, u, k), a.value(j, u, k)) << j << u << k;
            }
        }
    // A standard written as a text is a stored standard.
    write(4, written.layout().standardColumn(), QStringLiteral("无"));
    EXPECT_EQ(IndicatorReadings(filled).standardShown(2, 2), "无");
}

// The matrix keeps its values packed: every kind of value and standard reads back as it was written, an
// overwritten one as last written, and the cells around it stay as they were.
TEST(ValueMatrixStorage, EveryValueAndStandardReadsBackAsWritten) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    MatrixValue fourDecimals(1.23456);
    fourDecimals.decimals = 4;
    const MatrixValue values[] = {
        MatrixValue(),                                  // "/0"
        MatrixValue(0.0),
        MatrixValue(-1234.565),
        MatrixValue(0.1234, ValueFormat::Percent),
        MatrixValue(-0.5, ValueFormat::UngroupedPercent),
        MatrixValue(1234.5, ValueFormat::Number, Amount::fromUnits(12345000)),
        MatrixValue(std::nullopt, ValueFormat::Number, Amount::fromUnits(-1)),
        MatrixValue(nan),
        fourDecimals,
    };
    const int n = int(std::size(values));
    ValueMatrix m(IndicatorLayout{n, 2, true, 2, true}, {"2013年", "2012年"}, {"甲", "乙"});
    const auto same = [](const MatrixValue& got, const MatrixValue& want) {
        EXPECT_EQ(got.number.has_value(), want.number.has_value());
        if (got.number && want.number) {
            if (std::isnan(*want.number))
                EXPECT_TRUE(std::isnan(*got.number));
            else
                EXPECT_EQ(*got.number, *want.number);
        }
        EXPECT_EQ(got.format, want.format);
        EXPECT_EQ(got.exact, want.exact);
        EXPECT_EQ(got.decimals, want.decimals);
        EXPECT_EQ(got.shown(), want.shown());
    };
    for (int j = 1; j <= n; ++j) {
        m.setValue(j, 1, 1, values[j - 1]);
        m.setValue(j, 2, 2, values[n - j]);
        m.setStandard(j, 1, StandardValue::of(values[j - 1]));
        m.setStandard(j, 2, StandardValue::text(j % 2 ? QStringLiteral("无") : QString()));
    }
    // An exact amount overwritten by another, and one by a value without any.
    m.setValue(6, 1, 2, values[5]);
    m.setValue(6, 1, 2, values[6]);
    m.setValue(7, 2, 1, values[6]);
    m.setValue(7, 2, 1, values[2]);
    for (int j = 1; j <= n; ++j) {
        SCOPED_TRACE(j);
        same(m.value(j, 1, 1), values[j - 1]);
        same(m.value(j, 2, 2), values[n - j]);
        ASSERT_TRUE(m.standardValue(j, 1).figure.has_value());
        same(*m.standardValue(j, 1).figure, values[j - 1]);
        EXPECT_TRUE(m.standardValue(j, 1).stored.isEmpty());
        EXPECT_FALSE(m.standardValue(j, 2).figure.has_value());
        EXPECT_EQ(m.standardValue(j, 2).shown(), j % 2 ? QStringLiteral("无") : QString());
    }
    same(m.value(6, 1, 2), values[6]);
    same(m.value(7, 2, 1), values[2]);
    // A figure replaced by a stored text, and the other way round.
    m.setStandard(1, 1, StandardValue::text(QStringLiteral("5%")));
    m.setStandard(1, 2, StandardValue::of(values[3]));
    EXPECT_EQ(m.standardValue(1, 1).shown(), "5%");
    EXPECT_EQ(m.standardValue(1, 2).shown(), "12.34%");
    // A value never written is "/0" with two decimals, before any value of the matrix is written and after.
    ValueMatrix fresh(IndicatorLayout{2, 1, false, 2, true}, {}, {});
    same(fresh.value(1, 1, 1), MatrixValue());
    EXPECT_EQ(fresh.standardValue(1, 1).shown(), QString());
    fresh.setValue(2, 1, 2, values[3]);
    same(fresh.value(2, 1, 2), values[3]);
    for (const auto& [j, k] : {std::pair{1, 1}, {1, 2}, {2, 1}})
        same(fresh.value(j, 1, k), MatrixValue());
}

// A format set on an indicator reaches every unit and period of it and nothing else: the numbers, the other
// indicators and the standards stay as written.
TEST(ValueMatrixStorage, AnIndicatorsFormatIsSetForEveryUnitAndPeriod) {
    const ValueMatrix written = groupMatrix();
    ValueMatrix m = written;
    m.setFormat(1, ValueFormat::UngroupedPercent);
    for (int u = 1; u <= 2; ++u) {
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE(u * 10 + k);
            EXPECT_EQ(m.value(1, u, k).format, ValueFormat::UngroupedPercent);
            EXPECT_EQ(m.value(1, u, k).number, written.value(1, u, k).number);
            EXPECT_EQ(m.value(2, u, k).format, written.value(2, u, k).format);
            EXPECT_EQ(m.value(2, u, k).number, written.value(2, u, k).number);
        }
        EXPECT_EQ(m.standardValue(1, u).shown(), written.standardValue(1, u).shown());
    }
    m.setValue(1, 2, 1, {12.3456, ValueFormat::Percent});
    m.setFormat(1, ValueFormat::UngroupedPercent);
    EXPECT_EQ(m.value(1, 2, 1).shown(), "1234.56%");
    // A matrix without values has nothing to change.
    ValueMatrix fresh(IndicatorLayout{2, 1, false, 2, true}, {}, {});
    fresh.setFormat(2, ValueFormat::Percent);
    EXPECT_EQ(fresh.value(2, 1, 1).shown(), "/0");
}

TEST(AuxSheet, AOneUnitSheetHasNoUnitColumn) {
    ValueMatrix m(IndicatorLayout{1, 1, false, 2, false}, {"2013年12月", "2012年12月"}, {"演示公司"});
    m.setLabel(1, "1、营业收入");
    // The readings read what is shown: the value rounded to two decimals.
    m.setValue(1, 1, 1, {1234.5678});
    m.setValue(1, 1, 2, {-0.004});
    Worksheet sheet;
    AuxIndicatorSheet aux(sheet, m.layout());
    aux.write(m);
    EXPECT_EQ(sheet.text(2, 1), "1、营业收入");
    EXPECT_EQ(sheet.text(2, 2), "1,234.57");
    const IndicatorReadings read(m);
    EXPECT_EQ(read.value(1, 1, 1), 1234.57);
    EXPECT_EQ(read.value(1, 1, 2), 0.0);
    EXPECT_EQ(read.unitName(1), "");
    EXPECT_EQ(read.standardShown(1, 1), "");
    EXPECT_FALSE(read.standard(1, 1).has_value());
}

// A plain number may be shown and read with more decimals than two (a user-defined table's four).
TEST(MatrixValueSinks, APlainNumberKeepsItsDecimals) {
    MatrixValue value{1234.56789};
    value.decimals = 4;
    EXPECT_EQ(value.shown(), "1,234.5679");
    EXPECT_EQ(value.displayed(), 1234.5679);
    MatrixValue percent{0.123456, ValueFormat::Percent};
    percent.decimals = 4;
    EXPECT_EQ(percent.shown(), "12.35%") << "percentages show two";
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
        for (const ValueFormat format : {ValueFormat::Number, ValueFormat::Percent,
                                         ValueFormat::UngroupedPercent, ValueFormat::General}) {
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
        {TableCell(MatrixValue{12.345678, ValueFormat::UngroupedPercent}), QStringLiteral("1234.57%"),
         numberCell(1234.57 / 100, CellNumberFormat::PercentDecimal)},
        {TableCell(MatrixValue{1234.5, ValueFormat::General}), QStringLiteral("1234.5"),
         numberCell(1234.5)},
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
