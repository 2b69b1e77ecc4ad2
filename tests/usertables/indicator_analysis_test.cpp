// The indicator analysis of a user-defined table, with and without the budget comparison: its table for one
// unit and a group, growth, forecast, cumulative columns, subtotals and the budget cells.
#include "AnalysisFixture.h"
#include "UserTablesDriver.h"

namespace {

// The periods run from the newest to the oldest, and the columns of the table keep that order.
const QString Y13 = QStringLiteral("2013年12月31日");
const QString Y12 = QStringLiteral("2012年12月31日");
const QString Y11 = QStringLiteral("2011年12月31日");

class IndicatorAnalysis : public SalesTableFixture {
  protected:
    // A test may call this more than once. The settings in p.state and the rows already written
    // carry over to the next run, so a test has to switch off what it no longer wants.
    ReportOutcome indicator() { return run(UserTableAnalysisKind::Indicator, T); }
};

TEST_F(IndicatorAnalysis, OneUnitOpensWithTheTableNameAndShowsEveryPeriod) {
    // Values are given per period, newest first, with one entry per item. The report turns this
    // round: each item becomes a row and each period a column.
    rows("1", {"1234.5", "10"}, {"0.5", "20"}, {"-3", "60"});
    ASSERT_EQ(indicator(), ReportOutcome::Completed);
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    EXPECT_EQ(rc->document.paragraph(1).text(), QStringLiteral("演示公司分析报告"));
    EXPECT_EQ(tableRows(), (QList<QStringList>{{QStringLiteral("指标名称"), Y13, Y12, Y11},
                                               {Sales, "1,234.50", "0.50", "-3.00"},
                                               {Amount, "10.00", "20.00", "60.00"}}));
    EXPECT_EQ(rc->document.headerPageNumber(), Alignment::Right);
}

// The growth amount is newer minus older, and the rate divides it by the older value without its
// sign. From -100 to -50 the amount is 50 and the rate 50 / 100 = 50%; dividing by -100 would show
// an improvement as -50%. The oldest period has nothing to compare with, so it has no growth
// columns.
TEST_F(IndicatorAnalysis, GrowthComparesEachPeriodWithTheOlderOneOverItsAbsoluteValue) {
    rows("1", {"-50", "5"}, {"-100", "0"}, {"0", "7"});
    p.state.ShowGrowth = true;
    p.state.ShowAccumulated = true; // growth wins: no cumulative columns
    ASSERT_EQ(indicator(), ReportOutcome::Completed);
    const auto t = tableRows();
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0], (QStringList{QStringLiteral("指标名称"), Y13, QStringLiteral("增长额"),
                                 QStringLiteral("增长率"), Y12, QStringLiteral("增长额"),
                                 QStringLiteral("增长率"), Y11}));
    EXPECT_EQ(t[1], (QStringList{Sales, "-50.00", "50.00", "50.00%", "-100.00", "-100.00", "/0", "0.00"}));
    // A previous value of 0 still gives the amount, and "/0" as the rate.
    EXPECT_EQ(t[2], (QStringList{Amount, "5.00", "5.00", "/0", "0.00", "-7.00", "-100.00%", "7.00"}));
}

// The mean is taken for each item over all three periods: (10 + 20 + 60) / 3 = 30.00 and (1 + 1 +
// 2) / 3 = 1.33.
TEST_F(IndicatorAnalysis, ForecastIsTheMeanOfThePeriods) {
    rows("1", {"10", "1"}, {"20", "1"}, {"60", "2"});
    p.state.ManagementForecast = true;
    ASSERT_EQ(indicator(), ReportOutcome::Completed);
    const auto t = tableRows();
    EXPECT_EQ(t[0].last(), QStringLiteral("预测数"));
    EXPECT_EQ(t[1].last(), "30.00");
    EXPECT_EQ(t[2].last(), "1.33");
}

