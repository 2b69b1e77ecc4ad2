/*
 * Pins the exact Chinese wording of the clause functions for profit, net margin, cost control, the
 * DuPont diagram and budgets. The tests pass plain numbers straight in and compare the returned
 * QString, punctuation included, so they need no database or document. Clauses such as the margin
 * and budget ones open with "，" because they continue a sentence, and an empty QString means there
 * is nothing to add. The cost cases are table-driven: rows of CostCases run one by one through the
 * parameterised CostControl fixture.
 */
#include "support/QtPrinters.h"
#include "reports/text/BudgetClause.h"
#include "reports/text/DupontDiagram.h"
#include "reports/text/ProfitRules.h"
#include "reports/text/RevenueRules.h"

#include <gtest/gtest.h>

namespace {

// The first argument is the quotient being graded, the second the limit for a sound base. Both
// bounds are inclusive: with a limit of 0.2, a quotient of 0.2 is still sound and 0.5 is still
// "不太稳固", while 0.51 drops to the worst grade.
TEST(ProfitBase, GradedByReceivablesGrowthOverRevenue) {
    EXPECT_EQ(profitBaseStabilityClause(0.1, 0.2), QStringLiteral("，利润形成基础稳固"));
    EXPECT_EQ(profitBaseStabilityClause(0.2, 0.2), QStringLiteral("，利润形成基础稳固"));
    EXPECT_EQ(profitBaseStabilityClause(0.3, 0.2),
              QStringLiteral("，利润形成基础不太稳固，利润真实性需关注"));
    EXPECT_EQ(profitBaseStabilityClause(0.5, 0.2),
              QStringLiteral("，利润形成基础不太稳固，利润真实性需关注"));
    EXPECT_EQ(profitBaseStabilityClause(0.51, 0.2),
              QStringLiteral("，利润形成基础很不稳固，利润真实性需严重关注"));
    // Zero or negative growth leaves nothing to grade, so the result is no clause at all rather
    // than the best grade.
    EXPECT_EQ(profitBaseStabilityClause(0, 0.2), QString());
    EXPECT_EQ(profitBaseStabilityClause(-0.3, 0.2), QString());
    // A limit above 0.5 reads every positive q up to it as sound.
    EXPECT_EQ(profitBaseStabilityClause(0.6, 0.7), QStringLiteral("，利润形成基础稳固"));
}

// The flag tells whether a comparison exists. Without one the intro shrinks to the bare comma that
// joins the following item phrases to the sentence.
TEST(ProfitReasonIntro, FollowsTheDirectionAndNeedsAComparison) {
    EXPECT_EQ(profitReasonIntro(ChangeDirection::Up, true), QStringLiteral("，利润比上期增长的原因是："));
    EXPECT_EQ(profitReasonIntro(ChangeDirection::Down, true), QStringLiteral("，利润比上期下降的原因是："));
    EXPECT_EQ(profitReasonIntro(ChangeDirection::Unchanged, true),
              QStringLiteral("，利润与上期持平的原因是："));
    EXPECT_EQ(profitReasonIntro(ChangeDirection::Unchanged, false), QStringLiteral("，"));
}

TEST(ProfitItems, EightPhrasesTheLastWithoutSemicolon) {
    QList<ProfitItem> items;
    // Pairs of current and previous value. A previous value of 0 takes precedence over flatness,
    // so {0, 0} reads "上期为0，本期为0.00" and not "持平". 1 against 1.00004 is a fall of 0.004 %, which
    // vanishes at two decimals and counts as flat.
    const double values[8][2] = {{120, 100}, {5, 0},   {10, 10},     {80, 100},
                                 {0, 0},     {30, 20}, {1, 1.00004}, {2, 4}};
    // The names come from profitItemColumns(), so the expected text also fixes the order of that
    // table.
    for (int i = 0; i < 8; ++i)
        items.append({profitItemColumns()[i].name, values[i][0], values[i][1], {}});
    EXPECT_EQ(
        profitItemPhrases(items),
        QStringLiteral(
            "营业收入增长了20.00%；营业外收入，上期为0，本期为5.00；投资收益持平；营业成本下降了20.00%；"
            "营业费用，上期为0，本期为0.00；管理费用增长了50.00%；财务费用持平；营业外支出下降了50.00%"));
}

TEST(ProfitItems, ColumnsAndNames) {
    ASSERT_EQ(profitItemColumns().size(), 8);
    // The column looked up and the name printed may differ: 销售费用 appears in the text as 营业费用.
    EXPECT_EQ(profitItemColumns()[4].column, QStringLiteral("销售费用"));
    EXPECT_EQ(profitItemColumns()[4].name, QStringLiteral("营业费用"));
    EXPECT_EQ(profitItemColumns()[7].column, QStringLiteral("减：营业外支出"));
}

TEST(NetMargin, ByTheSignOfTheMarginChange) {
    // Revenues come first, then profits, for P1 and P2. The margins are 120/1000 = 12% and
    // 100/1000 = 10%; the growth is relative, (12 - 10)/10 = 20%, not two percentage points.
    EXPECT_EQ(netMarginClause(1000, 1000, 120, 100, 4, "P1", "P2"),
              QStringLiteral("，营业净利率P1为12.00%，比P2增长了20.00%，取得了较好的营业回报效果"));
    EXPECT_EQ(netMarginClause(1000, 1000, 80, 100, 4, "P1", "P2"),
              QStringLiteral("，营业净利率P1为8.00%，比P2下降了20.00%，营业回报效果较差"));
    // Profit doubles here, but so does revenue: 200/2000 equals 100/1000, and it is the margin
    // that decides.
    EXPECT_EQ(netMarginClause(2000, 1000, 200, 100, 4, "P1", "P2"),
              QStringLiteral("，营业净利率P1为10.00%，与P2持平，取得了与比较期间相同的营业回报效果"));
    EXPECT_EQ(netMarginClause(1000, 1000, 80, 0, 4, "P1", "P2"), QString());
    // A period-2 margin that rounds to 0.0000 gives no clause; five places still see it.
    EXPECT_EQ(netMarginClause(1000, 1000000, 80, 40, 4, "P1", "P2"), QString());
    // 60/1,000,000 is 0.00006, which survives rounding to five places; the 0.00004 above is lost
    // at four.
    EXPECT_FALSE(netMarginClause(1000, 1000000, 80, 60, 5, "P1", "P2").isEmpty());
}

// One row of the cost-control table: v is the change of the cost line and g the change of revenue,
// both as fractions.
struct CostCase {
    const char* name;
    CostLine line;
    double v;
    double g;
    const char16_t* expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const CostCase& c, std::ostream* os) {
    *os << c.name;
}

// The CostAndExpense rows walk through flat, rising and falling costs against revenue; the last
// three check the wording of single cost lines. A change of 0.00001 still counts as flat. When
// both fall, the more negative value is the faster decline, so -0.2 against -0.1 is "下降速度快于".
// Names become test name suffixes and must stay unique, using letters, digits and underscores.
const CostCase CostCases[] = {
    {"total_flat_revenue_up", CostLine::CostAndExpense, 0.00001, 0.1,
     u"，而营业收入在增长，成本费用控制有效，营业回报相对取得较好效果"},
    {"total_flat_revenue_down", CostLine::CostAndExpense, 0, -0.1,
     u"，但营业收入在下降，成本费用控制相对不力，营业回报相对取得较差效果，应加强成本费用控制，提高营业回报"
     u"率"},
    {"total_flat_equal", CostLine::CostAndExpense, 0, 0,
     u"，而营业收入也无增长，营业回报取得与比较期间相同效果"},
    {"total_up_slower", CostLine::CostAndExpense, 0.05, 0.1,
     u"，成本费用增长速度低于营业收入增长速度，成本费用控制有效，营业回报相对取得较好效果"},
    {"total_up_faster", CostLine::CostAndExpense, 0.2, 0.1,
     u"，成本费用增长速度高于营业收入增长速度，成本费用控制不力，营业回报相对取得较差效果，应加强成本费用控制"
     u"，提高营业回报率"},
    {"total_up_revenue_down", CostLine::CostAndExpense, 0.2, -0.1,
     u"，成本费用在增长，而营业收入在下降，成本费用控制不力，营业回报取得较差效果，应加强成本费用控制，提高营"
     u"业回报率"},
    {"total_up_equal", CostLine::CostAndExpense, 0.1, 0.1,
     u"，成本费用增长速度等于营业收入增长速度，营业回报取得与比较期间相同效果"},
    {"total_down_faster", CostLine::CostAndExpense, -0.2, -0.1,
     u"，成本费用下降速度快于营业收入下降速度，市场开拓相对取得较好效果"},
    {"total_down_revenue_up", CostLine::CostAndExpense, -0.2, 0.1,
     u"，成本费用在下降，营业收入在增长，成本费用得到控制，市场开拓取得较好效果"},
    {"total_down_slower", CostLine::CostAndExpense, -0.05, -0.1,
     u"，成本费用下降速度慢于营业收入下降速度，成本费用控制无成效，市场开拓相对取得较差效果"},
    {"total_down_equal", CostLine::CostAndExpense, -0.1, -0.1,
     u"，成本费用下降速度等于营业收入下降速度，市场开拓相对取得与比较期间相同效果"},
    {"cost_of_sales_up_faster", CostLine::CostOfSales, 0.2, 0.1,
     u"，营业成本增长速度高于营业收入增长速度，营业成本控制不力，应加强营业成本控制"},
    {"selling_flat_equal", CostLine::SellingExpense, 0, 0,
     u"，营业收入也没增加，营业费用控制与比较期间效果相同"},
    {"admin_down_revenue_up", CostLine::AdminExpense, -0.2, 0.1,
     u"，管理费用在下降，营业收入在增长，管理费用得到控制"},
};

class CostControl : public ::testing::TestWithParam<CostCase> {};

TEST_P(CostControl, ChosenByTheRowAndRevenueChanges) {
    const CostCase& c = GetParam();
    EXPECT_EQ(costControlClause(c.line, c.v, c.g), QString::fromUtf16(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, CostControl, ::testing::ValuesIn(CostCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Dupont, TwelveLinesFromAveragedBalances) {
    // The balance pairs average to 1,000,000 and 500,000. That gives a margin of 100,000/1,000,000
    // = 10%, a turnover of 1.00 and a multiplier of 2.00, hence 10% x 1.00 x 2.00 = 20% at the
    // top.
    const QString d = dupontDiagram({1000000, 100000, 900000, 1100000, 450000, 550000});
    const QStringList lines = d.split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 14); // the leading break, twelve lines, the empty rest
    EXPECT_EQ(lines[0], QString());
    // Splitting at "\r" leaves the "\n" of the opening "\r\n" here; the diagram lines checked
    // below are separated by a bare "\r".
    EXPECT_EQ(lines[1], QStringLiteral("\n    杜邦分析图如下："));
    EXPECT_EQ(lines[3], QString(32, ' ') + QStringLiteral("20.00%"));
    EXPECT_EQ(lines[6],
              QString(22, ' ') + QStringLiteral("10.00%") + QString(16, ' ') + QStringLiteral("2.00"));
    EXPECT_EQ(lines[9], QString(13, ' ') + QStringLiteral("10.00%") + QString(8, ' ') +
                            QStringLiteral("1.00") + QString(5, ' ') + QStringLiteral("1,000,000") +
                            QString(2, ' ') + QStringLiteral("500,000"));
    EXPECT_EQ(lines[12], QStringLiteral("100,000  1,000,000"));
    EXPECT_EQ(lines[13], QString());
}

TEST(Dupont, NotDrawnWithoutRevenueOrBalances) {
    EXPECT_EQ(dupontDiagram({0, 100, 10, 10, 5, 5}), QString());
    // Balances of 10 and -10 average to 0, which would be a divisor, so the diagram is dropped
    // just as for two zeros.
    EXPECT_EQ(dupontDiagram({100, 100, 10, -10, 5, 5}), QString());
    EXPECT_EQ(dupontDiagram({100, 100, 10, 10, 0, 0}), QString());
    // One zero balance: the average of both is used.
    EXPECT_FALSE(dupontDiagram({100, 0, 0, 10, 5, 5}).isEmpty());
    // A zero profit is a valid figure: the diagram is drawn with a 0.00% margin.
    EXPECT_TRUE(dupontDiagram({100, 0, 0, 10, 5, 5}).contains(QStringLiteral("0.00%")));
}

TEST(Budget, ThreeShapes) {
    // The figures are budget, difference and ratio; the flag switches the opening between 本期 and
    // 全年.
    EXPECT_EQ(budgetComparisonClause({1000.0, 200.0, 1.2}, false),
              QStringLiteral("，本期预算数为1,000.00，实际数与预算数之差为200.00，实际数是预算数1.20倍"));
    EXPECT_EQ(budgetComparisonClause({1000.0, 200.0, 1.2}, true),
              QStringLiteral("，全年预算数为1,000.00，实际数与预算数之差为200.00，实际数是预算数1.20倍"));
    EXPECT_EQ(budgetComparisonClause({0.0, 1200.0, std::nullopt}, false),
              QStringLiteral("，本期预算数为0，实际数与预算数之差为1,200.00"));
    // Negative zero compares equal to zero, so it takes the same branch and must not print a minus
    // sign.
    EXPECT_EQ(budgetComparisonClause({-0.0, 1200.0, std::nullopt}, true),
              QStringLiteral("，全年预算数为0，实际数与预算数之差为1,200.00"));
    // No budget: nothing, whatever the other figures.
    EXPECT_EQ(budgetComparisonClause({std::nullopt, 1.0, 1.0}, false), QString());
    EXPECT_EQ(budgetComparisonClause({}, false), QString());
    // A figure that has none is written "/0".
    EXPECT_EQ(budgetComparisonClause({1000.0, std::nullopt, std::nullopt}, false),
              QStringLiteral("，本期预算数为1,000.00，实际数与预算数之差为/0，实际数是预算数/0倍"));
}

// The comparison keeps the figures unrounded (a ratio with all its digits); the clause writes each with two
// decimals, a leading zero, a minus sign and digit grouping.
TEST(Budget, EveryNumberIsWrittenWithTwoDecimalsAndGrouping) {
    struct Case {
        double budget, difference, ratio;
        const char16_t* clause;
    };
    // Rounding edges: -0.004 becomes "0.00" without a sign, and 4500.125, exactly representable in
    // binary, rounds up to 4,500.13. A negative budget and a ratio above a thousand are formatted
    // like the other figures.
    const Case cases[] = {
        {48500, -1200, 0.975257731958763,
         u"，本期预算数为48,500.00，实际数与预算数之差为-1,200.00，实际数是预算数0.98倍"},
        {341925000, -10352000, 0.969724354902391,
         u"，本期预算数为341,925,000.00，实际数与预算数之差为-10,352,000.00，实际数是预算数0.97倍"},
        {5150, 55, 1.01067961165049,
         u"，本期预算数为5,150.00，实际数与预算数之差为55.00，实际数是预算数1.01倍"},
        {0.5, -0.004, 0.992, u"，本期预算数为0.50，实际数与预算数之差为0.00，实际数是预算数0.99倍"},
        {-2000, 4500.125, -1.2500625,
         u"，本期预算数为-2,000.00，实际数与预算数之差为4,500.13，实际数是预算数-1.25倍"},
        {1000, 1234567, 1235.567,
         u"，本期预算数为1,000.00，实际数与预算数之差为1,234,567.00，实际数是预算数1,235.57倍"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(budgetComparisonClause({c.budget, c.difference, c.ratio}, false), QString::fromUtf16(c.clause));
    // A budget of 0: the difference alone, formatted as well.
    EXPECT_EQ(budgetComparisonClause({0.0, -1234.5, std::nullopt}, true),
              QStringLiteral("，全年预算数为0，实际数与预算数之差为-1,234.50"));
}

} // namespace
