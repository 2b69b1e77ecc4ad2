// Rows and columns of the comprehensive indicator table and sheet: one unit, without cash-flow statements,
// groups, and groups far larger than 16-bit row numbers allow.
#include "support/QtPrinters.h"
#include "reports/comprehensive/ComprehensiveLayout.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Layout for a single unit, which has no unit-name column: label, periods, then the standard if
// asked for. The defaults give three periods with a standard, so five columns.
ComprehensiveLayout oneUnit(bool cashFlow, int selfDefs, int periods = 3, bool standard = true) {
    return ComprehensiveLayout(cashFlow, selfDefs, IndicatorLayout{0, 1, false, periods, standard});
}
// The defaults differ from those of oneUnit: two periods and no standard. A group adds a unit-name
// column, which gives 1 + 1 + 2 = 4 columns unless a test asks for more.
ComprehensiveLayout group(int units, bool cashFlow, int selfDefs = 0, int periods = 2,
                          bool standard = false) {
    return ComprehensiveLayout(cashFlow, selfDefs, IndicatorLayout{0, units, true, periods, standard});
}

// A topic's first row and last row for one unit and the start of its block in a group, as the row table of
// the comprehensive report gives them.
struct TopicRows {
    TopicId topic;
    const char* name;
    // Rows count from 1 and row 1 is the header, so the first indicator stands in row 2.
    int firstOneUnit, lastOneUnit; // with cash-flow statements
    // Equals the number of indicators before the topic, since each of them takes G rows: 19 come
    // before solvency, so with three units it starts at 3 x 19 + 2 = 59.
    int blockFactor;               // the block starts at G x blockFactor + 2
    int firstWithoutCashFlow;      // one unit, without cash-flow statements; 0: absent
    int blockFactorWithoutCashFlow;
};
// googletest finds this by its name and argument type, and shows the topic's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const TopicRows& t, std::ostream* os) {
    *os << t.name;
}

// The entries depend on each other: a topic's first row is the previous last row plus one, and its
// block factor is its first row minus 2. Adding an indicator therefore shifts each later entry.
// Risk and growth lose the 22 cash-flow indicators in the last two columns, for example 98 - 22 =
// 76.
const TopicRows topicRows[] = {
    {TopicId::Profit, "profit", 2, 7, 0, 2, 0},
    {TopicId::Profitability, "profitability", 8, 20, 6, 8, 6},
    {TopicId::Solvency, "solvency", 21, 25, 19, 21, 19},
    {TopicId::Operations, "operations", 26, 44, 24, 26, 24},
    {TopicId::AssetStructure, "asset_structure", 45, 52, 43, 45, 43},
    {TopicId::CapitalStructure, "capital_structure", 53, 65, 51, 53, 51},
    {TopicId::Income, "income", 66, 69, 64, 66, 64},
    {TopicId::CostExpense, "cost_expense", 70, 75, 68, 70, 68},
    {TopicId::CashFlow, "cash_flow", 76, 97, 74, 0, 0},
    {TopicId::Risk, "risk", 98, 101, 96, 76, 74},
    {TopicId::Growth, "growth", 102, 105, 100, 80, 78},
};

class TopicRowsTest : public testing::TestWithParam<TopicRows> {};

// Checks one table entry against three layouts: one unit, groups of several sizes, and both forms
// without cash flow.
TEST_P(TopicRowsTest, OneUnitRowsAndGroupBlocks) {
    const TopicRows& t = GetParam();
    // The count comes from the catalogue and the last row from the table, so a change to just one
    // of them fails here.
    const int count = IndicatorCatalogue::countOfTopic(t.topic);
    const ComprehensiveLayout one = oneUnit(true, 0);
    EXPECT_EQ(one.firstRow(t.topic), t.firstOneUnit);
    EXPECT_EQ(one.row(t.topic, count), t.lastOneUnit);
    // One unit: the number is the row minus one.
    EXPECT_EQ(one.number(t.topic, count), t.lastOneUnit - 1);

    // In a group, indicator n of a topic has unit u in row G x (factor + n - 1) + u + 1. Solvency
    // with three units ends at 3 x (19 + 4) + 3 + 1 = 73.
    for (int g : {2, 3, 7}) {
        const ComprehensiveLayout grp = group(g, true);
        EXPECT_EQ(grp.firstRow(t.topic), g * t.blockFactor + 2) << g << " units";
        // Indicator by indicator, unit by unit within an indicator.
        EXPECT_EQ(grp.row(t.topic, 1, g), g * t.blockFactor + 1 + g);
        EXPECT_EQ(grp.row(t.topic, 2, 1), g * t.blockFactor + 2 + g);
        EXPECT_EQ(grp.row(t.topic, count, g), g * (t.blockFactor + count) + 1);
    }

    const ComprehensiveLayout without = oneUnit(false, 0);
    EXPECT_EQ(without.hasTopic(t.topic), t.firstWithoutCashFlow != 0);
    // Row 0 stands for an absent topic; it cannot be mistaken for a real one, as data starts in
    // row 2.
    EXPECT_EQ(without.firstRow(t.topic), t.firstWithoutCashFlow);
    if (t.firstWithoutCashFlow != 0)
        EXPECT_EQ(group(5, false).firstRow(t.topic), 5 * t.blockFactorWithoutCashFlow + 2);
    else
        EXPECT_EQ(group(5, false).firstRow(t.topic), 0);
}