TEST_F(IndicatorAnalysis, CumulativeColumnsShowTheRowsOfThisAndLastYearOrAMark) {
    rows("1", {"1", "2"}, {"3", "4"}, {"5", "6"});
    // Cumulative figures are rows of their own, with 累计 as the period kind, and are not sums of
    // the period rows. Only last year's exists here, so this year's column shows "/0" for each
    // item while the run still completes.
    row(T, "1", "2012", {"700", "800.5"}, QStringLiteral("累计"));
    p.state.ShowAccumulated = true;
    p.state.ManagementForecast = true; // the cumulative pair wins
    ASSERT_EQ(indicator(), ReportOutcome::Completed);
    const auto t = tableRows();
    EXPECT_EQ(t[0], (QStringList{QStringLiteral("指标名称"), Y13, Y12, Y11, QStringLiteral("本年累计"),
                                 QStringLiteral("去年同期累计")}));
    EXPECT_EQ(t[1].mid(4), (QStringList{"/0", "700.00"}));
    EXPECT_EQ(t[2].mid(4), (QStringList{"/0", "800.50"}));
}

TEST_F(IndicatorAnalysis, AGroupHasABlockPerItemWithItsSubtotalOfTheShownValues) {
    rows("1", {"1234.5", "1"}, {"1", "1"}, {"1", "1"});
    // 2.004 is shown as 2.00, and it is the shown figure that goes into the subtotal.
    rows("2", {"0.5", "2.004"}, {"1", "1"}, {"1", "1"});
    groupOfTwo();
    p.state.ShowSubtotal = true;
    p.state.ManagementForecast = true; // no forecast beside subtotals
    ASSERT_EQ(indicator(), ReportOutcome::Completed);
    EXPECT_EQ(rc->document.paragraph(1).text(), QStringLiteral("集团分析报告"));
    const Table& table = *rc->document.tables().first();
    // A heading row, then for each of the two items two unit rows and a subtotal: 1 + 2 * 3 = 7.
    // The columns are item, unit and three periods.
    ASSERT_EQ(table.rowCount(), 7);
    ASSERT_EQ(table.columnCount(), 5);
    const auto t = tableRows();
    EXPECT_EQ(t[0], (QStringList{QStringLiteral("指标名称"), QStringLiteral("单位名称"), Y13, Y12, Y11}));
    EXPECT_EQ(t[1], (QStringList{Sales, QStringLiteral("演示公司"), "1,234.50", "1.00", "1.00"}));
    EXPECT_EQ(t[2], (QStringList{Sales, QStringLiteral("第二公司"), "0.50", "1.00", "1.00"}));
    // Subtotals have no decimals and no thousands separator: 1234.50 + 0.50 becomes 1235.
    EXPECT_EQ(t[3], (QStringList{Sales, QStringLiteral("小计"), "1235", "2", "2"}));
    // Each unit's value enters the subtotal as shown: 1.00 + 2.00.
    EXPECT_EQ(t[6], (QStringList{Amount, QStringLiteral("小计"), "3", "2", "2"}));
    // Column 1 of a block is one merged cell.
    EXPECT_EQ(table.cell(2, 1).rowSpan, 3);
    // Table cells count from 1 and the lists in t from 0, so the subtotal in t[3] is table row 4.
    // Its first cell is covered by the merged cell that starts in row 2, and the next block starts
    // in row 5.
    EXPECT_TRUE(table.cell(4, 1).covered);
    EXPECT_EQ(table.cell(5, 1).rowSpan, 3);
}

