// The text reports: the report of one topic and the report of all topics in one document, on the
// demonstration data (compared whole with their golden files under tests/fixtures/golden/textreports/,
// FA_UPDATE_GOLDEN=1 rewrites them) for the demonstration unit and for the test group of the indicator
// reports; the document's head and sections; the values of a topic with its budget comparisons, whose
// budget rows are read only when the conclusions quote them.
#include "support/QtPrinters.h"
#include "numbers/Amount.h"
#include "common/RunState.h"
#include "office/Document.h"
#include "office/DocumentText.h"
#include "office/Worksheet.h"
#include "reports/chain/OneDocumentReport.h"
#include "reports/values/IndicatorReadings.h"
#include "reports/run/ReportContext.h"
#include "reports/run/TopicReportHandler.h"
#include "reports/indicators/BudgetCells.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/indicators/ReportFixture.h"
#include "reports/indicators/TopicGoldenCases.h"
#include "reports/text/OverallEvaluation.h"
#include "reports/text/TextReport.h"
#include "reports/text/UnitStatements.h"
#include "support/GoldenFile.h"
#include "support/StatementLog.h"

#include <gtest/gtest.h>

namespace {

// The test group of the indicator reports' golden files, compared with the standards and with a self-defined
// index under the topic (every topic when none is given).
void makeTestGroup(ReportFixture& f, const QString& selfDefTopic) {
    f.goldenTestGroup(selfDefTopic.isEmpty() ? AnalysisTopics::texts() : QStringList{selfDefTopic});
}

ReportOutcome topicTextReport(ReportContext& rc, const AnalysisTopic& topic,
                              const TextChartLayout& layout = {}) {
    // The lambda holds the layout by reference, which works because the body runs before
    // runTopicReport returns its outcome. Keeping the lambda for later would leave it with a dead
    // reference when the default layout is used.
    return runTopicReport(rc, ReportFamily::Text, topic, [&layout](ReportContext& c, const AnalysisTopic& t) {
        return TopicTextBody(c, t, layout);
    });
}

// The one-document report as every run of it writes it, in the text layout dialog's texts.
ReportOutcome oneDocumentReport(ReportContext& rc, const CombinedChoices& texts = {}) {
    return OneDocumentReport(rc, {OneDocumentFamily::Text, texts, std::nullopt, false});
}

QStringList paragraphTexts(const Document& document) {
    QStringList texts;
    // Paragraphs count from 1 and the list from 0, so texts[3] in the tests below is paragraph(4)
    // of the document.
    for (int i = 1; i <= document.paragraphCount(); ++i)
        texts << document.paragraph(i).text();
    return texts;
}

// ---- golden files

class TextReportGolden : public DemoReportTest<::testing::TestWithParam<TopicGoldenCase>> {};

TEST_P(TextReportGolden, ReportTextMatchesItsGoldenFile) {
    const TopicGoldenCase c = GetParam();
    // A case without a topic stands for the report of all topics; the group then gets self-defined
    // indexes under all of them, because the empty name is passed on.
    if (c.group) makeTestGroup(f, c.topic ? c.topic->text : QString());
    ReportContext rc(p.ctx);
    const ReportOutcome outcome = c.topic ? topicTextReport(rc, *c.topic) : oneDocumentReport(rc);
    // A failed run ends the test here, so its partial text is neither compared with the golden
    // file nor written over it.
    ASSERT_EQ(outcome, ReportOutcome::Completed) << p.messages.texts().join('|').toStdString();
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    // A text report delivers its document alone; the sheet must not be marked for delivery.
    EXPECT_FALSE(rc.deliverSheet);
    // The file title is put before the document's text, so that a changed title also shows up as a
    // difference from the golden file.
    expectGoldenText(QStringLiteral("textreports/") + goldenCaseName(c) + QStringLiteral(".txt"),
                     rc.fileTitle + QLatin1Char('\n') + documentPlainText(rc.document));
}

INSTANTIATE_TEST_SUITE_P(EveryReport, TextReportGolden, ::testing::ValuesIn(topicGoldenCases(true)),
                         goldenTestName);

// ---- one topic

class TopicTextReport : public DemoReportTest<> {
  protected:
    // The context exists before a test body changes p.state. The tests that set an industry or a
    // group afterwards rely on the report reading the state when it runs, not when the context is
    // made.
    ReportContext rc{p.ctx};
};

TEST_F(TopicTextReport, OpensWithTheHeadThenTheCentredHeadingAndTheConclusions) {
    // The layout is built from the dialog's texts: the first becomes double line spacing, and the
    // font name 楷体 becomes 楷体_GB2312, as checked below.
    TextChartLayout layout = TextChartLayout::fromChoices(QStringLiteral("2倍行距"), QStringLiteral("楷体"));
    ASSERT_EQ(topicTextReport(rc, AnalysisTopics::topic(TopicId::Solvency), layout),
              ReportOutcome::Completed);
    const QStringList texts = paragraphTexts(rc.document);
    // The six are the title, the period, an empty line, the heading, the conclusions and the empty
    // paragraph at the end. The check comes first because the list is indexed directly afterwards.
    ASSERT_GE(texts.size(), 6);
    EXPECT_EQ(texts[0], p.state.CorpName + QStringLiteral("分析报告"));
    EXPECT_EQ(texts[1], QStringLiteral("（") + p.state.PeriodTable[0].ZcfzYear + QStringLiteral("年") +
                            p.state.PeriodTable[0].ZcfzMonth + QStringLiteral("月）"));
    EXPECT_EQ(texts[2], QString());
    EXPECT_EQ(texts[3], QStringLiteral("偿债分析结论"));
    EXPECT_TRUE(texts[4].startsWith(QLatin1Char('\t'))) << texts[4].toStdString();
    const Paragraph& title = rc.document.paragraph(1);
    EXPECT_EQ(title.uniformFormat().fontName, QStringLiteral("楷体_GB2312"));
    EXPECT_TRUE(title.uniformFormat().bold);
    EXPECT_EQ(title.uniformFormat().fontSize, 18);
    EXPECT_EQ(title.alignment(), Alignment::Center);
    EXPECT_EQ(title.format().lineSpacing, LineSpacing::Double);
    const Paragraph& heading = rc.document.paragraph(4);
    EXPECT_EQ(heading.alignment(), Alignment::Center);
    EXPECT_EQ(heading.uniformFormat().fontSize, 14);
    // The conclusions follow a bold, centred heading in the same document, so this shows that the
    // heading's bold does not run on into them.
    EXPECT_FALSE(rc.document.paragraph(5).uniformFormat().bold);
    EXPECT_EQ(rc.fileTitle, p.state.CorpName + QStringLiteral("分析报告偿债分析结论"));
    EXPECT_EQ(rc.document.headerPageNumber(), Alignment::Right);
}

TEST_F(TopicTextReport, EveryTopicHasItsHeadingThenOneConclusionParagraph) {
    for (const AnalysisTopic& topic : AnalysisTopics::all()) {
        // A new context for each topic starts with an empty document, so index 3 is this topic's
        // own heading and not one left by the topic before.
        ReportContext each(p.ctx);
        ASSERT_EQ(topicTextReport(each, topic), ReportOutcome::Completed) << topic.text.toStdString();
        const QStringList texts = paragraphTexts(each.document);
        ASSERT_GE(texts.size(), 6) << topic.text.toStdString();
        EXPECT_EQ(texts[3], topic.text + QStringLiteral("结论"));
        // The conclusions open with a tab and name the topic's first text indicator.
        EXPECT_TRUE(texts[4].startsWith(QLatin1Char('\t'))) << texts[4].toStdString();
        // A paragraph that held just the tab, or a bare indicator name, would pass the check
        // above; the length rules that out.
        EXPECT_GT(texts[4].size(), 20) << topic.text.toStdString();
        EXPECT_EQ(each.document.lastParagraph().text(), QString()) << topic.text.toStdString();
    }
}

TEST_F(TopicTextReport, AGroupIsTitledAsOneAndListsItsUnits) {
    makeTestGroup(f, QStringLiteral("利润分析"));
    ASSERT_EQ(topicTextReport(rc, AnalysisTopics::topic(TopicId::Profit)), ReportOutcome::Completed);
    const QStringList texts = paragraphTexts(rc.document);
    ASSERT_GE(texts.size(), 6);
    EXPECT_EQ(texts[0], QStringLiteral("集团分析报告"));
    // A group's unit names come between the head and the heading, one paragraph each, which moves
    // the heading from index 3 to index 5 for two units.
    EXPECT_EQ(texts.mid(3, 3), QStringList({"演示公司", "第二公司", "利润分析结论"}));
}

TEST_F(TopicTextReport, TheCashFlowReportIsRefusedWithoutCashFlowStatements) {
    p.db.exec(QStringLiteral("DELETE FROM 现金流量表"));
    EXPECT_EQ(topicTextReport(rc, AnalysisTopics::topic(TopicId::CashFlow)), ReportOutcome::Stopped);
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, QString::fromUtf16(NoCashFlowMessage));
    // An untouched document already counts one empty paragraph, so 1 means that nothing was
    // written before the report was refused.
    EXPECT_EQ(rc.document.paragraphCount(), 1);
}

