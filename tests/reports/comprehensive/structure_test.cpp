// Header, labels, industry standards, self-defined rows and unit names of the comprehensive table.
#include "support/QtPrinters.h"
#include "common/DbError.h"
#include "reports/comprehensive/ComprehensiveStructure.h"
#include "reports/run/ReportUnits.h"
#include "reports/indicators/IndustryStandards.h"
#include "support/TestProgram.h"

#include <QHash>
#include <QPair>
#include <gtest/gtest.h>

namespace {

// The cells written, by (row, column); a cell written twice is a fault of its own.
struct Cells {
    // Keys are (row, column), both counted from 1, and the values are the texts as shown.
    QHash<QPair<int, int>, QString> cells;
    int rewritten = 0;
    // The writer captures this object by pointer, so it must not outlive the Cells it came from.
    CellWriter writer() {
        return [this](int r, int c, const TableCell& cell) {
            // Must come before the insert, which replaces an existing entry and would hide the
            // second write.
            if (cells.contains({r, c})) ++rewritten;
            cells.insert({r, c}, cell.shown());
        };
    }
    // The marker tells a cell that was not written from one written with empty text.
    QString at(int r, int c) const { return cells.value({r, c}, QStringLiteral("<none>")); }
};

// Changes the rows an industry already has with isdefault = 0; for an unknown industry it changes
// nothing. The column name is quoted into the statement because SQL cannot bind identifiers, while
// the value and the industry are bound in that order.
void setStandard(TestProgram& p, const QString& trade, const QString& column, const QVariant& value) {
    p.db.exec(QStringLiteral("UPDATE tradeindex SET %1 = ? WHERE trade = ? AND isdefault = 0")
                  .arg(Database::quoteIdentifier(column)),
              {value, trade});
}

// Newest period first: December of 2013, 2012 and 2011. The count is stored as text.
void threePeriods(RunState& state) {
    state.PeriodCount = "3";
    for (int k = 0; k < 3; ++k) {
        state.PeriodTable[k].ZcfzYear = QString::number(2013 - k);
        state.PeriodTable[k].ZcfzMonth = "12";
    }
}

// Runs the header, fixed and self-defined writers into one set of cells, so that gaps and overlaps
// between them show.
TEST(ComprehensiveStructure, OneUnitLabelsStandardsAndSelfDefinedRows) {
    TestProgram p;
    p.loginDemo();
    threePeriods(p.state);
    p.state.PeriodDays = 7;
    setStandard(p, "制造业", "资产负债率", 0.1);
    setStandard(p, "制造业", "存货周转天数", 96);
    // Given as text and expected back unchanged, while the numbers above are shown as a percentage
    // and with two decimals.
    setStandard(p, "制造业", "净利润", "12345.6");

    const ComprehensiveLayout layout(true, 2, IndicatorLayout{0, 1, false, 3, true});
    const QList<SelfDefIndex> selfDefs{{"甲比", "资产负债表", "货币资金", "资产负债表", "资产总计"},
                                       {"乙比", "利润表", "四、净利润", "现金流量表", "现金净增加额"}};
    Cells c;
    IndustryStandards standards(p.db);
    writeComprehensiveHeader(p.state, layout, c.writer());
    ZB_ZH_GenReportStructure_Single(standards, p.state, "制造业", layout, c.writer());
    writeSelfDefLabels(selfDefs, layout, c.writer());

    EXPECT_EQ(c.at(1, 1), "指标名称");
    EXPECT_EQ(c.at(1, 2), "2013年12月");
    EXPECT_EQ(c.at(1, 4), "2011年12月");
    EXPECT_EQ(c.at(1, 5), "行业标准");
    EXPECT_EQ(c.at(2, 1), "1、主营业务利润");
    EXPECT_EQ(c.at(7, 1), "6、净利润");
    EXPECT_EQ(c.at(7, 5), "12345.6");
    EXPECT_EQ(c.at(21, 1), "20、资产负债率");
    EXPECT_EQ(c.at(21, 5), "10.00%");
    EXPECT_EQ(c.at(39, 1), "38、存货周转天数");
    EXPECT_EQ(c.at(39, 5), "2.00"); // 96 days of a year shown for a 7-day period: / 48
    EXPECT_EQ(c.at(70, 1), "69、成本费用");
    EXPECT_EQ(c.at(105, 1), "104、成本费用规模增长率");
    EXPECT_EQ(c.at(106, 1), "105、甲比");
    EXPECT_EQ(c.at(106, 5), "无");
    EXPECT_EQ(c.at(107, 1), "106、乙比");
    EXPECT_EQ(c.at(107, 5), "无");
    // Labels and standards only: no value cell, and nothing outside the table.
    for (auto it = c.cells.cbegin(); it != c.cells.cend(); ++it) {
        const auto [row, column] = it.key();
        EXPECT_TRUE(row == 1 || column == 1 || column == 5) << row << "," << column;
        EXPECT_LE(row, layout.grid().rowCount());
    }
    // Five header cells, then a label and a standard for each of the 104 + 2 indicators: 217
    // cells.
    EXPECT_EQ(c.cells.size(), 5 + 106 * 2);
    EXPECT_EQ(c.rewritten, 0);
}

// The header is not written here, so the count at the end is labels alone: 82 fixed and 1
// self-defined. Number 75 must follow 74 directly where the cash-flow rows would stand.
TEST(ComprehensiveStructure, WithoutCashFlowTheLabelsRunOn) {
    TestProgram p;
    p.loginDemo();
    threePeriods(p.state);
    const ComprehensiveLayout layout(false, 1, IndicatorLayout{0, 1, false, 3, false});
    Cells c;
    IndustryStandards standards(p.db);
    ZB_ZH_GenReportStructure_Single(standards, p.state, "制造业", layout, c.writer());
    writeSelfDefLabels({{"甲比", "资产负债表", "货币资金", "资产负债表", "资产总计"}}, layout, c.writer());
    EXPECT_EQ(c.at(75, 1), "74、财务费用");
    EXPECT_EQ(c.at(76, 1), "75、盈亏平衡点营业收入");
    EXPECT_EQ(c.at(83, 1), "82、成本费用规模增长率");
    EXPECT_EQ(c.at(84, 1), "83、甲比");
    EXPECT_EQ(c.cells.size(), 83); // no standard column
}

TEST(ComprehensiveStructure, GroupBlocksCarryEachUnitsNameAndOwnStandard) {
    TestProgram p;
    p.loginDemo();
    threePeriods(p.state);
    // Has to follow threePeriods, which sets the count to 3.
    p.state.PeriodCount = "2";
    p.state.RefTradeIndex = true;
    p.state.GroupCorpCount = 3;
    p.state.GroupCorps[0] = {"1", "演示公司", "制造业", ""};
    p.state.GroupCorps[1] = {"2", "乙", "商业", ""};
    p.state.GroupCorps[2] = {"3", "丙", "制造业", ""};
    // Units 1 and 3 share an industry and unit 2 has another, so the expected standards 2.00,
    // 1.50, 2.00 show that each row takes its own unit's industry.
    setStandard(p, "制造业", "流动比率", 2);
    setStandard(p, "商业", "流动比率", 1.5);
    // Built from the state, so the group's units must be filled in first.
    const ReportUnits units = reportUnits(p.state);
    const ComprehensiveLayout layout(true, 1, IndicatorLayout{0, 3, true, 2, true});
    Cells c;
    IndustryStandards standards(p.db);
    writeComprehensiveHeader(p.state, layout, c.writer());
    ZB_ZH_GenReportStructure_Group(standards, p.state, units, layout, c.writer());
    writeSelfDefLabels({{"甲比", "资产负债表", "货币资金", "资产负债表", "资产总计"}}, layout, c.writer());
    // Fills column 2 for the fixed and self-defined blocks alike; the rewrite count at the end
    // shows that no other writer touches those cells.
    writeUnitNames(units, layout, c.writer());

    EXPECT_EQ(c.at(1, 1), "指标名称");
    EXPECT_EQ(c.at(1, 2), "单位名称");
    EXPECT_EQ(c.at(1, 3), "2013年12月");
    EXPECT_EQ(c.at(1, 5), "行业标准");
    // 流动比率, number 21: rows 62 to 64.
    for (int u = 1; u <= 3; ++u)
        EXPECT_EQ(c.at(61 + u, 1), "21、流动比率");
    EXPECT_EQ(c.at(62, 5), "2.00");
    EXPECT_EQ(c.at(63, 5), "1.50");
    EXPECT_EQ(c.at(64, 5), "2.00");
    // The cost block starts at row 206; unit names in every block, the self-defined one included.
    EXPECT_EQ(c.at(206, 1), "69、成本费用");
    EXPECT_EQ(c.at(206, 2), "演示公司");
    EXPECT_EQ(c.at(207, 2), "乙");
    EXPECT_EQ(c.at(208, 2), "丙");
    // The self-defined block starts at 3 x 104 + 2 = 314 and ends at 316, so row 317 must stay
    // unwritten.
    EXPECT_EQ(c.at(314, 1), "105、甲比");
    EXPECT_EQ(c.at(316, 2), "丙");
    EXPECT_EQ(c.at(316, 5), "无");
    EXPECT_EQ(c.at(317, 1), "<none>");
    EXPECT_EQ(c.rewritten, 0);
}

// The same unknown industry is used twice, and just the layout's standard flag differs. Without
// that column its missing standards do no harm; with it the writer throws DbError.
TEST(ComprehensiveStructure, AnIndustryWithoutStandardsFailsOnlyWithTheStandardColumn) {
    TestProgram p;
    p.loginDemo();
    threePeriods(p.state);
    IndustryStandards standards(p.db);
    Cells c;
    const ComprehensiveLayout without(true, 0, IndicatorLayout{0, 1, false, 3, false});
    EXPECT_NO_THROW(ZB_ZH_GenReportStructure_Single(standards, p.state, "没有的行业", without, c.writer()));
    const ComprehensiveLayout with(true, 0, IndicatorLayout{0, 1, false, 3, true});
    EXPECT_THROW(ZB_ZH_GenReportStructure_Single(standards, p.state, "没有的行业", with, c.writer()),
                 DbError);
}

} // namespace
