// The combined text-and-chart report on the demonstration data: the order of its sections, the opening, the
// section tables with their growth, standard and budget columns, the values that let the run go on and the
// failure that stops it, the self-chosen topics, and the golden files of the whole report.
#include "CombinedFixture.h"
#include "numbers/NumberFormat.h"
#include "reports/textchart/CombinedOpening.h"
#include "reports/textchart/CombinedSection.h"
#include "reports/textchart/SectionTable.h"
#include "support/GoldenFile.h"

namespace {

// Runs the combined report on the demonstration data and checks the outcome, the messages shown
// and the document left in the ReportContext. Cases that run it first change the database, the run
// state or the layout choices, since these must be in place before run. The period line, the
// column layout and the growth cells are checked directly, without a run, and the golden cases
// compare the report's whole text. The function here builds the headings such a run should give,
// in the order of the topic catalogue, with or without the cash-flow topic.
QStringList allTopicTexts(bool withCashFlow) {
    QStringList texts;
    for (const AnalysisTopic& t : AnalysisTopics::all())
        if (withCashFlow || t.id != TopicId::CashFlow) texts << t.text;
    return texts;
}

TEST_F(CombinedFixture, EverySectionInTopicOrderOneTablePerSection) {
    ReportContext rc(p.ctx);
    ASSERT_EQ(run(rc), ReportOutcome::Completed);
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    EXPECT_EQ(topicHeadings(rc.document), allTopicTexts(true));
    // One table for each of the eleven topics; leaving out the cash-flow section brings the count
    // to ten in the next test.
    EXPECT_EQ(rc.document.tables().size(), 11);
    // Paragraphs count from 1, so this is the title line, and the file title must repeat it
    // exactly.
    EXPECT_EQ(rc.document.paragraph(1).text(), "演示公司财务分析报告");
    EXPECT_EQ(rc.fileTitle, "演示公司财务分析报告");
    // The page number closes the report; the sections' sheets are never delivered.
    EXPECT_TRUE(rc.document.headerPageNumber().has_value());
    EXPECT_FALSE(rc.deliverSheet);
}

TEST_F(CombinedFixture, WithoutCashFlowStatementsTheCashFlowSectionIsLeftOut) {
    // Deletes the statements of every period, so no cash-flow data remains for the section to
    // show.
    p.db.exec("DELETE FROM 现金流量表");
    ReportContext rc(p.ctx);
    ASSERT_EQ(run(rc), ReportOutcome::Completed);
    EXPECT_EQ(topicHeadings(rc.document), allTopicTexts(false));
    EXPECT_EQ(rc.document.tables().size(), 10);
}

TEST_F(CombinedFixture, AMissingIncomeStatementStopsTheRunWithTheCheckMessageOnly) {
    // One missing year of the three is enough to stop the run, although the other two still have
    // their statements.
    p.db.exec("DELETE FROM 利润表 WHERE sy_year = '2012'");
    ReportContext rc(p.ctx);
    EXPECT_EQ(run(rc), ReportOutcome::Stopped);
    // An assertion that ends the test, because last() below needs a message to read.
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().title, "检索数据");
    // No table and no topic heading: the check stops the run before the first section is written.
    EXPECT_TRUE(rc.document.tables().isEmpty());
    EXPECT_TRUE(topicHeadings(rc.document).isEmpty());
}

TEST_F(CombinedFixture, AGroupIsTitledAsTheGroupAndListsItsUnitsBeforeTheFirstHeading) {
    // Adds the second unit and must come before the run, which takes the group from the prepared
    // state.
    testGroup();
    ReportContext rc(p.ctx);
    ASSERT_EQ(run(rc), ReportOutcome::Completed);
    QStringList head;
    // Paragraphs 1 to 6 are the title, the period line, a blank line, the two unit names and the
    // first topic heading, so this also fixes that nothing else stands between them.
    for (int i = 1; i <= 6; ++i)
        head << rc.document.paragraph(i).text();
    EXPECT_EQ(head,
              (QStringList{"集团财务分析报告", "（2013年度）", "", "演示公司", "第二公司", "利润分析"}));
    const Table* profit = sectionTable(rc.document, "利润分析");
    ASSERT_NE(profit, nullptr);
    // A header row plus two indicators for two units each: 1 + 2 * 2 = 5.
    EXPECT_EQ(profit->rowCount(), 5);
    // tableCells counts rows from 0 while text() counts rows and columns from 1, so [0] here is
    // row 1 there.
    EXPECT_EQ(tableCells(*profit)[0],
              (QStringList{"指标名称", "单位名称", "2013年12月", "2012年12月", "2011年12月"}));
    EXPECT_EQ(profit->text(2, 1), "利润总额");
    // Rows are grouped by indicator, then by unit: row 2 is the first indicator for the first
    // unit, row 3 the same indicator for the second unit, and row 4 starts the next indicator.
    EXPECT_EQ(profit->text(3, 2), "第二公司");
    EXPECT_EQ(profit->text(4, 1), "净利润");
    EXPECT_EQ(profit->text(4, 2), "演示公司");
}