// The names become part of the test names, so they must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryTopic, TopicRowsTest, testing::ValuesIn(topicRows),
                         [](const testing::TestParamInfo<TopicRows>& info) { return info.param.name; });

// One header row, 104 fixed and 2 self-defined indicators make 107 rows. The self-defined numbers
// run on from 104, and each row is again the number plus one.
TEST(ComprehensiveLayoutSize, OneUnitWithStandardsAndTwoSelfDefinedIndices) {
    const ComprehensiveLayout l = oneUnit(true, 2);
    EXPECT_EQ(l.fixedCount(), 104);
    EXPECT_EQ(l.grid().rowCount(), 107);
    EXPECT_EQ(l.grid().columnCount(), 5);
    EXPECT_EQ(l.grid().standardColumn(), 5);
    EXPECT_EQ(l.selfDefNumber(1), 105);
    EXPECT_EQ(l.selfDefRow(1), 106);
    EXPECT_EQ(l.selfDefNumber(2), 106);
    EXPECT_EQ(l.selfDefRow(2), 107);
}

// 104 - 22 = 82 fixed indicators remain, and the self-defined one takes number 83. Asking for the
// missing topic gives 0 for both number and row.
TEST(ComprehensiveLayoutSize, WithoutCashFlowTheRiskAndGrowthRowsMoveUp) {
    const ComprehensiveLayout l = oneUnit(false, 1);
    EXPECT_EQ(l.fixedCount(), 82);
    EXPECT_EQ(l.grid().rowCount(), 84);
    EXPECT_EQ(l.selfDefNumber(1), 83);
    EXPECT_EQ(l.selfDefRow(1), 84);
    EXPECT_EQ(l.number(TopicId::Risk, 1), 75);
    EXPECT_EQ(l.number(TopicId::Growth, 4), 82);
    EXPECT_EQ(l.number(TopicId::CashFlow, 1), 0);
    EXPECT_EQ(l.row(TopicId::CashFlow, 1), 0);
    EXPECT_FALSE(l.topics().contains(TopicId::CashFlow));
    EXPECT_EQ(l.topics().size(), 10);
    EXPECT_EQ(l.fixedIndicators().size(), 82);
}

// 104 indicators x 3 units + 1 header row = 313 rows.
TEST(ComprehensiveLayoutSize, GroupOfThreeTwoPeriodsNoStandardNoSelfDefined) {
    const ComprehensiveLayout l = group(3, true);
    EXPECT_EQ(l.grid().rowCount(), 313);
    EXPECT_EQ(l.grid().columnCount(), 4);
    EXPECT_EQ(l.firstRow(TopicId::CostExpense), 206);
    // Period 2 of a group is in column 4.
    EXPECT_EQ(l.grid().periodColumn(2), 4);
    // Profitability of period 2: rows 20 to 58.
    EXPECT_EQ(l.firstRow(TopicId::Profitability), 20);
    EXPECT_EQ(l.row(TopicId::Profitability, 13, 3), 58);
    // Cash flow: rows 224 to 289.
    EXPECT_EQ(l.firstRow(TopicId::CashFlow), 224);
    EXPECT_EQ(l.row(TopicId::CashFlow, 22, 3), 289);
    // Profit rows 2 to 19, income 194 to 205.
    EXPECT_EQ(l.row(TopicId::Profit, 6, 3), 19);
    EXPECT_EQ(l.firstRow(TopicId::Income), 194);
    EXPECT_EQ(l.row(TopicId::Income, 4, 3), 205);
}

