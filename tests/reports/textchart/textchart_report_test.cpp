// The topic text-and-chart reports: for every recipe on the demonstration data the Word table's size and
// headline rows, the sheet's rows and standard column, the charts' sheet rows, kinds and period order, and
// the conclusions; the group layout; the budget cells (none, zero, normal); the income topic's break-even
// revenue; the failures and refusals.
#include "reports/charts/ChartSheets.h"
#include "reports/indicators/ReportFixture.h"

#include "office/CellValue.h"
#include "office/ChartDefinition.h"
#include "office/DocumentText.h"
#include "office/Worksheet.h"
#include "reports/run/ReportContext.h"
#include "reports/indicators/BudgetCells.h"
#include "reports/textchart/TextChartRecipes.h"
#include "reports/textchart/TextChartReport.h"

#include <gtest/gtest.h>

namespace {

// The sheet holds what a text put there reads as: the same number, or the same text ("/0").
void expectSameCell(const Worksheet& sheet, int row, int column, const QString& text) {
    // The table text goes through the same coercion as typed cell input, so a formatted figure
    // with group separators is compared as a number and not character by character.
    const CellValue expected = coerceCellText(text);
    const CellValue actual = sheet.value(row, column);
    // The kind is asserted first: a mismatch leaves this helper at once, so a text cell is not
    // read as a number. The calling test itself carries on.
    ASSERT_EQ(actual.isNumber(), expected.isNumber()) << row << "," << column << ": " << text.toStdString();
    if (expected.isNumber())
        EXPECT_EQ(actual.number, expected.number) << row << "," << column;
    else
        EXPECT_EQ(sheet.text(row, column), text) << row << "," << column;
}

// Base of the report tests. Settings and database changes go through p and f before report() is
// called; the finished document and sheet are then read from rc.
class TextChartReportTest : public DemoReportTest<> {
  protected:
    // The base SetUp has to run first, as the option is set on the state it prepares.
    void SetUp() override {
        DemoReportTest::SetUp();
        // The scratch workbook stays with the report, so its cells and charts can be read.
        p.state.ExportExcel = true;
    }

    // Runs on the fixture's own context, which keeps the resulting document and sheet. A test that
    // produces a second report therefore gives it a separate ReportContext, so the two outputs do
    // not mix.
    ReportOutcome report(TopicId topic, const TextChartChoices& choices = {}) {
        return TextChartReport(rc, topic, choices);
    }
    // Dereferences the context's sheet unchecked, so call it after a report has been run.
    const Worksheet& sheet() const { return *rc.sheet; }
    QStringList messages() const { return p.messages.texts(); }