TEST_F(IndicatorAnalysis, GroupSubtotalsOfGrowthAndCumulativeColumns) {
    rows("1", {"110", "1"}, {"100", "1"}, {"1", "1"});
    rows("2", {"30", "1"}, {"-60", "1"}, {"1", "1"});
    groupOfTwo();
    p.state.ShowSubtotal = true;
    p.state.ShowGrowth = true;
    ASSERT_EQ(indicator(), ReportOutcome::Completed);
    // The subtotal's rate is worked out from the summed amounts and summed older values. The
    // units' own rates, 10% and 150%, are neither added nor averaged.
    const auto t = tableRows();
    // Amounts 10 and 90 over the previous values 100 and -60: 100 / |40|.
    EXPECT_EQ(t[3].mid(2, 3), (QStringList{"140", "100", "250.00%"}));

    // Growth has to be off for this run, because it suppresses the cumulative columns.
    p.state.ShowGrowth = false;
    p.state.ShowAccumulated = true;
    row(T, "1", "2013", {"10.004", "1"}, QStringLiteral("累计"));
    row(T, "2", "2013", {"20", "1"}, QStringLiteral("累计"));
    row(T, "1", "2012", {"5", "1"}, QStringLiteral("累计"));
    ASSERT_EQ(indicator(), ReportOutcome::Completed);
    // This year's subtotal adds the shown 10.00 and 20.00. Last year only the first unit has a
    // row, and its 5.00 alone would pass for a group total, so the mark is shown instead.
    const auto c = tableRows();
    EXPECT_EQ(c[1].mid(5), (QStringList{"10.00", "5.00"}));
    EXPECT_EQ(c[2].mid(5), (QStringList{"20.00", "/0"}));
    // The second unit lacks last year's row: that subtotal is "/0" for every item.
    EXPECT_EQ(c[3].mid(5), (QStringList{"30", "/0"}));
    EXPECT_EQ(c[6].mid(5), (QStringList{"2", "/0"}));
}

TEST_F(IndicatorAnalysis, AValueThatPassedTheChecksButIsNoNumberFailsTheValues) {
    // A lone point passes the form check but has no numeric value, so the run fails later, while
    // the table is being built, with the message for failed values instead of the one for items
    // that are not numeric.
    rows("1", {".", "1"}, {"1", "1"}, {"1", "1"});
    EXPECT_EQ(indicator(), ReportOutcome::Stopped);
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("生成明细分析指标失败！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("指标分析"));
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Error);
}

// ---- with the budget comparison ----

TEST_F(IndicatorAnalysis, BudgetColumnsSetPeriodOneBesideItsBudget) {
    // Only two periods are set here, so two rows for the unit satisfy the data checks.
    years({"2013", "2012"});
    row(T, "1", "2013", {"150", "40"});
    row(T, "1", "2012", {"1", "1"});
    // Only period 1 is compared: 150 - 120 = 30 and 150 / 120 = 1.25. A budget of 0 is a real
    // budget, so the difference 40 - 0 is still shown; just the ratio becomes "/0".
    budget("1", {"120", "0"});
    p.state.BudgetAnalysis = true;
    p.state.ManagementForecast = true; // no forecast with budgets
    ASSERT_EQ(indicator(), ReportOutcome::Completed);
    EXPECT_EQ(tableRows(),
              (QList<QStringList>{{QStringLiteral("指标名称"), Y13, Y12, QStringLiteral("本期预算"),
                                   QStringLiteral("实际-预算"), QStringLiteral("实际/预算")},
                                  {Sales, "150.00", "1.00", "120.00", "30.00", "1.25"},
                                  {Amount, "40.00", "1.00", "0", "40.00", "/0"}}));
}