// Blocks must join without gap or overlap: with two units, risk ends in row 201 and growth starts
// in 202. Without cash flow the same step is from 157 to 158.
TEST(ComprehensiveLayoutSize, GroupsOfTwoAndFour) {
    const ComprehensiveLayout two = group(2, true, 0, 3);
    EXPECT_EQ(two.firstRow(TopicId::Solvency), 40);
    EXPECT_EQ(two.row(TopicId::Solvency, 1, 2), 41);
    EXPECT_EQ(two.row(TopicId::Solvency, 5, 1), 48);
    EXPECT_EQ(two.row(TopicId::Solvency, 5, 2), 49);
    EXPECT_EQ(two.firstRow(TopicId::AssetStructure), 88);
    EXPECT_EQ(two.row(TopicId::AssetStructure, 8, 2), 103);
    EXPECT_EQ(two.grid().periodColumn(3), 5);
    // Risk: unit 1 in rows 194, 196, 198 and 200; growth 202 to 209.
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(two.row(TopicId::Risk, n, 1), 192 + 2 * n);
    EXPECT_EQ(two.firstRow(TopicId::Growth), 202);
    EXPECT_EQ(two.row(TopicId::Growth, 4, 2), 209);
    const ComprehensiveLayout twoWithout = group(2, false);
    EXPECT_EQ(twoWithout.firstRow(TopicId::Risk), 150);
    EXPECT_EQ(twoWithout.row(TopicId::Risk, 4, 2), 157);
    EXPECT_EQ(twoWithout.firstRow(TopicId::Growth), 158);
    EXPECT_EQ(twoWithout.row(TopicId::Growth, 4, 2), 165);

    const ComprehensiveLayout four = group(4, true);
    EXPECT_EQ(four.firstRow(TopicId::CapitalStructure), 206);
    EXPECT_EQ(four.row(TopicId::CapitalStructure, 13, 4), 257);
    EXPECT_EQ(four.firstRow(TopicId::CostExpense), 274);
    EXPECT_EQ(four.row(TopicId::CostExpense, 6, 4), 297);
    // A row from the middle of a block: 71 indicators come before it, so 4 x 71 + 3 + 1 = 288.
    EXPECT_EQ(four.row(TopicId::CostExpense, 4, 3), 288);
}

// Self-defined indices use the same block scheme, counted on from the 104 fixed ones: rows 314 to
// 316 for the first and 317 to 319 for the second.
TEST(ComprehensiveLayoutSize, GroupSelfDefinedRowsFollowTheFixedBlocks) {
    const ComprehensiveLayout l = group(3, true, 2, 2, true);
    EXPECT_EQ(l.grid().rowCount(), 106 * 3 + 1);
    EXPECT_EQ(l.grid().columnCount(), 5);
    EXPECT_EQ(l.selfDefRow(1, 1), 104 * 3 + 2);
    EXPECT_EQ(l.selfDefRow(2, 3), 106 * 3 + 1);
}

TEST(ComprehensiveLayoutSize, LargeGroupsUseFullIntegerRows) {
    // 16-bit row numbers overflowed near 1,500 units; 10,000 units fit.
    const ComprehensiveLayout l = group(10000, true, 3, 5, true);
    // 104 fixed and 3 self-defined indicators make 107 blocks of 10,000 rows, plus the header.
    EXPECT_EQ(l.grid().rowCount(), 107 * 10000 + 1);
    EXPECT_EQ(l.row(TopicId::Growth, 4, 10000), 1040001);
    EXPECT_EQ(l.firstRow(TopicId::Risk), 960002);
    EXPECT_EQ(l.selfDefRow(3, 10000), 1070001);
    const ComprehensiveLayout without = group(10000, false);
    EXPECT_EQ(without.row(TopicId::Growth, 4, 10000), 820001);
}

// The one-unit rows that the overall evaluations read hold these indicators.
TEST(ComprehensiveLayoutNames, RowsReadByTheOverallEvaluations) {
    const ComprehensiveLayout l = oneUnit(true, 0);
    const QList<const IndicatorDef*> fixed = l.fixedIndicators();
    // The size is asserted first because the loop below indexes the list directly.
    ASSERT_EQ(fixed.size(), 104);
    const struct {
        int row;
        const char16_t* name;
    } rows[] = {
        {6, u"利润总额"},
        {21, u"资产负债率"},
        {22, u"流动比率"},
        {39, u"存货周转天数"},
        {41, u"应收账款周转天数"},
        {45, u"流动资产占总资产比例"},
        {53, u"产权比例"},
        {66, u"营业收入"},
        {90, u"现金流动负债保障系数"},
        {98, u"盈亏平衡点营业收入"},
        {99, u"经营安全系数"},
        {102, u"市场规模增长率"},
        {103, u"总资产规模增长率"},
        {104, u"资本规模增长率"},
    };
    for (const auto& r : rows) {
        // The list counts from 0 and the data rows from 2, so row 6 is entry 4.
        const IndicatorDef& def = *fixed[r.row - 2];
        EXPECT_EQ(def.name, QString::fromUtf16(r.name)) << "row " << r.row;
        EXPECT_EQ(l.row(def.topic, def.numberInTopic), r.row);
        EXPECT_EQ(l.number(def), r.row - 1);
    }
    // Without cash flow the rows from 98 on are 22 lower.
    const ComprehensiveLayout without = oneUnit(false, 0);
    // Looked up by topic and name, so the checks below do not rest on a position.
    const IndicatorDef* breakEven =
        IndicatorCatalogue::find(TopicId::Risk, QStringLiteral("盈亏平衡点营业收入"));
    ASSERT_NE(breakEven, nullptr);
    EXPECT_EQ(without.row(breakEven->topic, breakEven->numberInTopic), 76);
    // Row 76 is entry 74. Pointers are compared, so the layout must hand out the catalogue's own
    // definition and not a copy.
    EXPECT_EQ(without.fixedIndicators()[74], breakEven);
}

} // namespace