    // Constructed before SetUp and before a test changes p.state. The tests depend on the report
    // still seeing those later settings through the context.
    ReportContext rc{p.ctx};
};

// Per topic: the Word table's first column, the sheet rows the charts draw from, whether the charts run
// oldest first, and where the sheet's 行业标准 header is.
struct RecipeCase {
    // Selects both the report to run and the recipe whose headline indicators and fixed list the
    // expectations are compared with.
    TopicId topic;
    QStringList tableNames;
    // Rows are counted as on a one-unit sheet, where indicator n is on row n + 1. The group test
    // converts them to its two-row blocks. There may be fewer charts than headline names.
    QList<int> chartRows;
    bool oldestFirst;
    bool standardHeader;
};

// googletest finds this by argument-dependent lookup and names the topic in a failure instead of
// dumping the structure's bytes.
void PrintTo(const RecipeCase& c, std::ostream* os) {
    *os << AnalysisTopics::topic(c.topic).suffix.toStdString();
}

class RecipeTest : public TextChartReportTest, public ::testing::WithParamInterface<RecipeCase> {};

// Checks one topic from end to end for a single unit. Table and sheet are compared with each other
// rather than with fixed figures, so the test is about placement, not about the calculations.
TEST_P(RecipeTest, OneUnitTableSheetChartsAndConclusions) {
    const RecipeCase c = GetParam();
    const TextChartRecipe& recipe = TextChartRecipes::of(c.topic);
    // The collected messages are printed on failure because they carry the reason a report
    // stopped.
    ASSERT_EQ(report(c.topic), ReportOutcome::Completed) << messages().join('|').toStdString();
    EXPECT_TRUE(p.messages.empty()) << messages().join('|').toStdString();

    // The table: a header and one row per headline indicator, plain names, three periods.
    const QList<QStringList> rows = tableRows(rc.document);
    // Asserted rather than expected: the loop below indexes rows by headline number and would run
    // past a shorter table.
    ASSERT_EQ(rows.size(), 1 + c.tableNames.size());
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("指标名称"), QStringLiteral("2013年12月"),
                                    QStringLiteral("2012年12月"), QStringLiteral("2011年12月")}));
    for (int w = 1; w <= c.tableNames.size(); ++w) {
        EXPECT_EQ(rows[w][0], c.tableNames[w - 1]);
        // The same text as the sheet's cell of the indicator, period 1 in column B.
        const int n = recipe.headline[w - 1];
        // Headline entries are indicator numbers counted from 1, and row 1 is the header. For
        // solvency the second headline is indicator 2, so table row 2 is compared with sheet row
        // 3.
        expectSameCell(sheet(), n + 1, 2, rows[w][1]);
        EXPECT_EQ(sheet().text(n + 1, 1), recipe.fixed[n - 1]->label(n));
    }
    // Every sheet indicator labelled in column A, nothing after them.
    EXPECT_EQ(sheet().text(2, 1), recipe.fixed.first()->label(1));
    // The last fixed indicator is on row fixedCount + 1. With solvency's six indicators that is
    // row 7, and row 8 must be empty because no self-defined indicators are set up here.
    EXPECT_EQ(sheet().text(recipe.fixedCount() + 1, 1), recipe.fixed.last()->label(recipe.fixedCount()));
    EXPECT_TRUE(sheet().text(recipe.fixedCount() + 2, 1).isEmpty());
    // Column 5 follows the label and three periods. A topic without standards on its sheet must
    // leave the header cell empty, not merely the cells below it.
    EXPECT_EQ(sheet().text(1, 5), c.standardHeader ? QStringLiteral("行业标准") : QString());

    // The charts: their source rows, their periods in the report's order.
    const QList<Worksheet::ChartSheet>& charts = sheet().chartSheets();
    ASSERT_EQ(charts.size(), c.chartRows.size());
    for (int i = 0; i < charts.size(); ++i) {
        const ChartDefinition& chart = charts[i].chart;
        ASSERT_EQ(chart.series.size(), 1);
        // The points are read back from the sheet row, starting at column 2 for three periods.
        // With oldestFirst the series runs against the column order, since the sheet keeps the
        // newest period in column B.
        chartsheets::expectPointsOfRow(chart.series[0], sheet(), c.chartRows[i], 2, 3, c.oldestFirst);
        EXPECT_EQ(chart.categories.first(),
                  c.oldestFirst ? QStringLiteral("2011年12月") : QStringLiteral("2013年12月"));
        // With no kinds chosen, the first chart is a line with markers and a following one is
        // clustered columns. A topic with a single chart thus gets the line.
        EXPECT_EQ(chart.type, i == 0 ? ChartType::LineMarkers : ChartType::ColumnClustered);
    }
    // The conclusions follow the charts.
    const QString text = documentPlainText(rc.document);
    // Pictures appear in the plain text as marks beginning with this bracket, so cutting at the
    // last mark leaves what comes after the final chart. A Chinese comma there is enough, as the
    // wording differs by topic.
    const QString afterCharts = text.mid(text.lastIndexOf(QStringLiteral("[图片")));
    EXPECT_TRUE(afterCharts.contains(QStringLiteral("，"))) << text.toStdString();
}