TEST_F(TopicTextReport, AnIndustryWithoutStandardsFailsTheSheetAndMakesNoDocument) {
    p.state.RefTradeIndex = true;
    // With the industry standards switched on and none stored for this industry, the report stops
    // while its values are being put together, before any paragraph is written. The user sees one
    // message, titled after the topic.
    p.state.CorpTrade = QStringLiteral("没有标准的行业");
    EXPECT_EQ(topicTextReport(rc, AnalysisTopics::topic(TopicId::Growth)), ReportOutcome::Stopped);
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("辅助excel表格操作失败！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("文字成长分析"));
    EXPECT_EQ(rc.document.paragraphCount(), 1);
}

TEST_F(TopicTextReport, TheValuesHoldTheTopicsRowsInOrder) {
    for (const AnalysisTopic& topic : AnalysisTopics::all()) {
        const ConclusionValues values = computeTopicTextValues(rc, topic.id);
        // The expected rows are the topic's catalogue rows in their own order, with the rows
        // borrowed from the risk topic put at the end.
        QList<const IndicatorDef*> defs = IndicatorCatalogue::ofTopic(topic.id);
        // Solvency ends with the financial leverage, income with its break-even revenue.
        if (topic.id == TopicId::Solvency)
            defs << IndicatorCatalogue::find(TopicId::Risk, QStringLiteral("财务杠杆系数"));
        if (topic.id == TopicId::Income)
            defs << IndicatorCatalogue::find(TopicId::Risk, QStringLiteral("盈亏平衡点营业收入"));
        // Labels number the rows from 1 across both kinds, so the entry at index 0 must read "1、"
        // followed by its name.
        for (int i = 0; i < defs.size(); ++i)
            EXPECT_EQ(values.matrix.label(i + 1), QString::number(i + 1) + QStringLiteral("、") + defs[i]->name)
                << topic.text.toStdString();
        // The loop looks only at the rows it expects; comparing the count also catches a surplus
        // row after them.
        EXPECT_EQ(values.matrix.layout().indicators, defs.size()) << topic.text.toStdString();
        EXPECT_EQ(values.matrix.periodHeaders().value(0), p.state.PeriodTable[0].ZcfzYear + QStringLiteral("年") +
                                                              p.state.PeriodTable[0].ZcfzMonth + QStringLiteral("月"));
    }
    // All topics were computed with the same context, so a value written to its sheet by one of
    // them would still be there.
    EXPECT_TRUE(rc.sheet->text(1, 2).isEmpty()) << "the text report makes no workbook";
}

// ---- budget cells

class BudgetCellsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.loginDemo();
        f.unit("7", QStringLiteral("预算公司"), QStringLiteral("制造业"));
        p.state.CorpId = "7";
        p.state.CorpName = QStringLiteral("预算公司");
        // The analysed periods are full years ending in December, so a budget row matches period 1
        // when it has year 2013, month 12 and kind 年, the defaults of budget().
        f.analyse({"2013", "2012"});
        f.periods("7", {"2013", "2012"});
        // The actual profit of period 1 is fixed at 500, the figure that the comparisons below set
        // against a budget. No budget row exists yet, so the update touches actual figures only.
        p.db.exec(
            QStringLiteral("UPDATE 利润表 SET \"三、利润总额\" = ? WHERE corp_id = 7 AND sy_year = '2013'"),
            {Amount::fromDouble(500).value().toDb()});
    }
    // A budget income statement of 2013 in the given month and period kind.
    void budget(double profit, const QString& month = "12", const QString& period = "年") {
        // The value 预算数 in ysorsj is what sets a budget row apart from an actual one in the same
        // table. Each call adds a row, so calling it twice for one period leaves two.
        p.db.exec(QStringLiteral("INSERT INTO 利润表 (corp_id, sy_year, sy_month, period, ysorsj, "
                                 "\"三、利润总额\") VALUES (7, '2013', ?, ?, '预算数', ?)"),
                  {month, period, Amount::fromDouble(profit).value().toDb()});
    }
    using Cells = std::array<std::optional<double>, 3>;
    // Returns the budget, the actual minus the budget, and the actual divided by the budget, in
    // that order. A store reads a unit's budget once and keeps it, so a new store is made for each
    // call to let a test add rows between two calls.
    Cells cells() {
        StatementStore statements(p.db, p.state);
        return budgetComparison(statements, "7", *budgetIndicators(TopicId::Profit).first()).cells();
    }
    TestProgram p;
    ReportFixture f{p};
};