// A period kind, the month of the newest balance-sheet period and the line expected for them, held
// as UTF-8 text that the test converts to QString.
struct PeriodLineCase {
    const char* kind;
    const char* month;
    const char* line;
};
// GoogleTest picks this up to describe the parameter in failures; otherwise it would print the raw
// bytes of the struct.
void PrintTo(const PeriodLineCase& c, std::ostream* os) {
    *os << c.kind << ' ' << c.month;
}

class PeriodLineTest : public ::testing::TestWithParam<PeriodLineCase> {};

TEST_P(PeriodLineTest, NamesYearsHalfYearsAndQuarters) {
    RunState state;
    // A fresh RunState with just the first period filled in is enough, as the line is built from
    // the state alone.
    state.PeriodType = QString::fromUtf8(GetParam().kind);
    state.PeriodTable[0].ZcfzYear = "2013";
    state.PeriodTable[0].ZcfzMonth = QString::fromUtf8(GetParam().month);
    // The income-statement keys never name the period.
    state.PeriodTable[0].SXYear = "2099";
    state.PeriodTable[0].SXMonth = "1";
    EXPECT_EQ(combinedPeriodLine(state), QString::fromUtf8(GetParam().line));
}

// A kind names its own period where the month closes one: a half-year at 6 or 12, a quarter at 3,
// 6, 9 or 12, a year at 12. Other months, such as 9 for a half-year or 5 for a quarter, and the
// remaining kinds fall back to year and month. Tests are named by index because GoogleTest names
// may hold just ASCII letters, digits and underscores, which the Chinese kinds do not.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PeriodLineTest,
    ::testing::Values(
        PeriodLineCase{"年", "12", "（2013年度）"}, PeriodLineCase{"年", "6", "（2013年6月）"},
        PeriodLineCase{"半年", "6", "（2013年上半年）"}, PeriodLineCase{"半年", "12", "（2013年下半年）"},
        PeriodLineCase{"半年", "9", "（2013年9月）"}, PeriodLineCase{"季度", "3", "（2013年第一季度）"},
        PeriodLineCase{"季度", "6", "（2013年第二季度）"}, PeriodLineCase{"季度", "9", "（2013年第三季度）"},
        PeriodLineCase{"季度", "12", "（2013年第四季度）"}, PeriodLineCase{"季度", "5", "（2013年5月）"},
        PeriodLineCase{"月", "12", "（2013年12月）"}, PeriodLineCase{"周", "3", "（2013年3月）"},
        PeriodLineCase{"日", "6", "（2013年6月）"}, PeriodLineCase{"累计", "12", "（2013年12月）"}),
    [](const ::testing::TestParamInfo<PeriodLineCase>& info) { return "case" + std::to_string(info.index); });