TEST_P(RecipeTest, GroupTableSheetAndCharts) {
    const RecipeCase c = GetParam();
    const TextChartRecipe& recipe = TextChartRecipes::of(c.topic);
    // The group has to be set before the report runs, because it decides the unit column and the
    // block layout.
    f.testGroup();
    ASSERT_EQ(report(c.topic), ReportOutcome::Completed) << messages().join('|').toStdString();

    // A block of two rows per headline indicator, the unit names in column 2.
    const QList<QStringList> rows = tableRows(rc.document);
    ASSERT_EQ(rows.size(), 1 + 2 * c.tableNames.size());
    EXPECT_EQ(rows[0].mid(0, 3), (QStringList{QStringLiteral("指标名称"), QStringLiteral("单位名称"),
                                              QStringLiteral("2013年12月")}));
    for (int w = 1; w <= c.tableNames.size(); ++w)
        for (int u = 1; u <= 2; ++u) {
            // Row 0 is the header and each indicator takes two rows: the second indicator's second
            // unit is (2 - 1) * 2 + 2 = 4.
            const QStringList& row = rows[(w - 1) * 2 + u];
            EXPECT_EQ(row[0], c.tableNames[w - 1]);
            EXPECT_EQ(row[1], u == 1 ? QStringLiteral("演示公司") : QStringLiteral("第二公司"));
            // The sheet uses the same block arithmetic but with the recipe's indicator number, not
            // the headline position. For profit, indicator 5 and unit 2 give 1 + 4 * 2 + 2 = 11.
            // Period 1 is in column 3, after the unit names.
            expectSameCell(sheet(), 1 + (recipe.headline[w - 1] - 1) * 2 + u, 3, row[2]);
        }
    // Every sheet block labelled on both rows, with the unit's name.
    const int last = 1 + recipe.fixedCount() * 2;
    // This is the second unit's row of the last block, for example 1 + 6 * 2 = 13 for solvency.
    // The label is repeated there, not left to the block's first row.
    EXPECT_EQ(sheet().text(last, 1), recipe.fixed.last()->label(recipe.fixedCount()));
    EXPECT_EQ(sheet().text(last, 2), QStringLiteral("第二公司"));
    EXPECT_TRUE(sheet().text(last + 1, 1).isEmpty());
    // One column further right than for a single unit, because of the unit name column.
    EXPECT_EQ(sheet().text(1, 6), c.standardHeader ? QStringLiteral("行业标准") : QString());

    // The charts draw the headline blocks, one series per unit.
    const QList<Worksheet::ChartSheet>& charts = sheet().chartSheets();
    ASSERT_EQ(charts.size(), c.chartRows.size());
    for (int i = 0; i < charts.size(); ++i) {
        const ChartDefinition& chart = charts[i].chart;
        ASSERT_EQ(chart.series.size(), 2);
        EXPECT_EQ(chart.series[0].name, QStringLiteral("演示公司"));
        // A one-unit row r belongs to indicator r - 1, whose block starts at 2r - 2. Row 3
        // therefore becomes rows 4 and 5, one for each unit's series.
        chartsheets::expectPointsOfRow(chart.series[0], sheet(), 2 * c.chartRows[i] - 2, 3, 3, c.oldestFirst);
        chartsheets::expectPointsOfRow(chart.series[1], sheet(), 2 * c.chartRows[i] - 1, 3, 3, c.oldestFirst);
        EXPECT_EQ(chart.categories.first(),
                  c.oldestFirst ? QStringLiteral("2011年12月") : QStringLiteral("2013年12月"));
    }
    const QString text = documentPlainText(rc.document);
    EXPECT_TRUE(text.mid(text.lastIndexOf(QStringLiteral("[图片"))).contains(QStringLiteral("第二公司")))
        << text.toStdString();
}

// Expectations for the eleven topics, shared by the one-unit and group tests. Period order and
// standard header are independent: income runs newest first yet has the header, while profit and
// cost run newest first without it.
std::vector<RecipeCase> recipeCases() {
    return {
        {TopicId::Profit, {QStringLiteral("利润总额")}, {6}, false, false},
        {TopicId::Profitability,
         {QStringLiteral("营业净利率"), QStringLiteral("总资产净利率")},
         {2, 6},
         true,
         true},
        {TopicId::Solvency, {QStringLiteral("资产负债率"), QStringLiteral("流动比率")}, {2, 3}, true, true},
        {TopicId::Operations,
         {QStringLiteral("总资产周转天数"), QStringLiteral("存货周转天数"),
          QStringLiteral("应收账款周转天数")},
         {15, 17},
         true,
         true},
        {TopicId::AssetStructure, {QStringLiteral("流动资产占总资产比例")}, {2}, true, true},
        {TopicId::CapitalStructure, {QStringLiteral("产权比例")}, {2}, true, true},
        {TopicId::Income, {QStringLiteral("营业收入")}, {2}, false, true},
        {TopicId::CostExpense,
         {QStringLiteral("成本费用"), QStringLiteral("营业费用"), QStringLiteral("管理费用")},
         {5, 6},
         false,
         false},
        {TopicId::CashFlow,
         {QStringLiteral("净现金流量"), QStringLiteral("经营活动现金净流量"),
          QStringLiteral("投资活动现金净流量"), QStringLiteral("筹资活动现金净流量"),
          QStringLiteral("现金流动负债保障系数")},
         {2, 16},
         true,
         true},
        {TopicId::Risk, {QStringLiteral("盈亏平衡点营业收入")}, {2}, true, true},
        {TopicId::Growth,
         {QStringLiteral("市场规模增长率"), QStringLiteral("总资产规模增长率"),
          QStringLiteral("资本规模增长率")},
         {4},
         true,
         true},
    };
}