TEST_F(BudgetCellsTest, TheBudgetTopicsCarryTheirRows) {
    const auto names = [](TopicId t) {
        QStringList list;
        for (const IndicatorDef* d : budgetIndicators(t))
            list << d->name;
        return list;
    };
    EXPECT_EQ(names(TopicId::Profit), QStringList{"利润总额"});
    EXPECT_EQ(names(TopicId::Income), QStringList{"营业收入"});
    EXPECT_EQ(names(TopicId::CostExpense), QStringList({"成本费用", "营业成本", "营业费用", "管理费用"}));
    // A topic without budget rows gives an empty list, not an error, so callers can loop over the
    // result without asking first. That is also why first() may be used only for topics known to
    // have one.
    EXPECT_TRUE(names(TopicId::Solvency).isEmpty());
}

// The braces value-initialise the array, so all three optionals are empty: no budget, no
// difference and no ratio.
const std::array<std::optional<double>, 3> NoComparison{};

TEST_F(BudgetCellsTest, NoBudgetRowGivesNoComparison) {
    EXPECT_EQ(cells(), NoComparison);
}

TEST_F(BudgetCellsTest, TwoBudgetRowsGiveNoComparison) {
    budget(400);
    budget(450);
    // With two rows for the same period there is no telling which budget holds, so neither is
    // picked and they are not added up.
    EXPECT_EQ(cells(), NoComparison);
}

