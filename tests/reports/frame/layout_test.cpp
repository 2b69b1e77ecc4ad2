// Cell positions of indicator tables and the scratch sheet, for one unit and for a group.
#include "QtPrinters.h"
#include "office/Worksheet.h"
#include "reports/frame/AuxIndicatorSheet.h"
#include "reports/frame/IndicatorLayout.h"
#include "reports/frame/ReportUnits.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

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

TEST(AuxSheet, LaysOutHeadersLabelsAndUnitNames) {
    TestProgram p;
    p.loginDemo();
    p.state.GroupCorpCount = 2;
    p.state.GroupCorps[0] = {"2", "乙", "商业", ""};
    p.state.GroupCorps[1] = {"1", "甲", "制造业", ""};
    Worksheet sheet;
    AuxIndicatorSheet aux(sheet, IndicatorLayout{2, 2, true, 3, true});
    aux.writeHeader(p.state);
    aux.writeLabel(2, "2、流动比率", reportUnits(p.state));
    aux.writeValue(2, 2, 3, "1,234.50");
    aux.writeStandard(2, 1, "无");
    EXPECT_EQ(sheet.text(1, 1), "");
    EXPECT_EQ(sheet.text(1, 3), "2013年12月");
    EXPECT_EQ(sheet.text(1, 5), "2011年12月");
    EXPECT_EQ(sheet.text(1, 6), "行业标准");
    EXPECT_EQ(sheet.text(4, 1), "2、流动比率");
    EXPECT_EQ(sheet.text(5, 1), "2、流动比率");
    EXPECT_EQ(sheet.text(5, 2), "甲");
    EXPECT_EQ(sheet.value(5, 5).number, 1234.5);
    EXPECT_EQ(sheet.text(4, 6), "无");
    EXPECT_EQ(AuxIndicatorSheet::indicatorName("12、现金比率、其他"), "现金比率、其他");
}

} // namespace