INSTANTIATE_TEST_SUITE_P(EveryTopic, RecipeTest, ::testing::ValuesIn(recipeCases()),
                         [](const ::testing::TestParamInfo<RecipeCase>& info) {
                             // googletest needs distinct names within a suite, so two topics must
                             // not share a suffix.
                             return AnalysisTopics::topic(info.param.topic).suffix.toStdString();
                         });

// Pins the number of fixed indicators per topic. Self-defined indicators are numbered and placed
// after them, so a changed count moves those rows and the block positions the other tests rely on.
TEST(TextChartRecipesTest, SheetIndicatorsOfTheTopics) {
    // Counts are matched by position, so reordering the recipes breaks this test even if no recipe
    // changes.
    const int expected[] = {6, 13, 6, 19, 8, 13, 5, 6, 22, 4, 4};
    // Guards the loop below, which indexes eleven recipes.
    ASSERT_EQ(TextChartRecipes::all().size(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(TextChartRecipes::all()[i].fixedCount(), expected[i]) << i;
    EXPECT_EQ(TextChartRecipes::of(TopicId::Solvency).fixed.last()->name, QStringLiteral("财务杠杆系数"));
    EXPECT_EQ(TextChartRecipes::of(TopicId::Income).fixed.last()->name, QStringLiteral("盈亏平衡点营业收入"));
    EXPECT_EQ(TextChartRecipes::of(TopicId::Income).fixed.last()->tradeColumn,
              QStringLiteral("盈亏平衡点营业收入"));
}

TEST_F(TextChartReportTest, GroupTableHasABlockPerHeadlineIndicatorWithTheUnitsNames) {
    // Unlike the plain test group, this set-up leads to a standard column and a self-defined
    // indicator, both of which are checked below.
    f.goldenTestGroup({QStringLiteral("偿债分析")});
    ASSERT_EQ(report(TopicId::Solvency), ReportOutcome::Completed) << messages().join('|').toStdString();
    const QList<QStringList> rows = tableRows(rc.document);
    ASSERT_EQ(rows.size(), 5);
    // Name, unit, three periods and the standard make six columns.
    EXPECT_EQ(rows[0].size(), 6);
    EXPECT_EQ(rows[0][1], QStringLiteral("单位名称"));
    EXPECT_EQ(rows[0][5], QStringLiteral("行业标准"));
    EXPECT_EQ(rows[1].mid(0, 2), (QStringList{QStringLiteral("资产负债率"), QStringLiteral("演示公司")}));
    EXPECT_EQ(rows[2].mid(0, 2), (QStringList{QStringLiteral("资产负债率"), QStringLiteral("第二公司")}));
    EXPECT_EQ(rows[3].mid(0, 2), (QStringList{QStringLiteral("流动比率"), QStringLiteral("演示公司")}));
    expectSameCell(sheet(), 5, 3, rows[4][2]); // unit 2's 流动比率 of period 1
    // Sheet: six blocks of two rows, the self-defined block after them with the unit names, no standard.
    EXPECT_EQ(sheet().text(13, 1), QStringLiteral("6、财务杠杆系数"));
    // The self-defined indicator continues the numbering as block 7, on rows 1 + 6 * 2 + 1 = 14
    // and 15.
    EXPECT_EQ(sheet().text(14, 1), QStringLiteral("7、货币资金比"));
    EXPECT_EQ(sheet().text(15, 2), QStringLiteral("第二公司"));
    EXPECT_EQ(sheet().text(1, 6), QStringLiteral("行业标准"));
    // Row 13 is the last fixed indicator and carries a standard; row 14, one below, is the
    // self-defined one and must not.
    EXPECT_FALSE(sheet().text(13, 6).isEmpty());
    EXPECT_TRUE(sheet().text(14, 6).isEmpty());
    // Two charts, one series per unit, the 行业标准 column taken in.
    const QList<Worksheet::ChartSheet>& charts = sheet().chartSheets();
    ASSERT_EQ(charts.size(), 2);
    EXPECT_EQ(charts[1].chart.series.size(), 2);
    chartsheets::expectPointsOfRow(charts[1].chart.series[1], sheet(), 5, 3, 3, true);
    // The standard is the last category even though the periods run oldest first, so reversing the
    // periods must not move it to the front.
    EXPECT_EQ(charts[1].chart.categories.last(), QStringLiteral("行业标准"));
    // Conclusions unit by unit, then the group's ranking.
    const QString text = documentPlainText(rc.document);
    EXPECT_TRUE(text.contains(QStringLiteral("第二公司：资产负债率"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("集团偿债能力比较分析")));
}

TEST_F(TextChartReportTest, GroupConclusionsByIndexWhenAsked) {
    f.testGroup();
    // The conclusions are then ordered by indicator, and each sentence has to name its unit
    // together with the indicator instead of standing under a unit heading.
    p.state.ShowByIndex = true;
    ASSERT_EQ(report(TopicId::AssetStructure), ReportOutcome::Completed);
    const QString text = documentPlainText(rc.document);
    EXPECT_TRUE(text.contains(QStringLiteral("第二公司的流动资产占总资产比例"))) << text.toStdString();
}

TEST_F(TextChartReportTest, OneChosenUnitIsReportedLikeTheLoggedInUnit) {
    f.testGroup();
    // Replaces the two-unit group with a single unit other than the logged-in one. A selection of
    // one must use the plain layout but take its name and data from the chosen unit.
    f.group({{"2", QStringLiteral("第二公司"), QStringLiteral("建筑业"), {}}});
    ASSERT_EQ(report(TopicId::Growth), ReportOutcome::Completed);
    EXPECT_TRUE(documentPlainText(rc.document).startsWith(QStringLiteral("第二公司分析报告")));
    // A header and three headline indicators; a group layout would have given two rows for each.
    EXPECT_EQ(tableRows(rc.document).size(), 4);
    // Growth has no value for the oldest period.
    EXPECT_EQ(tableRows(rc.document)[1][3], QStringLiteral("/0"));
}

TEST_F(TextChartReportTest, ChosenKindsAndTheGroupPieOfTheProfitTopic) {
    TextChartChoices choices;
    choices.kinds.first = QStringLiteral("柱形图");
    choices.kinds.second = QStringLiteral("条形图");
    ASSERT_EQ(report(TopicId::Solvency, choices), ReportOutcome::Completed);
    ASSERT_EQ(sheet().chartSheets().size(), 2);
    EXPECT_EQ(sheet().chartSheets()[0].chart.type, ChartType::ColumnClustered);
    EXPECT_EQ(sheet().chartSheets()[1].chart.type, ChartType::BarClustered);

    f.testGroup();
    choices.kinds.first = QStringLiteral("饼图");
    // A fresh context, since rc already holds the solvency report's document and charts.
    ReportContext group(p.ctx);
    // A pie for a group is not a failure: the report completes, with one message and the default
    // bar chart in its place.
    ASSERT_EQ(TextChartReport(group, TopicId::Profit, choices), ReportOutcome::Completed);
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("集团分析不应选择饼图，请选择其它图形，默认为条形图。"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("集团分析不能选择饼图"));
    EXPECT_EQ(group.sheet->chartSheets().first().chart.type, ChartType::BarClustered);
}

TEST_F(TextChartReportTest, LayoutChoicesReachTheDocument) {
    const TextChartChoices choices =
        TextChartChoices::fromTexts(QStringLiteral("2倍行距"), QStringLiteral("楷体"),
                                    QStringLiteral("折线图"), QStringLiteral("柱形图"));
    ASSERT_EQ(report(TopicId::Risk, choices), ReportOutcome::Completed);
    // The chosen font text is translated to the name of the installed typeface, so the document
    // does not contain the text as picked. The paragraph index counts from 0.
    EXPECT_EQ(rc.document.paragraph(1).uniformFormat().fontName, QStringLiteral("楷体_GB2312"));
    EXPECT_EQ(rc.document.paragraph(1).format().lineSpacing, LineSpacing::Double);
    // The conclusions are written in the chosen font too.
    const Paragraph& conclusions = rc.document.paragraph(rc.document.paragraphCount() - 1);
    EXPECT_FALSE(conclusions.text().isEmpty());
    EXPECT_EQ(conclusions.uniformFormat().fontName, QStringLiteral("楷体_GB2312"));
}

TEST_F(TextChartReportTest, StandardsOnTheSheetFollowTheRecipe) {
    // Without this the standards stored below would not be compared and the table would lack its
    // fifth column.
    p.state.RefTradeIndex = true;
    f.standard(QStringLiteral("制造业"), QStringLiteral("利润总额"), 5000);
    f.standard(QStringLiteral("制造业"), QStringLiteral("现金流动负债保障系数"), 0.25);
    f.standard(QStringLiteral("制造业"), QStringLiteral("现金利息保障系数"), 3);
    f.standard(QStringLiteral("制造业"), QStringLiteral("净现金流量"), 0);

    // Profit: the standard stands in the table as stored, nowhere on the sheet.
    ASSERT_EQ(report(TopicId::Profit), ReportOutcome::Completed) << messages().join('|').toStdString();
    // Shown without separators or decimals, which tells a standard kept as stored from a formatted
    // figure.
    EXPECT_EQ(tableRows(rc.document)[1][4], QStringLiteral("5000"));
    EXPECT_TRUE(sheet().text(1, 5).isEmpty());
    // Row 6 is 利润总额 itself, indicator 5, so the standard set for it above is shown to stay off the
    // sheet.
    EXPECT_TRUE(sheet().text(6, 5).isEmpty());

    // Cash flow: amounts as stored in the table; on the sheet only the indicators 11 to 22.
    ReportContext cash(p.ctx);
    ASSERT_EQ(TextChartReport(cash, TopicId::CashFlow), ReportOutcome::Completed);
    const QList<QStringList> rows = tableRows(cash.document);
    // A standard of zero is a real value and is shown as such, not as missing.
    EXPECT_EQ(rows[1][4], QStringLiteral("0"));
    EXPECT_EQ(rows[5][4], QStringLiteral("0.25"));
    // Row 11 is indicator 10, just before the range with standards; row 23 is indicator 22, its
    // end.
    EXPECT_TRUE(cash.sheet->text(11, 5).isEmpty());
    EXPECT_EQ(cash.sheet->value(23, 5).number, 3.0);
}

TEST_F(TextChartReportTest, DayStandardsAreRescaledToThePeriod) {
    p.state.RefTradeIndex = true;
    p.state.PeriodDays = 7;
    f.standard(QStringLiteral("制造业"), QStringLiteral("总资产周转天数"), 96);
    f.standard(QStringLiteral("制造业"), QStringLiteral("总资产周转率"), 3);
    ASSERT_EQ(report(TopicId::Operations), ReportOutcome::Completed);
    // The stored 96 becomes 2.00 for the chosen period. A converted standard is shown with two
    // decimals, unlike one passed on as stored.
    EXPECT_EQ(tableRows(rc.document)[1][4], QStringLiteral("2.00"));
    EXPECT_EQ(sheet().value(3, 5).number, 2.0);
    // The turnover rate on row 2 is a ratio, not a number of days, so its 3 must come through
    // unchanged.
    EXPECT_EQ(sheet().value(2, 5).number, 3.0);
}

TEST_F(TextChartReportTest, BudgetCellsOfTheDemonstrationBudget) {
    ASSERT_EQ(report(TopicId::Income), ReportOutcome::Completed);
    // One unit, three periods, no options: the cells are D, E and F of the 营业收入 row (row 2).
    const int column = budgetCellColumn(p.state, false);
    EXPECT_EQ(column, 5);
    // The three cells are the budget, actual less budget, and actual divided by budget. Here the
    // difference is -36739999.73 and the ratio about 0.952.
    EXPECT_EQ(sheet().value(2, 5).number, 768000000.02);
    EXPECT_NEAR(sheet().value(2, 6).number, 731260000.29 - 768000000.02, 1e-6);
    EXPECT_NEAR(sheet().value(2, 7).number, 731260000.29 / 768000000.02, 1e-12);
    EXPECT_TRUE(sheet().text(3, 5).isEmpty()) << "only the budget rows carry them";
}

TEST_F(TextChartReportTest, BudgetCellsWithoutBudgetAndWithAZeroBudget) {
    // The cost topic's rows 1, 2, 4 and 5 carry the cells; with the standards compared they move one right.
    p.state.RefTradeIndex = true;
    // A zero budget row remains in the table, which is a different case from having no budget row,
    // tested further down.
    p.db.exec(QStringLiteral("UPDATE 利润表 SET 管理费用 = 0 WHERE ysorsj = '预算数'"));
    ASSERT_EQ(report(TopicId::CostExpense), ReportOutcome::Completed) << messages().join('|').toStdString();
    const int c = budgetCellColumn(p.state, false);
    ASSERT_EQ(c, 6);
    EXPECT_EQ(sheet().text(6, c), QStringLiteral("0"));
    // Only the ratio is undefined with a zero budget; the budget itself reads 0 and the difference
    // equals the actual figure.
    EXPECT_EQ(sheet().text(6, c + 2), QStringLiteral("/0"));
    EXPECT_EQ(sheet().value(6, c + 1).number, sheet().value(6, 2).number) << "actual less a budget of 0";
    EXPECT_TRUE(sheet().value(2, c).isNumber());
    EXPECT_TRUE(sheet().text(4, c).isEmpty()) << "营业外支出 has none";

    // With the budget rows gone, all three cells must be the invalid mark, so that a missing
    // budget cannot be taken for a budget of nothing.
    p.db.exec(QStringLiteral("DELETE FROM 利润表 WHERE ysorsj = '预算数'"));
    ReportContext none(p.ctx);
    ASSERT_EQ(TextChartReport(none, TopicId::CostExpense), ReportOutcome::Completed);
    for (int row : {2, 3, 5, 6})
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(none.sheet->text(row, c + k), QStringLiteral("/0")) << row;
}

TEST_F(TextChartReportTest, GroupBudgetCellsStandOnEachUnitsRow) {
    f.testGroup();
    p.db.exec(QStringLiteral("DELETE FROM 利润表 WHERE corp_id = 2 AND ysorsj = '预算数'"));
    p.state.ShowGrowth = true; // the budget cells keep the place of the growth columns: 3P + 1
    ASSERT_EQ(report(TopicId::Profit), ReportOutcome::Completed);
    const int c = budgetCellColumn(p.state, true);
    // With P = 3 periods, 3 * 3 + 1 = 10. Without the growth option a group's cells would start at
    // column 6, which is why that column is checked to be empty below.
    EXPECT_EQ(c, 10);
    // 利润总额 is indicator 5: rows 10 and 11; the second unit has no budget.
    EXPECT_TRUE(sheet().value(10, c).isNumber());
    // One unit's missing budget must not affect the other unit's row in the same block.
    EXPECT_EQ(sheet().text(11, c), QStringLiteral("/0"));
    EXPECT_TRUE(sheet().text(10, 6).isEmpty());
}

TEST_F(TextChartReportTest, GroupCostBudgetCellsBesideFourBlocks) {
    f.testGroup();
    ASSERT_EQ(report(TopicId::CostExpense), ReportOutcome::Completed);
    const int c = budgetCellColumn(p.state, true);
    // Label, unit name and three periods fill columns 1 to 5.
    EXPECT_EQ(c, 6);
    // Blocks 1, 2, 4 and 5 (成本费用, 营业成本, 营业费用, 管理费用) of both units; not 营业外支出 nor
    // 财务费用.
    for (int block : {1, 2, 4, 5})
        for (int u = 1; u <= 2; ++u)
            EXPECT_TRUE(sheet().value(1 + (block - 1) * 2 + u, c).isNumber()) << block << "/" << u;
    for (int block : {3, 6})
        EXPECT_TRUE(sheet().text(1 + (block - 1) * 2 + 1, c).isEmpty()) << block;
    // Actual less budget: period 1's figure of the unit minus its budget.
    const double actual = sheet().value(4, 3).number;
    // Row 4 is block 2 (营业成本) of the first unit. The tolerance of half a cent allows for sheet
    // figures being rounded to two decimals.
    EXPECT_NEAR(sheet().value(4, c + 1).number, actual - sheet().value(4, c).number, 0.005);
}

TEST_F(TextChartReportTest, BudgetSentenceWithBudgetAnalysis) {
    // Adds the budget sentence to the conclusions; the budget cells on the sheet do not need this
    // option, as the other budget tests show.
    p.state.BudgetAnalysis = true;
    ASSERT_EQ(report(TopicId::Profit), ReportOutcome::Completed);
    EXPECT_TRUE(documentPlainText(rc.document).contains(QStringLiteral("本期预算数为")));
}

TEST_F(TextChartReportTest, IncomeBreakEvenWithoutAMarginIsInvalid) {
    // Revenue below the cost of sales in the newest period: no break-even revenue.
    p.db.exec(
        QStringLiteral("UPDATE 利润表 SET \"减：营业成本\" = \"一、营业收入\" + 10000 WHERE sy_year = '2013' "
                       "AND ysorsj = '实际数'"));
    // An undefined break-even value marks one cell and must not stop the report.
    ASSERT_EQ(report(TopicId::Income), ReportOutcome::Completed) << messages().join('|').toStdString();
    EXPECT_EQ(sheet().text(6, 1), QStringLiteral("5、盈亏平衡点营业收入"));
    EXPECT_EQ(sheet().text(6, 2), QStringLiteral("/0"));
    // The update touched 2013 alone, so the period before it still has a valid figure.
    EXPECT_TRUE(sheet().value(6, 3).isNumber());
}

TEST_F(TextChartReportTest, CashInterestCoverageWithoutCashIsInvalid) {
    p.db.exec(QStringLiteral("UPDATE 资产负债表 SET 货币资金 = 0 WHERE zcfz_year = '2013'"));
    ASSERT_EQ(report(TopicId::CashFlow), ReportOutcome::Completed);
    EXPECT_EQ(sheet().text(23, 1), QStringLiteral("22、现金利息保障系数"));
    // Period 1 stands in column B again after the charts.
    EXPECT_EQ(sheet().text(23, 2), QStringLiteral("/0"));
    // Column 3 is 2012, whose cash was left as it was.
    EXPECT_TRUE(sheet().value(23, 3).isNumber());
}

TEST_F(TextChartReportTest, CashFlowTopicRefusedWithoutCashFlowStatements) {
    p.db.exec(QStringLiteral("DELETE FROM 现金流量表"));
    // This topic cannot do without the statements, so it stops with its own message before a table
    // is written.
    EXPECT_EQ(report(TopicId::CashFlow), ReportOutcome::Stopped);
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text,
              QStringLiteral("根据设定的分析时间，没有找到相应的现金流量表数据，无法进行现金流量分析！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("现金流量分析"));
    EXPECT_TRUE(rc.document.tables().isEmpty());
}

TEST_F(TextChartReportTest, SelfDefinedCashFlowIndexWithoutCashFlowStatementsIsInvalid) {
    p.db.exec(QStringLiteral("DELETE FROM 现金流量表"));
    // The arguments are the name, the topic, and two pairs of statement and item. The first pair
    // refers to the statement just emptied.
    f.selfDef(QStringLiteral("现金比"), QStringLiteral("资本结构分析"), QStringLiteral("现金流量表"),
              QStringLiteral("现金及现金等价物净增加额"), QStringLiteral("资产负债表"),
              QStringLiteral("资产总计"));
    // Capital structure does not itself require cash flow statements, so their absence spoils this
    // one indicator and the report goes on.
    ASSERT_EQ(report(TopicId::CapitalStructure), ReportOutcome::Completed);
    // Thirteen fixed indicators come first, which makes this number 14 on row 15.
    EXPECT_EQ(sheet().text(15, 1), QStringLiteral("14、现金比"));
    for (int column = 2; column <= 4; ++column)
        EXPECT_EQ(sheet().text(15, column), QStringLiteral("/0"));
}

TEST_F(TextChartReportTest, IndustryWithoutStandardsRowEndsWithTheSheetMessage) {
    p.state.RefTradeIndex = true;
    p.db.exec(QStringLiteral("DELETE FROM tradeindex WHERE trade = '制造业' AND isdefault = 0"));
    // With standards compared, the industry's own row is required; without it the report stops
    // instead of leaving the standard cells empty.
    EXPECT_EQ(report(TopicId::Solvency), ReportOutcome::Stopped);
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("辅助excel表格操作失败！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("图文偿债分析"));
}

TEST_F(TextChartReportTest, MissingStatementStopsAtTheDataCheck) {
    // A gap in the middle period is enough to stop, even for the profit topic and with the newest
    // period complete.
    p.db.exec(QStringLiteral("DELETE FROM 资产负债表 WHERE zcfz_year = '2012'"));
    EXPECT_EQ(report(TopicId::Profit), ReportOutcome::Stopped);
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().title, QStringLiteral("检索数据"));
    EXPECT_TRUE(rc.document.tables().isEmpty());
}

TEST_F(TextChartReportTest, SheetIsDiscardedUnlessExported) {
    // Undoes the setting made in SetUp, which the other tests need in order to read the sheet.
    p.state.ExportExcel = false;
    ASSERT_EQ(report(TopicId::Risk), ReportOutcome::Completed);
    EXPECT_FALSE(rc.deliverSheet);
    // The sheet object still exists and can be read, but the cell that would hold the first
    // indicator's label has been emptied.
    EXPECT_TRUE(sheet().text(2, 1).isEmpty());
}

} // namespace