TEST_F(BudgetCellsTest, ABudgetIsComparedWithPeriodOne) {
    budget(400);
    // 500 - 400 = 100 and 500 / 400 = 1.25.
    EXPECT_EQ(cells(), (Cells{400.0, 100.0, 1.25}));
}

TEST_F(BudgetCellsTest, TheRatioIsTakenAtFifteenSignificantDigits) {
    budget(3);
    // 500 / 3 has no exact double, and the comparison is exact. It holds because the ratio is
    // rounded to fifteen significant digits, 166.666666666667; the plain quotient would differ in
    // its last digits and fail.
    EXPECT_EQ(cells(), (Cells{3.0, 497.0, 166.666666666667}));
    // The sheet cell keeps the fifteen digits in the general number format, while the text shows
    // the same figure with two decimals.
    const CellValue ratio = BudgetFigure{cells()[2]}.sheetCell();
    EXPECT_TRUE(ratio.isNumber());
    EXPECT_EQ(ratio.format, CellNumberFormat::General);
    EXPECT_EQ(BudgetFigure{cells()[2]}.shown(), "166.67");
}

TEST_F(BudgetCellsTest, AZeroBudgetGivesZeroTheActualAndNoRatio) {
    budget(0);
    // A budget of 0 is still a budget: the difference is 500 - 0 = 500 and only the ratio, which
    // would divide by zero, stays empty. Without a budget row all three cells are empty.
    EXPECT_EQ(cells(), (Cells{0.0, 500.0, std::nullopt}));
}

TEST_F(BudgetCellsTest, TheFullYearBudgetIsTheDecemberYearRow) {
    // A monthly budget for June does not belong to the yearly period being analysed, so it gives
    // nothing.
    budget(400, "6", "月");
    EXPECT_EQ(cells(), NoComparison);
    p.state.CompareFullYearBudget = true;
    // The June row is still stored. The result, 500 - 1000 = -500 and 500 / 1000 = 0.5, shows that
    // it is neither used nor counted as a second budget row.
    budget(1000);
    EXPECT_EQ(cells(), (Cells{1000.0, -500.0, 0.5}));
}

TEST_F(BudgetCellsTest, TheCellsFollowThePeriodsGrowthAndStandardColumns) {
    // Two periods: one unit from column 4; the standard column adds one, the growth columns two more.
    EXPECT_EQ(budgetCellColumn(p.state, false), 4);
    // A true second argument moves the cells one column to the right of where a single unit has
    // them.
    EXPECT_EQ(budgetCellColumn(p.state, true), 5);
    p.state.RefTradeIndex = true;
    EXPECT_EQ(budgetCellColumn(p.state, false), 5);
    p.state.ShowGrowth = true;
    // Starting at 4, the standard adds 1 and growth adds 2, which makes 7. Taking the standard
    // away again leaves 6, so the two shifts do not depend on each other.
    EXPECT_EQ(budgetCellColumn(p.state, false), 7);
    p.state.RefTradeIndex = false;
    EXPECT_EQ(budgetCellColumn(p.state, false), 6);
}

TEST_F(BudgetCellsTest, TheProfitValuesCarryThemOnTheProfitTotalRow) {
    budget(400);
    p.state.BudgetAnalysis = true;
    ReportContext rc(p.ctx);
    const ConclusionValues values = computeTopicTextValues(rc, TopicId::Profit);
    // Comparisons are looked up by indicator row and unit. The profit total is row 5 of its topic,
    // and a row without a budget, such as row 4, gives a null pointer.
    const BudgetComparison* total = values.budgets.at(5, 1);
    ASSERT_TRUE(total);
    EXPECT_EQ(total->cells(), (Cells{400.0, 100.0, 1.25}));
    EXPECT_FALSE(values.budgets.at(4, 1));

    // The budget row is still in the table here, so the empty result comes from the switch alone.
    // The second context keeps what the first one has read out of the way.
    p.state.BudgetAnalysis = false;
    ReportContext off(p.ctx);
    EXPECT_TRUE(computeTopicTextValues(off, TopicId::Profit).budgets.isEmpty());
}

TEST_F(BudgetCellsTest, AUnitsBudgetRowIsReadOnceForAllItsRows) {
    budget(400);
    StatementStore statements(p.db, p.state);
    // The log starts after budget() has run, because that insert also contains 预算数 and would
    // otherwise be counted as a second match.
    StatementLog log(p.db);
    for (const IndicatorDef* def : budgetIndicators(TopicId::CostExpense))
        budgetComparison(statements, "7", *def);
    // The profit budget sits in the same statement row as the cost items, so asking for it through
    // the same store must add no query.
    budgetComparison(statements, "7", *budgetIndicators(TopicId::Profit).first());
    EXPECT_EQ(log.containing(QStringLiteral("预算数")).size(), 1) << log.statements().join('\n').toStdString();
}