// A set of table options with the column count and the 1-based positions they should give. A
// position of 0 marks a column that is switched off and is not compared.
struct TableShapeCase {
    const char* name;
    bool group;
    int periods;
    bool growth;
    bool standard;
    bool budget;
    int columns;
    int standardColumn;
    int budgetColumn;
};
void PrintTo(const TableShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class TableShapeTest : public ::testing::TestWithParam<TableShapeCase> {};

TEST_P(TableShapeTest, ColumnsFollowTheOptions) {
    const TableShapeCase c = GetParam();
    SectionTableLayout tl;
    tl.group = c.group;
    // A group case uses two units, yet its column count does not grow with them: units add rows,
    // and a group adds a single unit-name column.
    tl.units = c.group ? 2 : 1;
    tl.periods = c.periods;
    tl.growth = c.growth;
    tl.standard = c.standard;
    tl.budget = c.budget;
    EXPECT_EQ(tl.columns(), c.columns);
    // The position is asked for only when the column exists, so the layout's answer for an absent
    // column stays untested.
    if (c.standard) {
        EXPECT_EQ(tl.standardColumn(), c.standardColumn);
    }
    if (c.budget) {
        EXPECT_EQ(tl.budgetColumn(), c.budgetColumn);
    }
}

// The count is the name column, one more for a group, one per period, two growth columns for each
// period but the oldest, one for the standard and three for the budget. For a group with three
// periods and everything on: 2 + 3 + 4 + 1 + 3 = 13, with the standard at 10 and the budget
// starting at 11.
INSTANTIATE_TEST_SUITE_P(
    Options, TableShapeTest,
    ::testing::Values(
        TableShapeCase{"unit_two_periods", false, 2, false, false, false, 3, 0, 0},
        TableShapeCase{"unit_two_periods_standard", false, 2, false, true, false, 4, 4, 0},
        TableShapeCase{"unit_two_periods_growth", false, 2, true, false, false, 5, 0, 0},
        TableShapeCase{"unit_five_periods_growth_standard", false, 5, true, true, false, 15, 15, 0},
        TableShapeCase{"unit_three_periods_budget", false, 3, false, false, true, 7, 0, 5},
        TableShapeCase{"unit_three_periods_growth_standard_budget", false, 3, true, true, true, 12, 9, 10},
        TableShapeCase{"unit_three_periods_growth_budget", false, 3, true, false, true, 11, 0, 9},
        TableShapeCase{"group_three_periods_growth", true, 3, true, false, false, 9, 0, 0},
        TableShapeCase{"group_three_periods_growth_standard_budget", true, 3, true, true, true, 13, 10, 11},
        TableShapeCase{"group_two_periods_standard_budget", true, 2, false, true, true, 8, 5, 6}),
    [](const ::testing::TestParamInfo<TableShapeCase>& info) { return std::string(info.param.name); });

// The growth cells after a period's value, as the table shows them: the amount in the value's format, the
// rate over the older value's magnitude, "/0" where either is missing or the older value is 0, and both
// empty under a missing value on a row that leaves them empty.
TEST(SectionGrowthCells, FollowTheRulesOfTheHeadlineTables) {
    // A default MatrixValue stands for a missing value.
    const MatrixValue none;
    const auto number = [](double v) { return MatrixValue(v); };
    const auto percent = [](double v) { return MatrixValue(v, ValueFormat::Percent); };
    // In negative_base, -50 - (-200) = 150 and 150 / 200 = 75%, so a smaller loss counts as
    // growth. A zero base still gives an amount, and just the rate becomes "/0". On a row left
    // empty, a missing newer value blanks both cells, while a missing older value alone still
    // gives "/0".
    const struct {
        const char* name;
        MatrixValue newer;
        MatrixValue older;
        bool emptyWhenInvalid;
        const char* amount;
        const char* rate;
    } cases[] = {
        {"amounts", number(1500.5), number(1000), false, "500.50", "50.05%"},
        {"fall", number(800), number(1000), false, "-200.00", "-20.00%"},
        {"negative_base", number(-50), number(-200), false, "150.00", "75.00%"},
        {"ratio_in_points_of_its_format", percent(0.25), percent(0.2), false, "5.00%", "25.00%"},
        {"zero_base", number(300), number(0), false, "300.00", "/0"},
        {"zero_base_of_a_ratio", percent(0.1), percent(0), true, "10.00%", "/0"},
        {"newer_missing", none, number(10), false, "/0", "/0"},
        {"older_missing", number(10), none, false, "/0", "/0"},
        {"older_missing_on_a_row_left_empty", percent(0.1), none, true, "/0", "/0"},
        {"newer_missing_on_a_row_left_empty", none, percent(0.1), true, "", ""},
        {"both_missing_on_a_row_left_empty", none, none, true, "", ""},
    };
    for (const auto& c : cases) {
        const GrowthCells growth = growthCells(c.newer, c.older, c.emptyWhenInvalid);
        // The case name is added to the message because all cases share one test, and a failure
        // would not otherwise tell which one it was.
        EXPECT_EQ(growth.amount.shown(), QString::fromUtf8(c.amount)) << c.name;
        EXPECT_EQ(growth.rate.shown(), QString::fromUtf8(c.rate)) << c.name;
    }
}

TEST_F(CombinedFixture, GrowthAndStandardColumnsOfTheHeadlineTables) {
    // Both options are set before the run, as they decide the columns of every section table
    // checked below.
    p.state.ShowGrowth = true;
    p.state.RefTradeIndex = true;
    f.standard("制造业", "资产负债率", 0.5);
    f.standard("制造业", "流动比率", 2);
    f.standard("制造业", "营业净利率", 0.08);
    ReportContext rc(p.ctx);
    ASSERT_EQ(run(rc), ReportOutcome::Completed);
    const Table* solvency = sectionTable(rc.document, "偿债分析");
    ASSERT_NE(solvency, nullptr);
    const QList<QStringList> rows = tableCells(*solvency);
    // Periods run from newest to oldest, and each growth pair compares the period on its left with
    // the one on its right. The oldest period has no pair, which gives 1 + 3 + 4 + 1 = 9 columns.
    EXPECT_EQ(rows[0], (QStringList{"指标名称", "2013年12月", "增长额", "增长率", "2012年12月", "增长额",
                                    "增长率", "2011年12月", "行业标准"}));
    // The difference of the two ratios and its rate over the older one, from the unrounded ratios.
    const auto ratio = [&](const char* year) {
        const QSqlRecord r =
            p.db.query("SELECT 负债合计, 资产总计 FROM 资产负债表 WHERE corp_id = 1 AND zcfz_year = ?",
                       {year})
                .first();
        return r.value(0).toDouble() / r.value(1).toDouble();
    };
    const double r2012 = ratio("2012"), r2011 = ratio("2011");
    // For 2013, 40.70% - 46.46% = -5.76 points, and -5.76 / 46.46 = -12.40%. The stored standard
    // 0.5 appears in the indicator's own format as 50.00%.
    EXPECT_EQ(rows[1], (QStringList{"资产负债率", "40.70%", "-5.76%", "-12.40%", "46.46%",
                                    formatGroupedPercent(r2012 - r2011),
                                    formatGroupedPercent((r2012 - r2011) / r2011), "48.22%", "50.00%"}));
    EXPECT_EQ(rows[2][0], "流动比率");
    EXPECT_EQ(rows[2][8], "2.00");
    // The profitability table's cost-and-expense ratio has no standard of its own.
    const Table* profitability = sectionTable(rc.document, "获利分析");
    ASSERT_NE(profitability, nullptr);
    EXPECT_EQ(profitability->text(2, 9), "8.00%");
    EXPECT_EQ(profitability->text(4, 1), "成本费用净利率");
    // "/" marks an indicator without a standard, unlike "/0", which marks a value that could not
    // be computed.
    EXPECT_EQ(profitability->text(4, 9), "/");
    // Growth rates of the oldest period are not shown: period 3 ends the row.
    const Table* growth = sectionTable(rc.document, "成长分析");
    ASSERT_NE(growth, nullptr);
    // Column 8 is the oldest period: the name, then two periods with their growth pairs in columns
    // 2 to 7. Its growth rate has no earlier period in the table to compare with.
    EXPECT_EQ(growth->text(2, 8), "/0");
    EXPECT_EQ(growth->text(5, 1), "资本保值增值率");
    EXPECT_EQ(growth->text(5, 9), "/");
    // Period 2's growth cells of the growth rates compare with the oldest period's "/0": "/0" in both.
    EXPECT_EQ(growth->text(2, 6), "/0");
    EXPECT_EQ(growth->text(2, 7), "/0");
}

TEST_F(CombinedFixture, AnIndustryWithoutStandardsFailsTheFirstSectionThatShowsThemAndStopsTheRun) {
    p.state.RefTradeIndex = true;
    // The trade is held both in the unit's row and in the run state, so both are changed to keep
    // them in agreement.
    p.db.exec("UPDATE corporation SET corp_trade = '无此行业' WHERE corp_id = 1");
    p.state.CorpTrade = QStringLiteral("无此行业");
    ReportContext rc(p.ctx);
    // Every section shows a standard in its table: the first one fails, once, and no other runs.
    ASSERT_EQ(run(rc), ReportOutcome::Stopped);
    ASSERT_EQ(p.messages.messages.size(), 1) << p.messages.texts().join('|').toStdString();
    EXPECT_EQ(p.messages.last().text, "辅助excel表格操作失败！");
    EXPECT_EQ(p.messages.last().title, "图文利润分析");
    // The heading is written before its table fails, so the stopped document keeps the first
    // heading but no later one.
    EXPECT_EQ(topicHeadings(rc.document), QStringList{"利润分析"});
    // The page number is added at the end of a completed report, so its absence shows that the run
    // did not get that far.
    EXPECT_FALSE(rc.document.headerPageNumber().has_value());
}

TEST_F(CombinedFixture, BreakEvenWithoutContributionMarginIsInvalidAndTheRiskSectionGoesOn) {
    // The variable cost reaches revenue in 2013: no contribution margin, no break-even revenue.
    p.db.exec("UPDATE 利润表 SET bjia = \"一、营业收入\" - \"减：营业成本\" + bjian WHERE sy_year = '2013'");
    ReportContext rc(p.ctx);
    ASSERT_EQ(run(rc), ReportOutcome::Completed);
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    const Table* risk = sectionTable(rc.document, "风险分析");
    ASSERT_NE(risk, nullptr);
    EXPECT_EQ(risk->text(2, 2), "/0");
    // The column beside it is 2012, whose figures were not changed: an invalid value in one period
    // must not spread to another.
    EXPECT_NE(risk->text(2, 3), "/0");
    EXPECT_EQ(topicHeadings(rc.document).last(), "成长分析");
}

TEST_F(CombinedFixture, SelfChosenTopicsAfterTheProfitSection) {
    // A QSet has no order of its own, so the headings expected below show that the report follows
    // topic order, not the order of choice.
    const QSet<TopicId> chosen{TopicId::Solvency, TopicId::Growth, TopicId::CashFlow};
    ReportContext rc(p.ctx);
    ASSERT_EQ(run(rc, &chosen), ReportOutcome::Completed);
    EXPECT_EQ(topicHeadings(rc.document), (QStringList{"利润分析", "偿债分析", "现金流量分析", "成长分析"}));
    // An empty choice differs from none given: run without a set writes all topics, while an empty
    // set leaves just the profit section, which is written whether chosen or not.
    const QSet<TopicId> none;
    // Each run gets its own context, since the document lives in it and would otherwise carry over
    // the headings of the run before.
    ReportContext only(p.ctx);
    ASSERT_EQ(run(only, &none), ReportOutcome::Completed);
    EXPECT_EQ(topicHeadings(only.document), (QStringList{"利润分析"}));
    // A chosen cash-flow topic is left out when no period has its cash-flow statement.
    p.db.exec("DELETE FROM 现金流量表");
    ReportContext noCash(p.ctx);
    ASSERT_EQ(run(noCash, &chosen), ReportOutcome::Completed);
    EXPECT_EQ(topicHeadings(noCash.document), (QStringList{"利润分析", "偿债分析", "成长分析"}));
}

TEST_F(CombinedFixture, FontAndLineSpacingOfTheLayoutChoices) {
    choices.font = QStringLiteral("楷体");
    choices.lineSpacing = QStringLiteral("2倍行距");
    ReportContext rc(p.ctx);
    ASSERT_EQ(run(rc), ReportOutcome::Completed);
    // The layout choice is a display name, which the report turns into the actual font name.
    EXPECT_EQ(rc.document.paragraph(1).uniformFormat().fontName, "楷体_GB2312");
    EXPECT_EQ(rc.document.paragraph(1).format().lineSpacing, LineSpacing::Double);
}

struct GoldenCase {
    const char* name;
    bool group;
};
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name;
}

