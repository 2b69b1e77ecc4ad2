// Where the indicator table of a user-defined table puts its columns, for every combination of options the
// analyses know, one unit and a group, with and without the budget comparison.
#include "common/RunState.h"
#include "usertables/UserTableLayout.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// The cases fill this struct by position, and the six options are neighbouring bools, so a swapped
// pair compiles without complaint. Keep the order in step with the column line above the case
// list.
struct LayoutCase {
    std::string name;
    bool group;
    bool budget;
    bool growth, accumulated, forecast, subtotal;
    int periods;
    // Worked example for one unit with growth and three periods: one item column, three period
    // columns and two growth columns after each period but the last, so 1 + 3 + 2 * 2 = 8.
    int columns;
    // Periods start at column 2 for a unit and at 3 for a group, which has one more leading
    // column. With growth the last period moves right: periods 1 to 3 of a unit stand in columns
    // 2, 5 and 8.
    int firstPeriod, lastPeriod;
    // First of three budget columns, directly after the last period. BudgetUnitTwoPeriods has
    // periods in 2 and 3 and the budget in 4 to 6.
    int budgetColumn;     // 0: none
    // First of two cumulative columns, which come after the budget block if there is one: with
    // three periods of a unit the budget takes 5 to 7 and these take 8 and 9.
    int cumulativeColumn; // 0: none
    int forecastColumn;   // 0: none
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, ColumnsFollowTheOptions) {
    const LayoutCase& c = GetParam();
    RunState state;
    state.PeriodCount = QString::number(c.periods);
    state.ShowGrowth = c.growth;
    state.ShowAccumulated = c.accumulated;
    state.ManagementForecast = c.forecast;
    state.ShowSubtotal = c.subtotal;
    // The second argument is the number of units, so a group case is laid out for two units.
    const UserTableLayout l = UserTableLayout::of(state, c.group ? 2 : 1, c.group, c.budget);
    EXPECT_EQ(l.columnCount(), c.columns);
    EXPECT_EQ(l.periodColumn(1), c.firstPeriod);
    EXPECT_EQ(l.lastPeriodColumn(), c.lastPeriod);
    // The flag is asked first, so a block that is absent compares as 0 and its column is never
    // requested. The next two checks work the same way.
    EXPECT_EQ(l.budget ? l.budgetColumn() : 0, c.budgetColumn);
    EXPECT_EQ(l.cumulative ? l.cumulativeColumn() : 0, c.cumulativeColumn);
    EXPECT_EQ(l.forecast ? l.forecastColumn() : 0, c.forecastColumn);
}

// name, group, budget, growth, accumulated, forecast, subtotal, P, columns, first, last, budget, cumul., fcst
INSTANTIATE_TEST_SUITE_P(
    UserTable, LayoutTest,
    ::testing::Values(
        LayoutCase{"UnitPlain", false, false, false, false, false, false, 3, 4, 2, 4, 0, 0, 0},
        LayoutCase{"UnitGrowthThreePeriods", false, false, true, false, false, false, 3, 8, 2, 8, 0, 0, 0},
        LayoutCase{"UnitGrowthWinsOverCumulative", false, false, true, true, true, false, 3, 8, 2, 8, 0, 0,
                   0},
        LayoutCase{"UnitCumulative", false, false, false, true, false, false, 3, 6, 2, 4, 0, 5, 0},
        LayoutCase{"UnitCumulativeWinsOverForecast", false, false, false, true, true, false, 3, 6, 2, 4, 0, 5,
                   0},
        LayoutCase{"UnitForecast", false, false, false, false, true, false, 3, 5, 2, 4, 0, 0, 5},
        LayoutCase{"GroupPlain", true, false, false, false, false, false, 3, 5, 3, 5, 0, 0, 0},
        LayoutCase{"GroupGrowth", true, false, true, false, false, false, 3, 9, 3, 9, 0, 0, 0},
        LayoutCase{"GroupCumulative", true, false, false, true, false, false, 3, 7, 3, 5, 0, 6, 0},
        LayoutCase{"GroupForecast", true, false, false, false, true, false, 3, 6, 3, 5, 0, 0, 6},
        LayoutCase{"GroupSubtotalHasNoForecast", true, false, false, false, true, true, 3, 5, 3, 5, 0, 0, 0},
        LayoutCase{"BudgetUnitTwoPeriods", false, true, false, false, false, false, 2, 6, 2, 3, 4, 0, 0},
        LayoutCase{"BudgetHasNoForecast", false, true, false, false, true, false, 2, 6, 2, 3, 4, 0, 0},
        LayoutCase{"BudgetUnitGrowthTwoPeriods", false, true, true, false, false, false, 2, 8, 2, 5, 6, 0, 0},
        LayoutCase{"BudgetUnitCumulativeThreePeriods", false, true, false, true, false, false, 3, 9, 2, 4, 5,
                   8, 0},
        LayoutCase{"BudgetUnitGrowthThreePeriods", false, true, true, false, false, false, 3, 11, 2, 8, 9, 0,
                   0},
        LayoutCase{"BudgetGroupGrowthTwoPeriods", true, true, true, false, false, false, 2, 9, 3, 6, 7, 0, 0},
        LayoutCase{"BudgetGroupTwoPeriods", true, true, false, false, false, false, 2, 7, 3, 4, 5, 0, 0},
        LayoutCase{"BudgetGroupCumulativeTwoPeriods", true, true, false, true, false, false, 2, 9, 3, 4, 5, 8,
                   0}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// Row 1 is the head, and each item takes three unit rows plus a subtotal, four in all. Two items
// end at row 1 + 2 * 4 = 9; item 1 covers rows 2 to 5, and item 2's second unit is at 1 + 4 + 2 =
// 7.
TEST(UserTableLayoutRows, AGroupWithSubtotalsHasABlockOfUnitsAndItsSubtotalPerItem) {
    RunState state;
    state.PeriodCount = "2";
    state.ShowSubtotal = true;
    const UserTableLayout l = UserTableLayout::of(state, 3, true, false);
    EXPECT_EQ(l.rowCount(2), 9);
    EXPECT_EQ(l.row(1, 1), 2);
    EXPECT_EQ(l.subtotalRow(1), 5);
    // Item 2's second unit.
    EXPECT_EQ(l.row(2, 2), 7);
    EXPECT_EQ(l.subtotalRow(2), 9);
}

// ShowSubtotal is on, yet a single unit ignores it: each item takes one row under the head, so
// three items need 1 + 3 = 4 rows and item 3 stands in row 4.
TEST(UserTableLayoutRows, SubtotalsBelongToGroupsOnly) {
    RunState state;
    state.PeriodCount = "2";
    state.ShowSubtotal = true;
    const UserTableLayout l = UserTableLayout::of(state, 1, false, false);
    EXPECT_FALSE(l.subtotal);
    EXPECT_EQ(l.rowCount(3), 4);
    EXPECT_EQ(l.row(3), 4);
}

} // namespace