// ---- what a text report reads beside its values

TEST_F(TopicTextReport, AUnitsObjectsAreTheRunsOwnTakenWhenFirstAskedFor) {
    StatementStore statements(p.db, p.state);
    StatementLog log(p.db);
    const UnitStatements unit(statements, QStringLiteral("1"));
    // Making the object costs no query. The first get() does the reading, so a report whose rules
    // need no statements does not pay for them.
    EXPECT_TRUE(log.statements().isEmpty());
    const PeriodStatements& objects = unit.get();
    EXPECT_FALSE(log.statements().isEmpty());
    EXPECT_NE(objects.income(1), nullptr);
    // Kept by the run, not copied: every later rule reads the same objects.
    EXPECT_EQ(&objects, &LoadPeriodStatements(statements, QStringLiteral("1")));
    EXPECT_EQ(&unit.get(), &objects);
}

// What the text report of a topic reads beyond its values: a unit's budget row only when its writer quotes
// the comparisons (budget analysis on, for one unit or a group written unit by unit), and a unit's statement
// objects, which hold its cash-flow statements, only when a rule reads them (growth's texts read only its
// values, whose grid reads no cash-flow row; profit's rule reads the objects).
struct ReadsCase {
    const char* name;
    TopicId topic;
    bool budgetAnalysis;
    bool group;
    // Set for a group written index by index. The conclusions then quote no budget, even with
    // budget analysis on.
    bool byIndex;
    bool readsBudget;
    bool buildsObjects;
};

// GoogleTest finds this overload by argument lookup and prints a failing case by its name instead
// of by its bytes.
void PrintTo(const ReadsCase& c, std::ostream* os) {
    *os << c.name;
}

class TextReportReads : public DemoReportTest<::testing::TestWithParam<ReadsCase>> {};

TEST_P(TextReportReads, OnlyWhatItsConclusionsQuote) {
    const ReadsCase c = GetParam();
    // The demonstration unit has a budget income statement of period 1, which the test group's second unit
    // has a copy of.
    if (c.group) f.testGroup();
    // Both switches are set after the group is made and before the report runs, so they hold for
    // the whole run.
    p.state.BudgetAnalysis = c.budgetAnalysis;
    p.state.ShowByIndex = c.byIndex;
    ReportContext rc(p.ctx);
    // Logging begins once the data is in place, so the counts below cover the report's own
    // statements and not those of the setup.
    StatementLog log(p.db);
    ASSERT_EQ(topicTextReport(rc, AnalysisTopics::topic(c.topic)), ReportOutcome::Completed)
        << p.messages.texts().join('|').toStdString();
    const std::string all = log.statements().join('\n').toStdString();
    const QStringList budgetQueries = log.containing(QStringLiteral("预算数"));
    // Each unit's budget row is read once.
    EXPECT_EQ(budgetQueries.size(), c.readsBudget ? (c.group ? 2 : 1) : 0) << all;
    // Reading and quoting are checked against the same flag: a budget row that is fetched but not
    // mentioned fails the case, and so does the reverse.
    EXPECT_EQ(documentPlainText(rc.document).contains(QStringLiteral("，本期预算数为")), c.readsBudget)
        << documentPlainText(rc.document).toStdString();
    // A query for whole cash-flow rows is taken as the sign that a unit's statement objects were
    // built, since loading them includes that table.
    EXPECT_EQ(!log.containing(QStringLiteral("SELECT * FROM \"现金流量表\"")).isEmpty(), c.buildsObjects)
        << all;
}

// After the topic come the settings (budget analysis, group, by index) and then the two
// expectations (budget read, objects built). Growth reads no budget even with the analysis on,
// because its texts quote none.
const ReadsCase ReadsCases[] = {
    {"GrowthOneUnit", TopicId::Growth, false, false, false, false, false},
    {"GrowthByUnit", TopicId::Growth, true, true, false, false, false},
    {"GrowthByIndex", TopicId::Growth, false, true, true, false, false},
    {"ProfitOneUnit", TopicId::Profit, false, false, false, false, true},
    {"ProfitOneUnitBudget", TopicId::Profit, true, false, false, true, true},
    {"ProfitByUnit", TopicId::Profit, false, true, false, false, true},
    {"ProfitByUnitBudget", TopicId::Profit, true, true, false, true, true},
    {"ProfitByIndexBudget", TopicId::Profit, true, true, true, false, true},
};

// The name becomes part of the test's name, so each must be unique and use letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Cases, TextReportReads, ::testing::ValuesIn(ReadsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the rows the text reports' sheet adds to the catalogue's

