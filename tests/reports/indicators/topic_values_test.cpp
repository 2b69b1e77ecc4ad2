// Each topic's fixed indicators on a small statement fixture, against texts computed by hand.
#include "FixtureSource.h"
#include "support/QtPrinters.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/indicators/IndicatorEvaluator.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Slot = PeriodSlot;
// Shortens the trailing argument that files a statement under the period before; calls to ic and
// bs without it fill the current period.
constexpr Slot Prev = PeriodSlot::Previous;

// Cases are brace-initialised by position, so the field order matters. periodDays stays last
// because its default lets a case leave it out.
struct TopicCase {
    const char* name;
    TopicId topic;
    // Runs inside the test on a fresh FixtureSource, so no amounts carry over from one case to the
    // next.
    std::function<void(FixtureSource&)> fill;
    QStringList expected; // shown texts of every fixed indicator in row order
    // Length of the period that the day-count rows divide by a turnover: 365 / 2.00 gives 182.50
    // days.
    double periodDays = 365;
};

// Evaluates the whole topic, then formats each value by the kind of its definition, which decides
// between texts like 0.25 and 25.00%. Values and definitions are paired by position only, so both
// lists must keep the same row order. A missing or extra value changes the length of the result
// and fails the comparison.
QStringList shown(TopicId topic, FixtureSource& source, double periodDays) {
    const QList<IndicatorValue> values = evaluateTopic(topic, source, periodDays);
    const QList<const IndicatorDef*> defs = IndicatorCatalogue::ofTopic(topic);
    QStringList texts;
    for (int i = 0; i < values.size(); ++i)
        texts << matrixValueOf(defs[i]->kind, values[i]).shown();
    return texts;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TopicCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TopicCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state; it exists so that each element of cases becomes a test of its own.
class TopicValues : public ::testing::TestWithParam<TopicCase> {};

TEST_P(TopicValues, ShowsTheHandComputedTexts) {
    const TopicCase& c = GetParam();
    FixtureSource source;
    c.fill(source);
    EXPECT_EQ(shown(c.topic, source, c.periodDays), c.expected);
}

// The expected texts are positional: adding, removing or reordering an indicator row of a topic
// means editing every case of that topic. An account that a case doesn't fill counts as 0, and
// "/0" is the text of a ratio that has no usable divisor.
const TopicCase cases[] = {
    {"profit",
     TopicId::Profit,
     [](FixtureSource& s) {
         // The fourth text is non-operating income less expense, 1000 - 1500 = -500.00. The first
         // two rows read accounts left unfilled and show 0.00.
         s.ic({{u"二、营业利润", 1234.5},
               {u"加：营业外收入", 1000},
               {u"减：营业外支出", 1500},
               {u"三、利润总额", -250.25},
               {u"四、净利润", -300}});
     },
     {"0.00", "0.00", "1,234.50", "-500.00", "-250.25", "-300.00"}},

    {"profitability_averaged",
     TopicId::Profitability,
     [](FixtureSource& s) {
         // With a previous period, the asset rows divide net profit by the mean of both balances:
         // 80 / ((1000 + 600) / 2) = 10.00%. Long-term investments (50 and -50) and receivables
         // (-40 and 40) average to 0, so these rows show /0 although neither balance is zero.
         s.withPrevious()
             .ic({{u"一、营业收入", 800},
                  {u"减：营业成本", 600},
                  {u"三、利润总额", 100},
                  {u"四、净利润", 80}})
             .bs({{u"资产总计", 1000},
                  {u"无形资产", 0},
                  {u"固定资产", 300},
                  {u"长期股权投资", 50},
                  {u"流动资产合计", 600},
                  {u"存货", 100},
                  {u"应收账款", -40},
                  {u"交易性金融资产", 2}})
             .bs({{u"资产总计", 600},
                  {u"无形资产", 200},
                  {u"固定资产", 100},
                  {u"长期股权投资", -50},
                  {u"流动资产合计", 200},
                  {u"存货", 60},
                  {u"应收账款", 40},
                  {u"交易性金融资产", 2}},
                 Prev);
     },
     {"10.00%", "12.50%", "0.00%", "25.00%", "10.00%", "80.00%", "40.00%", "/0", "20.00%", "20.00%",
      "100.00%", "/0", "4,000.00%"}},

    {"profitability_oldest_period",
     TopicId::Profitability,
     [](FixtureSource& s) {
         // The same current amounts without a previous period: each balance is then used as it
         // stands, not halved against a missing one. Total assets give 80 / 1000 = 8.00%, and
         // receivables of -40 give -200.00%, so a negative divisor is accepted here.
         s.ic({{u"一、营业收入", 800}, {u"减：营业成本", 600}, {u"三、利润总额", 100}, {u"四、净利润", 80}})
             .bs({{u"资产总计", 1000},
                  {u"无形资产", 0},
                  {u"固定资产", 300},
                  {u"长期股权投资", 50},
                  {u"流动资产合计", 600},
                  {u"存货", 100},
                  {u"应收账款", -40},
                  {u"交易性金融资产", 2}});
     },
     {"10.00%", "12.50%", "0.00%", "25.00%", "8.00%", "/0", "26.67%", "160.00%", "20.00%", "13.33%", "80.00%",
      "-200.00%", "4,000.00%"}},

    {"profitability_no_revenue_loss",
     TopicId::Profitability,
     [](FixtureSource& s) {
         // Zero revenue turns the first four rows into /0, while a loss over a positive balance
         // remains a plain negative ratio: -32.5 / 1000 = -3.25%.
         s.ic({{u"一、营业收入", 0}, {u"四、净利润", -32.5}, {u"三、利润总额", -30}})
             .bs({{u"资产总计", 1000},
                  {u"流动资产合计", 1000},
                  {u"固定资产", 1000},
                  {u"无形资产", 1000},
                  {u"长期股权投资", 1000},
                  {u"存货", 1000},
                  {u"应收账款", 1000},
                  {u"交易性金融资产", 1000}});
     },
     {"/0", "/0", "/0", "/0", "-3.25%", "-3.25%", "-3.25%", "-3.25%", "/0", "-3.25%", "-3.25%", "-3.25%",
      "-3.25%"}},

    {"solvency",
     TopicId::Solvency,
     [](FixtureSource& s) {
         // Quick ratio: (300 - 100) / 200 = 1.00. Cash ratio: (0 + 50) / 200 = 0.25. Interest
         // cover adds the expense back to profit, (0 + 10) / 10 = 1.00, so a profit of exactly
         // zero still gives a figure.
         s.bs({{u"负债合计", 1250},
               {u"资产总计", 100},
               {u"流动资产合计", 300},
               {u"流动负债合计", 200},
               {u"存货", 100},
               {u"货币资金", 0},
               {u"交易性金融资产", 50}})
             .ic({{u"三、利润总额", 0}, {u"财务费用", 10}});
     },
     {"1,250.00%", "1.50", "1.00", "0.25", "1.00"}},

    {"solvency_no_divisors",
     TopicId::Solvency,
     [](FixtureSource& s) {
         // Each of the three divisors, total assets, current liabilities and financial expense, is
         // zero here, whatever the numerators hold.
         s.bs({{u"负债合计", 10}, {u"资产总计", 0}, {u"流动资产合计", 300}, {u"流动负债合计", 0}})
             .ic({{u"三、利润总额", 100}, {u"财务费用", 0}});
     },
     {"/0", "/0", "/0", "/0", "/0"}},

    {"solvency_interest_cover_needs_profit",
     TopicId::Solvency,
     [](FixtureSource& s) {
         // A loss shows /0 for interest cover, where plain division would give (-1 + 10) / 10 =
         // 0.90. The liquidity rows have no such condition: 100 / -50 shows as -2.00.
         s.bs({{u"资产总计", 100}, {u"流动负债合计", -50}, {u"流动资产合计", 100}})
             .ic({{u"三、利润总额", -1}, {u"财务费用", 10}});
     },
     {"0.00%", "-2.00", "-2.00", "0.00", "/0"}},

    {"solvency_interest_cover_negative_expense",
     TopicId::Solvency,
     [](FixtureSource& s) {
         // A negative financial expense is no divisor for interest cover either, even with a
         // profit; plain division would give (90 - 5) / -5 = -17.00.
         s.bs({{u"资产总计", 100}, {u"流动负债合计", 1}}).ic({{u"三、利润总额", 90}, {u"财务费用", -5}});
     },
     {"0.00%", "0.00", "0.00", "0.00", "/0"}},

    {"operations_averaged",
     TopicId::Operations,
     [](FixtureSource& s) {
         // Rows come in pairs, turnover then days, with averaged balances: 1600 / 800 = 2.00 and
         // 365 / 2 = 182.50. The fifth pair divides by total less current assets, which is 0 in
         // both periods. Inventory and payables turn over cost, not revenue: 730 / 100 = 7.30. The
         // last row is inventory days plus receivable days less payable days: 50 + 45.625 - 25 =
         // 70.625, shown as 70.63.
         s.withPrevious()
             .ic({{u"一、营业收入", 1600}, {u"减：营业成本", 730}})
             .bs({{u"资产总计", 1000},
                  {u"固定资产", 400},
                  {u"流动资产合计", 1000},
                  {u"存货", 100},
                  {u"应收账款", 200},
                  {u"应付账款", 50}})
             .bs({{u"资产总计", 600},
                  {u"固定资产", 400},
                  {u"长期股权投资", 100},
                  {u"流动资产合计", 600},
                  {u"存货", 100},
                  {u"应收账款", 200},
                  {u"应付账款", 50}},
                 Prev);
     },
     {"2.00", "182.50", "/0", "/0", "4.00", "91.25", "32.00", "11.41", "/0", "/0", "2.00", "182.50", "7.30",
      "50.00", "8.00", "45.63", "14.60", "25.00", "70.63"}},

    {"operations_oldest_month_negative",
     TopicId::Operations,
     [](FixtureSource& s) {
         // The 30-day period feeds the day rows: 30 / -0.5 = -60.00. Non-current assets are -600 -
         // 300 = -900, hence -0.33 and -90.00. With zero cost, inventory and payable days are /0,
         // yet the closing row still shows a number because those terms count as 0 in it: 0 + 10 -
         // 0 = 10.00.
         s.ic({{u"一、营业收入", 300}, {u"减：营业成本", 0}})
             .bs({{u"资产总计", -600},
                  {u"无形资产", 150},
                  {u"固定资产", 600},
                  {u"长期股权投资", 3000},
                  {u"流动资产合计", 300},
                  {u"存货", 10},
                  {u"应收账款", 100},
                  {u"应付账款", 10}});
     },
     {"-0.50", "-60.00", "2.00", "15.00", "0.50", "60.00", "0.10", "300.00", "-0.33", "-90.00", "1.00",
      "30.00", "0.00", "/0", "3.00", "10.00", "0.00", "/0", "10.00"},
     30},

    {"operations_no_revenue",
     TopicId::Operations,
     [](FixtureSource& s) {
         // A turnover of zero is a valid 0.00, but its days would divide by it and show /0. The
         // closing row again counts the missing receivable days as 0: 365 + 0 - 365 = 0.00.
         s.ic({{u"一、营业收入", 0}, {u"减：营业成本", 100}})
             .bs({{u"资产总计", 100},
                  {u"无形资产", 100},
                  {u"固定资产", 100},
                  {u"长期股权投资", 100},
                  {u"流动资产合计", 50},
                  {u"存货", 100},
                  {u"应收账款", 100},
                  {u"应付账款", 100}});
     },
     {"0.00", "/0", "0.00", "/0", "0.00", "/0", "0.00", "/0", "0.00", "/0", "0.00", "/0", "1.00", "365.00",
      "0.00", "/0", "1.00", "365.00", "0.00"}},

    {"asset_structure",
     TopicId::AssetStructure,
     [](FixtureSource& s) {
         // Two divisors are in play: cash, receivables and inventory are shares of current assets
         // (100 / 400 = 25.00%), the other rows shares of total assets (12500 / 1000 = 1,250.00%).
         // Shares are not clamped to the range 0 to 100%.
         s.bs({{u"资产总计", 1000},
               {u"流动资产合计", 400},
               {u"货币资金", 100},
               {u"应收账款", -50},
               {u"存货", 0},
               {u"固定资产", 300},
               {u"长期股权投资", 12500},
               {u"无形资产", 25}});
     },
     {"40.00%", "60.00%", "25.00%", "-12.50%", "0.00%", "30.00%", "1,250.00%", "2.50%"}},

    {"asset_structure_no_totals",
     TopicId::AssetStructure,
     [](FixtureSource& s) {
         // A filled numerator, cash of 100, doesn't rescue a row whose divisor is zero.
         s.bs({{u"资产总计", 0}, {u"流动资产合计", 0}, {u"货币资金", 100}});
     },
     {"/0", "/0", "/0", "/0", "/0", "/0", "/0", "/0"}},

    {"asset_structure_no_current_assets",
     TopicId::AssetStructure,
     [](FixtureSource& s) {
         // Only the three shares of current assets lose their divisor; the rest still divide by
         // total assets.
         s.bs({{u"资产总计", 1000}, {u"流动资产合计", 0}, {u"固定资产", 1000}});
     },
     {"0.00%", "100.00%", "/0", "/0", "/0", "100.00%", "0.00%", "0.00%"}},

    {"capital_structure_negative_equity",
     TopicId::CapitalStructure,
     [](FixtureSource& s) {
         // Negative equity is treated in two ways. Liabilities to equity shows /0 instead of 2000
         // / -500, while the last three rows divide by it as it is: 1000 / -500 = -200.00% and
         // -1750 / -500 = 350.00%. The rows between are shares of liabilities: 250 / 1000 =
         // 25.00%.
         s.bs({{u"负债合计", 2000},
               {u"所有者权益（或股东权益）合计", -500},
               {u"流动负债合计", 1000},
               {u"短期借款", 250},
               {u"应付账款", 100},
               {u"应付票据", 0},
               {u"预收款项", 50},
               {u"应付职工薪酬", 30},
               {u"应交税费", -10},
               {u"非流动负债合计", 0},
               {u"实收资本（或股本）", 1000},
               {u"资本公积", 250},
               {u"未分配利润", -1750}});
     },
     {"/0", "50.00%", "25.00%", "10.00%", "0.00%", "5.00%", "3.00%", "-1.00%", "/0", "/0", "-200.00%",
      "-50.00%", "350.00%"}},

    {"capital_structure_leveraged",
     TopicId::CapitalStructure,
     [](FixtureSource& s) {
         // The counterpart with positive equity: 2000 / 500 = 400.00%. Zero current liabilities
         // empty the six rows that are shares of them, and the non-current shares now have a
         // divisor: 1500 / 2000 = 75.00%.
         s.bs({{u"负债合计", 2000},
               {u"所有者权益（或股东权益）合计", 500},
               {u"流动负债合计", 0},
               {u"非流动负债合计", 2000},
               {u"长期借款", 1500},
               {u"应付债券", 500},
               {u"实收资本（或股本）", 500}});
     },
     {"400.00%", "0.00%", "/0", "/0", "/0", "/0", "/0", "/0", "75.00%", "25.00%", "100.00%", "0.00%",
      "0.00%"}},

    {"income",
     TopicId::Income,
     [](FixtureSource& s) {
         // Amounts are rounded to two decimals and grouped by thousands; an unfilled account shows
         // 0.00, just like one filled with 0.
         s.ic({{u"一、营业收入", 12345.678}, {u"加：营业外收入", 0}, {u"投资收益", -2500}});
     },
     {"12,345.68", "0.00", "0.00", "-2,500.00"}},

    {"cost_expense",
     TopicId::CostExpense,
     [](FixtureSource& s) {
         // The total takes six accounts, income tax included and the negative expense with its
         // sign: 100 + 20 + 30 - 5 + 4 + 11 = 160.00. Non-operating expense, 7.5, has its own row
         // and stays out of the total.
         s.ic({{u"减：营业成本", 100},
               {u"管理费用", 20},
               {u"销售费用", 30},
               {u"财务费用", -5},
               {u"营业税金及附加", 4},
               {u"减：所得税费用", 11},
               {u"减：营业外支出", 7.5}});
     },
     {"160.00", "100.00", "7.50", "30.00", "20.00", "-5.00"}},

    {"cash_flow",
     TopicId::CashFlow,
     [](FixtureSource& s) {
         // The eleventh row divides all inflows by all outflows, 650 / 550 = 1.18, and the next
         // three do so by activity. From the fifteenth on, cash of 300 is divided by each debt in
         // turn; short-term loans of -600 give -0.50, and the last row divides by financial
         // expense, 300 / 10 = 30.00.
         s.cf({{u"经营活动现金流入小计", 500},
               {u"经营活动现金流出小计", 400},
               {u"投资活动现金流入小计", 50},
               {u"投资活动现金流出小计", 150},
               {u"筹资活动现金流入小计", 100},
               {u"筹资活动现金流出小计", 0},
               {u"现金及现金等价物净增加额", 250},
               {u"经营活动产生的现金流量净额", 100},
               {u"投资活动产生的现金流量净额", -100},
               {u"筹资活动产生的现金流量净额", 100}})
             .bs({{u"货币资金", 300},
                  {u"流动负债合计", 1200},
                  {u"非流动负债合计", 0},
                  {u"负债合计", 1200},
                  {u"短期借款", -600},
                  {u"应付职工薪酬", 30},
                  {u"应付账款", 0},
                  {u"应付票据", 150}})
             .ic({{u"财务费用", 10}});
     },
     {"250.00", "100.00", "500.00", "400.00", "-100.00", "50.00", "150.00", "100.00",
      "100.00", "0.00",   "1.18",   "1.25",   "0.33",    "/0",    "0.25",   "/0",
      "0.25",   "-0.50",  "10.00",  "/0",     "2.00",    "30.00"}},

    {"cash_flow_negative_cash_no_outflows",
     TopicId::CashFlow,
     [](FixtureSource& s) {
         // Negative cash gives negative ratios against the debts, such as -300 / 1200 = -0.25, but
         // /0 against financial expense, where plain division would give -30.00.
         s.cf({{u"经营活动现金流入小计", 500}})
             .bs({{u"货币资金", -300},
                  {u"流动负债合计", 1200},
                  {u"非流动负债合计", 600},
                  {u"负债合计", 1800},
                  {u"短期借款", 300},
                  {u"应付职工薪酬", 300},
                  {u"应付账款", 3000},
                  {u"应付票据", 150}})
             .ic({{u"财务费用", 10}});
     },
     {"0.00", "0.00", "500.00", "0.00",  "0.00",  "0.00",  "0.00",  "0.00",  "0.00",  "0.00",  "/0",
      "/0",   "/0",   "/0",     "-0.25", "-0.50", "-0.17", "-1.00", "-1.00", "-0.10", "-2.00", "/0"}},

    {"risk",
     TopicId::Risk,
     [](FixtureSource& s) {
         // Contribution is 1000 - 400 = 600, a rate of 0.6, and fixed cost is the three expenses,
         // 300. Break-even revenue is 300 / 0.6 = 500.00 and the safety margin (1000 - 500) / 1000
         // = 0.50. Operating leverage is 600 / (600 - 200) = 1.50, leaving financial expense out;
         // financial leverage is 400 / (400 - 100) = 1.33.
         s.ic({{u"一、营业收入", 1000},
               {u"减：营业成本", 400},
               {u"销售费用", 100},
               {u"管理费用", 100},
               {u"财务费用", 100}});
     },
     {"500.00", "0.50", "1.50", "1.33"}},

    {"risk_revenue_below_cost",
     TopicId::Risk,
     [](FixtureSource& s) {
         // Contribution is negative, so break-even and the margin built on it show /0. The
         // leverages still divide, negative by negative: -100 / -300 = 0.33 and -300 / -400 =
         // 0.75.
         s.ic({{u"一、营业收入", 400},
               {u"减：营业成本", 500},
               {u"销售费用", 100},
               {u"管理费用", 100},
               {u"财务费用", 100}});
     },
     {"/0", "/0", "0.33", "0.75"}},

    {"risk_adjusted_variable_cost_equals_revenue",
     TopicId::Risk,
     [](FixtureSource& s) {
         // The bjia amount is added to variable cost for break-even only: 400 + 600 equals revenue
         // and leaves no contribution. Operating leverage ignores it: 600 / (600 - 100) = 1.20.
         s.ic({{u"一、营业收入", 1000}, {u"减：营业成本", 400}, {u"销售费用", 100}, {u"bjia", 600}});
     },
     {"/0", "/0", "1.20", "1.00"}},

    {"risk_large_fixed_cost_deduction",
     TopicId::Risk,
     [](FixtureSource& s) {
         // The gjian amount is taken off fixed cost for break-even only and may push it below
         // zero: (100 - 200) / 0.5 = -200.00, so the safety margin passes 1: (1000 + 200) / 1000 =
         // 1.20. Operating leverage stays at 500 / 400 = 1.25.
         s.ic({{u"一、营业收入", 1000},
               {u"减：营业成本", 500},
               {u"销售费用", 50},
               {u"管理费用", 50},
               {u"gjian", 200}});
     },
     {"-200.00", "1.20", "1.25", "1.00"}},

    {"risk_no_operating_profit",
     TopicId::Risk,
     [](FixtureSource& s) {
         // Contribution of 200 just covers the two operating expenses, so operating leverage would
         // divide by 0. Financial leverage has that 0 as its numerator, 0 / (0 - 10) = 0.00.
         // Break-even, 210 / 0.2 = 1,050.00, lies above revenue and makes the margin negative.
         s.ic({{u"一、营业收入", 1000},
               {u"减：营业成本", 800},
               {u"销售费用", 100},
               {u"管理费用", 100},
               {u"财务费用", 10}});
     },
     {"1,050.00", "-0.05", "/0", "0.00"}},

    {"growth",
     TopicId::Growth,
     [](FixtureSource& s) {
         // Growth divides by the magnitude of the previous amount, so assets that rise from -200
         // to -100 show 100 / 200 = 50.00%, not -50.00%. The last row compares total costs, 150
         // against 100 + 50.
         s.withPrevious()
             .ic({{u"一、营业收入", 100}, {u"减：营业成本", 150}})
             .ic({{u"一、营业收入", 0}, {u"减：营业成本", 100}, {u"管理费用", 50}}, Prev)
             .bs({{u"资产总计", -100}, {u"所有者权益（或股东权益）合计", 100}})
             .bs({{u"资产总计", -200}, {u"所有者权益（或股东权益）合计", 200}}, Prev);
     },
     {"/0", "50.00%", "-50.00%", "0.00%"}},

    {"growth_falls_to_zero",
     TopicId::Growth,
     [](FixtureSource& s) {
         // A fall to zero is a full -100.00%; only a previous amount of zero, as for equity here,
         // leaves no rate.
         s.withPrevious()
             .ic({{u"一、营业收入", 0}, {u"减：所得税费用", 30}})
             .ic({{u"一、营业收入", 500}, {u"减：所得税费用", 20}}, Prev)
             .bs({{u"资产总计", 100}, {u"所有者权益（或股东权益）合计", 100}})
             .bs({{u"资产总计", 100}, {u"所有者权益（或股东权益）合计", 0}}, Prev);
     },
     {"-100.00%", "0.00%", "/0", "50.00%"}},

    {"growth_oldest_period",
     TopicId::Growth,
     [](FixtureSource& s) {
         // Without a previous period there is nothing to grow from, so each row shows /0 rather
         // than 0.00%.
         s.ic({{u"一、营业收入", 100}}).bs({{u"资产总计", 100}, {u"所有者权益（或股东权益）合计", 100}});
     },
     {"/0", "/0", "/0", "/0"}},
};

// ValuesIn copies the array, which must be defined above. Case names become part of the test
// names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Topics, TopicValues, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<TopicCase>& info) { return info.param.name; });

// The two indicators beyond the topics' rows, which the combined report's sections show: each its topic's
// only one, no standard kept, computed by the same engine.
struct BeyondRowsCase {
    // Unlike TopicCase it expects a single text, since a topic keeps at most one such indicator.
    const char* name;
    TopicId topic;
    std::function<void(FixtureSource&)> fill;
    const char* expected;
};

TEST(BeyondRows, EachTopicKeepsItsOwnWithoutAStandard) {
    for (const AnalysisTopic& topic : AnalysisTopics::all()) {
        const QList<const IndicatorDef*> defs = IndicatorCatalogue::beyondRows(topic.id);
        QStringList names;
        for (const IndicatorDef* def : defs) {
            names << def->name;
            EXPECT_EQ(def->topic, topic.id);
            EXPECT_EQ(def->number, 0);
            EXPECT_TRUE(def->tradeColumn.isEmpty()) << def->name.toStdString();
            // The lookup by name must miss, or the same indicator would also stand among the
            // topic's numbered rows.
            EXPECT_EQ(IndicatorCatalogue::find(topic.id, def->name), nullptr) << "no row of its topic";
        }
        const QStringList expected = topic.id == TopicId::Profitability ? QStringList{"成本费用净利率"}
                                     : topic.id == TopicId::Growth      ? QStringList{"资本保值增值率"}
                                                                        : QStringList{};
        // Compares whole lists, so a second indicator in one topic fails as surely as one turning
        // up in a topic that should have none.
        EXPECT_EQ(names, expected) << topic.text.toStdString();
    }
}

// A case is named in test names and messages by its name, which stays the same from build to build.
void PrintTo(const BeyondRowsCase& c, std::ostream* os) {
    *os << c.name;
}

class BeyondRowsValues : public ::testing::TestWithParam<BeyondRowsCase> {};

TEST_P(BeyondRowsValues, ShowTheHandComputedTexts) {
    const BeyondRowsCase& c = GetParam();
    FixtureSource source;
    c.fill(source);
    // first() needs a non-empty list, so a case may only name a topic for which the catalogue
    // keeps such an indicator.
    const IndicatorDef& def = *IndicatorCatalogue::beyondRows(c.topic).first();
    EXPECT_EQ(matrixValueOf(def.kind, evaluateIndicator(def, source, 365, {})).shown(), c.expected);
}

// Gives the six accounts the same amount, so the divisor is six times each: 100 makes 600. A case
// then calls ic again for net profit, which adds to these amounts rather than replacing them.
const auto costs = [](FixtureSource& s, double each) {
    s.ic({{u"减：营业成本", each}, {u"管理费用", each}, {u"销售费用", each}, {u"财务费用", each},
          {u"营业税金及附加", each}, {u"减：所得税费用", each}});
};
// Takes the current amount first. It also declares the previous period, which the oldest_period
// case avoids by calling bs directly.
const auto equity = [](FixtureSource& s, double current, double previous) {
    s.withPrevious()
        .bs({{u"所有者权益（或股东权益）合计", current}})
        .bs({{u"所有者权益（或股东权益）合计", previous}}, Prev);
};

// The equity ratio keeps the sign of its divisor, 250 / -500 = -50.00%, unlike the growth rows,
// which divide by the magnitude.
const BeyondRowsCase beyondRowsCases[] = {
    // Net profit over the six costs and expenses, income tax included.
    {"net_profit_to_cost", TopicId::Profitability,
     [](FixtureSource& s) {
         costs(s, 100);
         s.ic({{u"四、净利润", 75}});
     },
     "12.50%"},
    {"net_loss_to_cost", TopicId::Profitability,
     [](FixtureSource& s) {
         costs(s, 50);
         s.ic({{u"四、净利润", -30}});
     },
     "-10.00%"},
    {"no_cost", TopicId::Profitability, [](FixtureSource& s) { s.ic({{u"四、净利润", 75}}); }, "/0"},
    // Equity of the period over the period before.
    {"capital_grows", TopicId::Growth, [](FixtureSource& s) { equity(s, 1200, 1000); }, "120.00%"},
    {"capital_halves", TopicId::Growth, [](FixtureSource& s) { equity(s, 500, 1000); }, "50.00%"},
    {"negative_previous_capital", TopicId::Growth, [](FixtureSource& s) { equity(s, 250, -500); }, "-50.00%"},
    {"no_previous_capital", TopicId::Growth, [](FixtureSource& s) { equity(s, 250, 0); }, "/0"},
    {"oldest_period", TopicId::Growth,
     [](FixtureSource& s) { s.bs({{u"所有者权益（或股东权益）合计", 250}}); }, "/0"},
};

INSTANTIATE_TEST_SUITE_P(Indicators, BeyondRowsValues, ::testing::ValuesIn(beyondRowsCases),
                         [](const ::testing::TestParamInfo<BeyondRowsCase>& info) { return info.param.name; });

// The set must match exactly, so a topic fails both when it reads another statement and when it
// never reads this one. A new source per topic keeps the recorded reads apart.
TEST(TopicValuesReads, ProfitAndIncomeReadOnlyTheIncomeStatement) {
    for (TopicId topic : {TopicId::Profit, TopicId::Income, TopicId::CostExpense, TopicId::Risk}) {
        FixtureSource source;
        source.ic({{u"一、营业收入", 10}});
        evaluateTopic(topic, source, 365);
        EXPECT_EQ(source.reads, QSet<int>{int(StatementKind::Income)}) << AnalysisTopics::topic(topic).text.toStdString();
    }
}

// An account that is present but empty is not the same as one left unfilled: the latter counts as
// 0, the former raises DbError out of evaluateTopic, so no partial list of values comes back.
TEST(TopicValuesReads, AnEmptyAmountEndsTheComputation) {
    FixtureSource source;
    source.bs({{u"资产总计", 100}}).empty(StatementKind::BalanceSheet, u"负债合计");
    EXPECT_THROW(evaluateTopic(TopicId::Solvency, source, 365), DbError);
}

} // namespace