TEST_F(IndicatorAnalysis, ANegativeBudgetKeepsItsSignAndAMissingBudgetShowsMarks) {
    years({"2013", "2012"});
    row(T, "1", "2013", {"150", "40"});
    row(T, "1", "2012", {"1", "1"});
    p.state.BudgetAnalysis = true;
    p.state.ShowAccumulated = true;
    ASSERT_EQ(indicator(), ReportOutcome::Completed);
    // The cumulative pair follows the budget columns.
    EXPECT_EQ(tableRows()[0].mid(3), (QStringList{QStringLiteral("本期预算"), QStringLiteral("实际-预算"),
                                                  QStringLiteral("实际/预算"), QStringLiteral("本年累计"),
                                                  QStringLiteral("去年同期累计")}));
    // A missing budget row does not stop the report: the three budget cells show marks, and so do
    // the two cumulative cells, which have no rows either.
    EXPECT_EQ(tableRows()[1].mid(3), (QStringList{"/0", "/0", "/0", "/0", "/0"}));

    budget("1", {"-100", "40"});
    ASSERT_EQ(indicator(), ReportOutcome::Completed);
    // Unlike the growth rate, the ratio keeps the budget's sign: 150 / -100 = -1.50, and the
    // difference is 150 + 100 = 250.
    EXPECT_EQ(tableRows()[1].mid(3, 3), (QStringList{"-100.00", "250.00", "-1.50"}));

    // budget() adds a row beside the earlier one. With two rows there is no single budget to
    // compare with, so the marks return.
    budget("1", {"1", "1"}); // two budget rows are as good as none
    ASSERT_EQ(indicator(), ReportOutcome::Completed);
    EXPECT_EQ(tableRows()[1].mid(3, 3), (QStringList{"/0", "/0", "/0"}));
}

TEST_F(IndicatorAnalysis, TheFullYearBudgetIsTheYearRowOfDecemberWhateverThePeriodKind) {
    p.state.PeriodType = QStringLiteral("月");
    years({"2013", "2012"});
    // Both month fields must move to June together: the budget comparison finds its row by
    // SXMonth, so changing just one would have the report look for two different rows.
    p.state.PeriodTable[0].ZcfzMonth = p.state.PeriodTable[0].SXMonth = "6";
    p.state.PeriodTable[0].ZcfzDate = "30";
    row(T, "1", "2013", {"50", "5"}, QStringLiteral("月"), QStringLiteral("实际数"), "6", "30");
    row(T, "1", "2012", {"1", "1"}, QStringLiteral("月"));
    // A June budget of the run's own period kind, which must be ignored. If it were used, the
    // budget cell would show 999.00 instead of 200.00.
    row(T, "1", "2013", {"999", "999"}, QStringLiteral("月"), QStringLiteral("预算数"), "6", "30");
    budget("1", {"200", "10"});
    p.state.BudgetAnalysis = true;
    p.state.CompareFullYearBudget = true;
    ASSERT_EQ(indicator(), ReportOutcome::Completed);
    EXPECT_EQ(tableRows()[0][3], QStringLiteral("全年预算"));
    // 50 - 200 = -150 and 50 / 200 = 0.25: June's actual figure is set against the whole year's
    // budget without being scaled.
    EXPECT_EQ(tableRows()[1].mid(3), (QStringList{"200.00", "-150.00", "0.25"}));
    EXPECT_EQ(tableRows()[0][1], QStringLiteral("2013年6月30日"));
}

TEST_F(IndicatorAnalysis, GroupBudgetSubtotalsAddTheShownFigures) {
    years({"2013", "2012"});
    for (const QString u : {"1", "2"})
        row(T, u, "2012", {"1", "1"});
    row(T, "1", "2013", {"120", "5"});
    row(T, "2", "2013", {"40", "5"});
    budget("1", {"100", "10"});
    budget("2", {"50", "-10"});
    groupOfTwo();
    p.state.ShowSubtotal = true;
    p.state.BudgetAnalysis = true;
    ASSERT_EQ(indicator(), ReportOutcome::Completed);
    const auto t = tableRows();
    EXPECT_EQ(t[1].mid(4), (QStringList{"100.00", "20.00", "1.20"}));
    EXPECT_EQ(t[2].mid(4), (QStringList{"50.00", "-10.00", "0.80"}));
    // Budgets and differences are added, 100 + 50 = 150 and 20 - 10 = 10, but the ratio is formed
    // again from the totals: 160 / 150 = 1.07. Adding the units' ratios would give 2.00.
    EXPECT_EQ(t[3].mid(4), (QStringList{"150", "10", "1.07"}));
    // Budgets that add up to 0: no ratio.
    EXPECT_EQ(t[6].mid(4), (QStringList{"0", "10", "/0"}));
}

