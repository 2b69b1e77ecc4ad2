// The cash conversion cycle: which parts enter, averaging, and where its text lands.
#include "FixtureSource.h"
#include "support/QtPrinters.h"
#include "office/Table.h"
#include "office/Worksheet.h"
#include "reports/indicators/CashConversionCycle.h"

#include <gtest/gtest.h>

namespace {

struct CycleCase {
    const char* name;
    double inventory, receivables, payables, sales, cost;
    const char* expected;
};

void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << c.name;
}

class CashCycle : public ::testing::TestWithParam<CycleCase> {};

TEST_P(CashCycle, LeavesOutThePartsWithoutBalanceOrFlow) {
    const CycleCase& c = GetParam();
    FixtureSource s;
    s.bs({{u"存货", c.inventory}, {u"应收账款", c.receivables}, {u"应付账款", c.payables}})
        .ic({{u"一、营业收入", c.sales}, {u"减：营业成本", c.cost}});
    const std::optional<double> v = cashConversionCycle(s, 365);
    EXPECT_EQ(
        formatIndicatorValue(IndicatorKind::Days, v ? IndicatorValue::of(*v) : IndicatorValue::invalid()),
        QString(c.expected));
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

INSTANTIATE_TEST_SUITE_P(Variants, CashCycle, ::testing::ValuesIn(cycleCases),
                         [](const ::testing::TestParamInfo<CycleCase>& info) { return info.param.name; });

TEST(CashCycleAveraging, AveragesWithTheOlderPeriodWhileThereIsOne) {
    FixtureSource s;
    s.withPrevious()
        .bs({{u"存货", 150}, {u"应收账款", 100}, {u"应付账款", 0}})
        .bs({{u"存货", 50}, {u"应收账款", 300}, {u"应付账款", 100}}, PeriodSlot::Previous)
        .ic({{u"一、营业收入", 2000}, {u"减：营业成本", 1000}});
    // A = 100, R = 200, P = 50.
    EXPECT_DOUBLE_EQ(*cashConversionCycle(s, 365), 54.75);
    // A week scales every part by 7.
    EXPECT_DOUBLE_EQ(*cashConversionCycle(s, 7), 54.75 * 7 / 365);
}

TEST(CashCycleWriting, WritesOnlyTheChosenTargetsInThePeriodColumn) {
    FixtureSource s;
    s.bs({{u"存货", 100}, {u"应收账款", 200}, {u"应付账款", 50}})
        .ic({{u"一、营业收入", 2000}, {u"减：营业成本", 1000}});
    Table table(5, 6, RunFormat{});
    Worksheet sheet;
    YY_XJZZTS(2, false, s, 365, &table, 4, &sheet, 0);
    EXPECT_EQ(table.text(4, 3), "54.75");
    EXPECT_FALSE(sheet.usedRange().has_value());

    YY_XJZZTS(2, true, s, 365, &table, 0, &sheet, 5);
    EXPECT_EQ(sheet.text(5, 4), "54.75");
    EXPECT_EQ(table.text(4, 4), "");
}

} // namespace