// Three periods of hand-made income statements, for one unit and a group of two.
class TextSheetRows : public ::testing::Test {
  protected:
    using K = StatementKind;
    void SetUp() override {
        p.loginDemo();
        f.analyse({"2013", "2012", "2011"});
        for (const QString id : {"7", "8"}) {
            f.unit(id, id == "7" ? QStringLiteral("甲公司") : QStringLiteral("乙公司"),
                   QStringLiteral("制造业"));
            // Unit 8 has twice the amounts of unit 7. Ratios such as the leverage therefore come
            // out the same for both, while break-even revenue, an amount, doubles.
            const double scale = id == "7" ? 1 : 2;
            // 2013: E = 1000 - 600 - 100 - 50 = 250, leverage 250 / 200; break-even 200 / 0.4.
            income(id, "2013", 1000 * scale, 600 * scale, 100 * scale, 50 * scale, 50 * scale);
            // 2012: E equals the financial expenses: no leverage; break-even 300 / 0.375.
            income(id, "2012", 800 * scale, 500 * scale, 100 * scale, 50 * scale, 150 * scale);
            // 2011: revenue below cost: no break-even; a negative E is divided as it is, -100 / -110.
            income(id, "2011", 500 * scale, 600 * scale, 0, 0, 10 * scale);
            for (const QString year : {"2013", "2012", "2011"})
                f.statement(K::BalanceSheet, id, year, {{u"货币资金", 100}, {u"资产总计", 400}});
        }
        p.state.CorpId = "7";
        p.state.CorpName = QStringLiteral("甲公司");
    }
    // Break-even revenue is (admin + selling + finance) / (1 - cost / revenue). For 2013 that is
    // (100 + 50 + 50) / (1 - 600 / 1000) = 500, and for 2012 it is 300 / (1 - 500 / 800) = 800.
    void income(const QString& id, const QString& year, double revenue, double cost, double admin,
                double selling, double finance) {
        f.statement(K::Income, id, year,
                    {{u"一、营业收入", revenue},
                     {u"减：营业成本", cost},
                     {u"管理费用", admin},
                     {u"销售费用", selling},
                     {u"财务费用", finance}});
    }
    // Indicator j of unit u as the values show it: its label, a group's unit name, every period and, with
    // the standard column, the standard.
    static QStringList row(const ConclusionValues& values, int indicator, int unit = 1) {
        const IndicatorReadings read(values.matrix);
        // The list varies in length: label first, then the unit's name for a group only, one cell
        // per period, and the standard only if that column is on. Expected lists must follow the
        // same order.
        QStringList cells{read.label(indicator)};
        if (read.layout().group) cells << read.unitName(unit);
        for (int k = 1; k <= read.layout().periods; ++k)
            cells << read.shown(indicator, unit, k);
        if (read.layout().standard) cells << read.standardShown(indicator, unit);
        return cells;
    }
    TestProgram p;
    ReportFixture f{p};
    ReportContext rc{p.ctx};
};

TEST_F(TextSheetRows, SolvencyEndsWithTheFinancialLeverageAndItsStandard) {
    p.state.RefTradeIndex = true;
    // Shown as a number with two decimals, as the row's kind is.
    f.standard(QStringLiteral("制造业"), QStringLiteral("财务杠杆系数"), 1.456);
    // The index divides 100 by 400, which gives 25.00% in each period. No standard is stored for
    // it, so its standard column reads 无.
    f.selfDef(QStringLiteral("货币资金比"), QStringLiteral("偿债分析"), QStringLiteral("资产负债表"),
              QStringLiteral("货币资金"), QStringLiteral("资产负债表"), QStringLiteral("资产总计"));
    const ConclusionValues values = computeTopicTextValues(rc, TopicId::Solvency);
    // A zero divisor is shown as "/0" and not left blank: in 2012, 150 less the finance cost of
    // 150 leaves nothing to divide by. For 2011, -100 / -110 rounds to 0.91.
    EXPECT_EQ(row(values, 6), (QStringList{QStringLiteral("6、财务杠杆系数"), "1.25", "/0", "0.91", "1.46"}));
    // The self-defined index follows it, numbered on.
    EXPECT_EQ(row(values, 7), (QStringList{QStringLiteral("7、货币资金比"), "25.00%", "25.00%", "25.00%",
                                           QStringLiteral("无")}));
    EXPECT_EQ(values.matrix.layout().indicators, 7);
}

TEST_F(TextSheetRows, IncomeEndsWithItsOwnBreakEvenRevenueWithoutBudgetCells) {
    p.state.RefTradeIndex = true;
    p.state.BudgetAnalysis = true;
    // This standard is stored as text and is shown just as stored, "120000", whereas a numeric
    // standard such as 1.456 is rounded to 1.46.
    f.standard(QStringLiteral("制造业"), QStringLiteral("盈亏平衡点营业收入"), QStringLiteral("120000"));
    // The budget row takes the run's own period kind, so that it matches period 1. Its revenue of
    // 800 against the actual 1000 gives a difference of 200 and a ratio of 1.25.
    p.db.exec(QStringLiteral("INSERT INTO 利润表 (corp_id, sy_year, sy_month, period, ysorsj, "
                             "\"一、营业收入\") VALUES (7, '2013', '12', ?, '预算数', ?)"),
              {p.state.PeriodType, Amount::fromDouble(800).value().toDb()});
    f.selfDef(QStringLiteral("货币资金比"), QStringLiteral("收入分析"), QStringLiteral("资产负债表"),
              QStringLiteral("货币资金"), QStringLiteral("资产负债表"), QStringLiteral("资产总计"));
    const ConclusionValues values = computeTopicTextValues(rc, TopicId::Income);
    EXPECT_EQ(row(values, 5),
              (QStringList{QStringLiteral("5、盈亏平衡点营业收入"), "500.00", "800.00", "/0", "120000"}));
    // The break-even row is also a revenue figure, but the budget is for the actual revenue in row
    // 1, so row 5 must carry no comparison.
    EXPECT_FALSE(values.budgets.at(5, 1));
    // The budget comparison stays on the revenue row.
    ASSERT_TRUE(values.budgets.at(1, 1));
    EXPECT_EQ(values.budgets.at(1, 1)->cells(), (std::array<std::optional<double>, 3>{800.0, 200.0, 1.25}));
    EXPECT_EQ(values.matrix.label(6), QStringLiteral("6、货币资金比"));
}