TEST_F(IndicatorAnalysis, AUnitWithoutItsBudgetRowMarksEverySubtotal) {
    years({"2013", "2012"});
    for (const QString u : {"1", "2"}) {
        row(T, u, "2012", {"1", "1"});
        row(T, u, "2013", {"3", "4"});
    }
    // Only the first unit gets a budget. A subtotal over part of the group would be misleading, so
    // the budget subtotals of both items show marks, while the first unit's own row keeps its
    // figures: 3 - 2 = 1 and 3 / 2 = 1.50.
    budget("1", {"2", "2"});
    groupOfTwo();
    p.state.ShowSubtotal = true;
    p.state.BudgetAnalysis = true;
    ASSERT_EQ(indicator(), ReportOutcome::Completed);
    const auto t = tableRows();
    EXPECT_EQ(t[1].mid(4), (QStringList{"2.00", "1.00", "1.50"}));
    EXPECT_EQ(t[2].mid(4), (QStringList{"/0", "/0", "/0"}));
    EXPECT_EQ(t[3].mid(4), (QStringList{"/0", "/0", "/0"}));
    EXPECT_EQ(t[6].mid(4), (QStringList{"/0", "/0", "/0"}));
}

TEST_F(IndicatorAnalysis, AMissingComparisonRowStopsTheBudgetTable) {
    years({"2013", "2012"});
    row(T, "1", "2013", {"1", "1"});
    row(T, "1", "2012", {"1", "1"});
    // Period 1's income-statement month names a month without a row.
    p.state.PeriodTable[0].SXMonth = "11";
    // The data checks still pass, because they do not find their row by SXMonth; the lookup for
    // the comparison then finds none. A missing actual row stops the run, whereas a missing budget
    // row only leaves marks.
    p.state.BudgetAnalysis = true;
    EXPECT_EQ(indicator(), ReportOutcome::Stopped);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("生成明细分析指标失败！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("指标分析"));
}

TEST_F(IndicatorAnalysis, ABudgetItemThatIsNoNumberStopsTheTable) {
    years({"2013", "2012"});
    row(T, "1", "2013", {"1", "1"});
    row(T, "1", "2012", {"1", "1"});
    // The data checks do not cover budget rows, so the comma is noticed only when the value is
    // read for the table. The message is therefore the one for failed values.
    budget("1", {"1,000", "1"});
    p.state.BudgetAnalysis = true;
    EXPECT_EQ(indicator(), ReportOutcome::Stopped);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("生成明细分析指标失败！"));
}

TEST_F(IndicatorAnalysis, AGroupOfOneIsTheChosenUnitsOwnReport) {
    rows("2", {"1", "2"}, {"3", "4"}, {"5", "6"});
    p.state.GroupCorpCount = 1;
    p.state.GroupCorps[0] = {"2", QStringLiteral("第二公司"), QStringLiteral("制造业"), {}};
    // Subtotals are asked for but not shown: a group of one takes the one-unit layout, without a
    // unit column, and its title has the chosen unit's name instead of the group's.
    p.state.ShowSubtotal = true;
    ASSERT_EQ(indicator(), ReportOutcome::Completed);
    EXPECT_EQ(rc->document.paragraph(1).text(), QStringLiteral("第二公司分析报告"));
    EXPECT_EQ(tableRows(), (QList<QStringList>{{QStringLiteral("指标名称"), Y13, Y12, Y11},
                                               {Sales, "1.00", "3.00", "5.00"},
                                               {Amount, "2.00", "4.00", "6.00"}}));
}

TEST_F(IndicatorAnalysis, AFailedCheckOpensNothing) {
    // The rows for 2012 and 2011 are missing, so the run stops in the data checks, before any
    // table reaches the document.
    row(T, "1", "2013", {"1", "1"});
    EXPECT_EQ(indicator(), ReportOutcome::Stopped);
    EXPECT_EQ(rc->document.paragraphCount(), 1);
    EXPECT_TRUE(rc->document.tables().isEmpty());
}

} // namespace
