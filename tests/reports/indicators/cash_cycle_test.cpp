// The cash conversion cycle: which parts enter, averaging, and that the operations row is this cycle.
#include "FixtureSource.h"
#include "reports/indicators/CashConversionCycle.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Balances and flows of one case, with the text the cycle must show: days to two decimals, or "/0"
// when no number results.
struct CycleCase {
    const char* name;
    double inventory, receivables, payables, sales, cost;
    const char* expected;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside CycleCase.
void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << c.name;
}

class CashCycle : public ::testing::TestWithParam<CycleCase> {};

// Inventory and payables are measured against cost, receivables against sales, and payables are
// subtracted. A part whose balance or flow is 0 drops out without voiding the others:
// all_three_no_cost keeps only receivables, 200 / 2000 * 365 = 36.50. With no part left the result
// is "/0".
TEST_P(CashCycle, LeavesOutThePartsWithoutBalanceOrFlow) {
    const CycleCase& c = GetParam();
    FixtureSource s;
    s.bs({{u"存货", c.inventory}, {u"应收账款", c.receivables}, {u"应付账款", c.payables}})
        .ic({{u"一、营业收入", c.sales}, {u"减：营业成本", c.cost}});
    EXPECT_EQ(matrixValueOf(IndicatorKind::Days, YY_XJZZTS(s, 365)).shown(), QString(c.expected));
}

// Balances A=100, R=200, P=50 with S=2000, C=1000 give 36.5 + 36.5 - 18.25.
const CycleCase cycleCases[] = {
    {"all_three", 100, 200, 50, 2000, 1000, "54.75"},
    {"no_balances", 0, 0, 0, 2000, 1000, "/0"},
    {"payables_only", 0, 0, 50, 2000, 1000, "-18.25"},
    {"payables_only_no_cost", 0, 0, 50, 2000, 0, "/0"},
    {"receivables_only", 0, 200, 0, 2000, 1000, "36.50"},
    {"receivables_only_no_sales", 0, 200, 0, 0, 1000, "/0"},
    {"inventory_only", 100, 0, 0, 2000, 1000, "36.50"},
    {"inventory_and_receivables_no_cost", 100, 200, 0, 2000, 0, "36.50"},
    {"inventory_and_receivables_no_sales", 100, 200, 0, 0, 1000, "36.50"},
    {"all_three_no_cost", 100, 200, 50, 2000, 0, "36.50"},
    {"all_three_no_sales", 100, 200, 50, 0, 1000, "18.25"},
    {"all_three_no_flows", 100, 200, 50, 0, 0, "/0"},
    {"receivables_and_payables_no_sales", 0, 200, 50, 0, 1000, "-18.25"},
    {"large", 10000, 200000, 0, 2000, 1000, "40,150.00"},
};

// The case names become part of the test names, so they must be unique and free of spaces and
// hyphens.
INSTANTIATE_TEST_SUITE_P(Variants, CashCycle, ::testing::ValuesIn(cycleCases),
                         [](const ::testing::TestParamInfo<CycleCase>& info) { return info.param.name; });

// Each balance is the mean of both periods, for inventory (150 + 50) / 2 = 100. Payables are 0 now
// and 100 before, so they still enter with 50.
TEST(CashCycleAveraging, AveragesWithTheOlderPeriodWhileThereIsOne) {
    FixtureSource s;
    s.withPrevious()
        .bs({{u"存货", 150}, {u"应收账款", 100}, {u"应付账款", 0}})
        .bs({{u"存货", 50}, {u"应收账款", 300}, {u"应付账款", 100}}, PeriodSlot::Previous)
        .ic({{u"一、营业收入", 2000}, {u"减：营业成本", 1000}});
    // A = 100, R = 200, P = 50.
    EXPECT_DOUBLE_EQ(*YY_XJZZTS(s, 365).number, 54.75);
    // A week scales every part by 7.
    EXPECT_DOUBLE_EQ(*YY_XJZZTS(s, 7).number, 54.75 * 7 / 365);
}

// Over 90 days both sides come to 54.75 * 90 / 365 = 13.5.
TEST(CashCycleRow, IsTheOperationsRowOfTheCatalogue) {
    FixtureSource s;
    s.withPrevious()
        .bs({{u"存货", 150}, {u"应收账款", 100}, {u"应付账款", 0}})
        .bs({{u"存货", 50}, {u"应收账款", 300}, {u"应付账款", 100}}, PeriodSlot::Previous)
        .ic({{u"一、营业收入", 2000}, {u"减：营业成本", 1000}});
    int rows = 0;
    for (const IndicatorDef& def : IndicatorCatalogue::all())
        if (def.formula.kind == FormulaKind::CashCycle) {
            ++rows;
            EXPECT_DOUBLE_EQ(*evaluateIndicator(def, s, 90, {}).number, *YY_XJZZTS(s, 90).number)
                << def.name.toStdString();
        }
    // Without this count the test would pass even if no row had the cash cycle kind.
    EXPECT_EQ(rows, 1);
}

} // namespace