TEST_F(TextSheetRows, AGroupHasEachAddedRowAsABlockOfItsUnits) {
    f.group({{"7", QStringLiteral("甲公司"), QStringLiteral("制造业"), {}},
             {"8", QStringLiteral("乙公司"), QStringLiteral("制造业"), {}}});
    const ConclusionValues values = computeTopicTextValues(rc, TopicId::Solvency);
    EXPECT_EQ(row(values, 6, 1), (QStringList{QStringLiteral("6、财务杠杆系数"), QStringLiteral("甲公司"),
                                              "1.25", "/0", "0.91"}));
    EXPECT_EQ(row(values, 6, 2), (QStringList{QStringLiteral("6、财务杠杆系数"), QStringLiteral("乙公司"),
                                              "1.25", "/0", "0.91"}));
    // The second unit adds a line inside each indicator's block and not an indicator of its own,
    // so the count is the same six as for one unit without a self-defined index.
    EXPECT_EQ(values.matrix.layout().indicators, 6);

    ReportContext income(p.ctx);
    const ConclusionValues incomeValues = computeTopicTextValues(income, TopicId::Income);
    EXPECT_EQ(row(incomeValues, 5, 1), (QStringList{QStringLiteral("5、盈亏平衡点营业收入"),
                                                    QStringLiteral("甲公司"), "500.00", "800.00", "/0"}));
    // Twice unit 7's 500.00 and 800.00, now long enough to show the thousands separator. For 2011
    // doubling does not help, as revenue is still below cost.
    EXPECT_EQ(row(incomeValues, 5, 2), (QStringList{QStringLiteral("5、盈亏平衡点营业收入"),
                                                    QStringLiteral("乙公司"), "1,000.00", "1,600.00", "/0"}));
}

// ---- the report of all topics in one document

class OneDocumentTextReport : public DemoReportTest<> {
  protected:
    // The section headings in order: the paragraphs that hold a topic text alone, and the evaluation's.
    QStringList headings() const {
        QStringList list;
        // The whole paragraph has to match, so conclusions that merely mention a topic do not
        // count as headings.
        for (const QString& t : paragraphTexts(rc.document))
            if (AnalysisTopics::byText(t) || t == QStringLiteral("企业整体评价")) list << t;
        return list;
    }
    ReportContext rc{p.ctx};
};

TEST_F(OneDocumentTextReport, SectionsFollowInTopicOrderAndCloseWithTheEvaluation) {
    ASSERT_EQ(oneDocumentReport(rc), ReportOutcome::Completed) << p.messages.texts().join('|').toStdString();
    QStringList expected = AnalysisTopics::texts();
    expected << QStringLiteral("企业整体评价");
    // Comparing the full list checks the order and also that no section is missing or written
    // twice.
    EXPECT_EQ(headings(), expected);
    EXPECT_EQ(paragraphTexts(rc.document).first(), p.state.CorpName + QStringLiteral("财务分析报告"));
    EXPECT_EQ(rc.fileTitle, p.state.CorpName + QStringLiteral("财务分析报告"));
    EXPECT_EQ(rc.document.headerPageNumber(), Alignment::Right);
}

TEST_F(OneDocumentTextReport, WithoutCashFlowStatementsTheCashFlowSectionIsLeftOut) {
    p.db.exec(QStringLiteral("DELETE FROM 现金流量表"));
    ASSERT_EQ(oneDocumentReport(rc), ReportOutcome::Completed) << p.messages.texts().join('|').toStdString();
    QStringList expected = AnalysisTopics::texts();
    expected.removeAll(QStringLiteral("现金流量分析"));
    expected << QStringLiteral("企业整体评价");
    EXPECT_EQ(headings(), expected);
    // Within the combined report the section is dropped without a word, whereas the cash-flow
    // report on its own stops with a message.
    EXPECT_TRUE(p.messages.empty());
}