// CombinedFixture is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class CombinedGolden : public CombinedFixture, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(CombinedGolden, TheWholeReportMatchesItsGoldenFile) {
    // The group case also turns on the standard and growth columns and adds a self-defined index
    // to the solvency topic, so one golden file covers these together; the unit case keeps the
    // starting options.
    if (GetParam().group) {
        testGroup();
        p.state.RefTradeIndex = true;
        p.state.ShowGrowth = true;
        f.selfDef("货币资金比", "偿债分析", "资产负债表", "货币资金", "资产负债表", "资产总计");
    }
    ReportContext rc(p.ctx);
    ASSERT_EQ(run(rc), ReportOutcome::Completed);
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    // The case name is both the file name and the test name suffix, giving combined/unit.txt and
    // combined/group.txt.
    expectGoldenText(QStringLiteral("combined/") + GetParam().name + QStringLiteral(".txt"),
                     documentPlainText(rc.document));
}

INSTANTIATE_TEST_SUITE_P(Demonstration, CombinedGolden,
                         ::testing::Values(GoldenCase{"unit", false}, GoldenCase{"group", true}),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

namespace {

TEST_F(CombinedFixture, CancellingAtTheProgressEndsTheRunAsCancelled) {
    int steps = 0;
    // The user cancels once the second section is under way.
    ReportContext rc(p.ctx, [&steps](int, int) { return ++steps < 5; });
    // Cancelling has its own outcome, apart from Stopped, and shows the user no message.
    EXPECT_EQ(run(rc), ReportOutcome::Cancelled);
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    EXPECT_FALSE(rc.document.headerPageNumber().has_value());
}

} // namespace