TEST_F(OneDocumentTextReport, AGroupIsTitledAsAGroupAndEvaluatedUnitByUnit) {
    makeTestGroup(f, QString());
    ASSERT_EQ(oneDocumentReport(rc), ReportOutcome::Completed) << p.messages.texts().join('|').toStdString();
    const QStringList texts = paragraphTexts(rc.document);
    EXPECT_EQ(texts.first(), QStringLiteral("集团财务分析报告"));
    // The first section's heading follows directly after the unit names. In this report it is the
    // bare topic text, without the 结论 that ends the heading of a single-topic report.
    EXPECT_EQ(texts.mid(3, 3), QStringList({"演示公司", "第二公司", "利润分析"}));
    // The evaluation closes the document with one paragraph per unit, so the last paragraph
    // belongs to the group's second unit.
    EXPECT_TRUE(texts.last().startsWith(QStringLiteral("    第二公司：")));
}

TEST_F(OneDocumentTextReport, AMissingStatementStopsBeforeAnythingIsWritten) {
    // Only the income statements of period 2 are removed. One gap in one analysed period is enough
    // to stop the whole report.
    p.db.exec(QStringLiteral("DELETE FROM 利润表 WHERE sy_year = ?"), {p.state.PeriodTable[1].SXYear});
    EXPECT_EQ(oneDocumentReport(rc), ReportOutcome::Stopped);
    // The check records the gap as a negative state, which sets it apart from the positive value
    // used when there are merely no cash-flow statements.
    EXPECT_LT(p.state.DataCheckState, 0);
    EXPECT_EQ(rc.document.paragraphCount(), 1);
}

TEST_F(OneDocumentTextReport, AFailedOpeningStopsWithOneMessage) {
    p.state.RefTradeIndex = true;
    p.state.CorpTrade = QStringLiteral("没有标准的行业");
    // The section is called directly on an empty document, which makes it the opening one; its
    // failure stops the report.
    EXPECT_EQ(TextReportSection(rc, AnalysisTopics::topic(TopicId::Profit), {}), ReportOutcome::Stopped);
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("辅助excel表格操作失败！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("文字利润分析"));
    EXPECT_EQ(rc.document.paragraphCount(), 1);
}

TEST_F(OneDocumentTextReport, ALaterSectionWhoseSheetFailsIsLeftOut) {
    // The first section must succeed before the state changes, so that the failure below meets a
    // document with content.
    ASSERT_EQ(TextReportSection(rc, AnalysisTopics::topic(TopicId::Profit), {}), ReportOutcome::Completed);
    const QString before = documentPlainText(rc.document);
    p.state.RefTradeIndex = true;
    p.state.CorpTrade = QStringLiteral("没有标准的行业");
    TextReportSection(rc, AnalysisTopics::topic(TopicId::Profitability), {});
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().title, QStringLiteral("文字获利分析"));
    // The failing section leaves nothing behind, not even its heading: the text is the same as
    // before the call.
    EXPECT_EQ(documentPlainText(rc.document), before);
}

TEST_F(OneDocumentTextReport, HeadingsTakeTheLayoutsFont) {
    CombinedChoices texts;
    texts.lineSpacing = QStringLiteral("单倍行距");
    texts.font = QStringLiteral("隶书");
    ASSERT_EQ(oneDocumentReport(rc, texts), ReportOutcome::Completed);
    for (int i = 1; i <= rc.document.paragraphCount(); ++i) {
        const Paragraph& para = rc.document.paragraph(i);
        if (AnalysisTopics::byText(para.text()) || para.text() == QStringLiteral("企业整体评价")) {
            // This font name is used as it is, unlike 楷体, which the single-topic test sees turned
            // into another name.
            EXPECT_EQ(para.uniformFormat().fontName, QStringLiteral("隶书")) << para.text().toStdString();
            EXPECT_EQ(para.uniformFormat().fontSize, 14) << para.text().toStdString();
        }
    }
    EXPECT_EQ(rc.document.paragraph(1).format().lineSpacing, LineSpacing::Single);
}

TEST_F(OneDocumentTextReport, HeadingsAreBoldAndTheirTextsAreNot) {
    ASSERT_EQ(oneDocumentReport(rc), ReportOutcome::Completed);
    int headingsSeen = 0;
    // The loop stops one short of the last paragraph, because each heading is checked together
    // with the paragraph after it.
    for (int i = 1; i < rc.document.paragraphCount(); ++i) {
        const Paragraph& para = rc.document.paragraph(i);
        if (!AnalysisTopics::byText(para.text()) && para.text() != QStringLiteral("企业整体评价")) continue;
        ++headingsSeen;
        EXPECT_TRUE(para.uniformFormat().bold) << para.text().toStdString();
        const Paragraph& body = rc.document.paragraph(i + 1);
        EXPECT_FALSE(body.uniformFormat().bold) << body.text().toStdString();
        EXPECT_EQ(body.uniformFormat().fontSize, 12) << body.text().toStdString();
    }
    // Eleven topics and the evaluation make 12. Without the count the loop would also pass if it
    // matched no heading at all.
    EXPECT_EQ(headingsSeen, 12);
}

} // namespace
