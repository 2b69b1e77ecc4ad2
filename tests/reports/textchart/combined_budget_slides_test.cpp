// The budget columns of the combined report's profit, income and cost-and-expense sections, the conclusion
// slides of one unit, and the future financing-need section.
#include "CombinedFixture.h"
#include "office/SlideDeck.h"
#include "office/Worksheet.h"
#include "reports/indicators/BudgetCells.h"
#include "reports/textchart/CombinedBudget.h"
#include "reports/textchart/CombinedOpening.h"
#include "reports/textchart/CombinedRecipe.h"
#include "reports/textchart/CombinedSection.h"
#include "reports/textchart/CombinedSlides.h"
#include "reports/textchart/FinancingNeedSection.h"

namespace {

// The budget cells of a table row: its last three cells.
QStringList budgetCells(const Table& t, int row) {
    const int n = t.columnCount();
    return {t.text(row, n - 2), t.text(row, n - 1), t.text(row, n)};
}

class CombinedBudget : public CombinedFixture {
  protected:
    void SetUp() override {
        CombinedFixture::SetUp();
        p.state.BudgetAnalysis = true;
        // The demonstration data's own budget rows give way to each test's.
        p.db.exec("DELETE FROM 利润表 WHERE ysorsj = '预算数'");
    }
    // The income section's table of a whole run.
    void runReport() {
        rc = std::make_unique<ReportContext>(p.ctx);
        ASSERT_EQ(run(*rc), ReportOutcome::Completed);
        EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    }
    const Table& table(const char* topic) {
        const Table* t = sectionTable(rc->document, QString::fromUtf8(topic));
        EXPECT_NE(t, nullptr);
        return *t;
    }
    std::unique_ptr<ReportContext> rc;
};

TEST_F(CombinedBudget, WithoutABudgetRowEveryBudgetCellIsInvalid) {
    runReport();
    const Table& income = table("收入分析");
    EXPECT_EQ(tableCells(income)[0].mid(4), (QStringList{"本期预算", "实际-预算", "实际/预算"}));
    EXPECT_EQ(budgetCells(income, 2), (QStringList{"/0", "/0", "/0"}));
    const Table& profit = table("利润分析");
    EXPECT_EQ(budgetCells(profit, 2), (QStringList{"/0", "/0", "/0"}));
    EXPECT_EQ(budgetCells(profit, 3), (QStringList{"/0", "/0", "/0"}));
    const Table& cost = table("成本费用分析");
    ASSERT_EQ(cost.rowCount(), 5);
    for (int r = 2; r <= 5; ++r)
        EXPECT_EQ(budgetCells(cost, r), (QStringList{"/0", "/0", "/0"}));
    // Sections without a budget comparison keep their table.
    EXPECT_EQ(table("偿债分析").columnCount(), 4);
}

TEST_F(CombinedBudget, ABudgetOfZeroShowsZeroTheDifferenceAndNoRatio) {
    budgetRow("2013", "12", "年", {{"一、营业收入", 0}, {"四、净利润", 0}});
    runReport();
    const Table& income = table("收入分析");
    EXPECT_EQ(budgetCells(income, 2), (QStringList{"0", income.text(2, 2), "/0"}));
    EXPECT_EQ(budgetCells(table("利润分析"), 3), (QStringList{"0", table("利润分析").text(3, 2), "/0"}));
}

TEST_F(CombinedBudget, AnOrdinaryBudgetShowsBudgetDifferenceAndRatio) {
    // Actual 2013 revenue 731,260,000.29 against a budget of 700,000,000.
    budgetRow("2013", "12", "年",
              {{"一、营业收入", 700000000}, {"三、利润总额", 100000000}, {"管理费用", 40000000}});
    runReport();
    EXPECT_EQ(budgetCells(table("收入分析"), 2), (QStringList{"700,000,000.00", "31,260,000.29", "1.04"}));
    EXPECT_EQ(budgetCells(table("利润分析"), 2), (QStringList{"100,000,000.00", "1,826,958.05", "1.02"}));
    // 管理费用 is the third headline of the cost section.
    EXPECT_EQ(budgetCells(table("成本费用分析"), 4), (QStringList{"40,000,000.00", "2,764,706.89", "1.07"}));
    // The conclusions quote the comparison of the sheet's cells.
    EXPECT_TRUE(documentPlainText(rc->document)
                    .contains("，本期预算数为700,000,000.00，实际数与预算数之差为31,260,000.29"))
        << documentPlainText(rc->document).toStdString();
}

TEST_F(CombinedBudget, TheFullYearBudgetIsTheYearRowOfDecember) {
    p.state.CompareFullYearBudget = true;
    p.state.PeriodType = QStringLiteral("月");
    p.db.exec("UPDATE 利润表 SET period = '月'");
    p.db.exec("UPDATE 资产负债表 SET period = '月'");
    p.db.exec("UPDATE 现金流量表 SET period = '月'");
    // A budget of the month itself does not count; the year's budget row does.
    budgetRow("2013", "12", "月", {{"一、营业收入", 1}});
    budgetRow("2013", "12", "年", {{"一、营业收入", 700000000}});
    runReport();
    const Table& income = table("收入分析");
    EXPECT_EQ(income.text(1, income.columnCount() - 2), "全年预算");
    EXPECT_EQ(budgetCells(income, 2)[0], "700,000,000.00");
}

TEST_F(CombinedBudget, AGroupComparesEveryUnitWithItsOwnBudget) {
    testGroup();
    budgetRow("2013", "12", "年", {{"一、营业收入", 700000000}});
    runReport();
    const Table& income = table("收入分析");
    ASSERT_EQ(income.rowCount(), 3);
    EXPECT_EQ(budgetCells(income, 2)[0], "700,000,000.00");
    EXPECT_EQ(budgetCells(income, 3), (QStringList{"/0", "/0", "/0"}));
}

TEST(BudgetCellText, TheTableShowsNumbersWithTwoDecimalsAndKeepsTheMarks) {
    EXPECT_EQ(BudgetFigure{std::nullopt}.shown(), "/0");
    EXPECT_EQ(BudgetFigure{0.0}.shown(), "0");
    EXPECT_EQ(BudgetFigure{-0.0}.shown(), "0.00"); // a zero ratio of a negative budget
    EXPECT_EQ(BudgetFigure{1234.5}.shown(), "1,234.50");
    EXPECT_EQ(BudgetFigure{-20}.shown(), "-20.00");
    EXPECT_EQ(BudgetFigure{1.05}.shown(), "1.05");
}

// The sheet's budget cells are the cells the unformatted figures made when typed in.
TEST(BudgetCellText, TheSheetCellIsTheFigureAsTheSheetReadsIt) {
    EXPECT_EQ(BudgetFigure{std::nullopt}.sheetCell(), coerceCellText("/0"));
    for (const double v : {0.0, -0.0, 1234.5, -500.0, 1.25, 166.666666666667, 1e-7, 1e20})
        EXPECT_EQ(BudgetFigure{v}.sheetCell(), coerceCellText(QString::number(v, 'g', 15))) << v;
}

class CombinedSlides : public CombinedFixture {
  protected:
    QStringList slideTitles(const ReportContext& rc) {
        QStringList titles;
        for (int i = 1; i <= rc.slides.slideCount(); ++i)
            titles << rc.slides.slide(i).title;
        return titles;
    }
};

TEST_F(CombinedSlides, OneSlidePerTopicInTopicOrder) {
    p.state.GeneratePpt = true;
    ReportContext rc(p.ctx);
    ASSERT_EQ(run(rc), ReportOutcome::Completed);
    QStringList topics;
    for (const AnalysisTopic& t : AnalysisTopics::all())
        topics << t.text;
    EXPECT_EQ(slideTitles(rc), topics);
    for (int i = 1; i <= rc.slides.slideCount(); ++i) {
        EXPECT_FALSE(rc.slides.slide(i).text.contains('\r')) << i;
        EXPECT_FALSE(rc.slides.slide(i).text.contains('\n')) << i;
    }
    // The sentence forms carry no opening comma; the risk slide holds the leverage text alone.
    EXPECT_FALSE(rc.slides.slide(1).text.startsWith("，"));
    EXPECT_TRUE(rc.slides.slide(10).text.startsWith("本期经营杠杆系数为"))
        << rc.slides.slide(10).text.toStdString();
    // The cost-and-expense slide carries the text of 管理费用 up to its control clause, without the label.
    EXPECT_TRUE(rc.slides.slide(8).text.startsWith("2013年12月31日为42,764,706.89元"))
        << rc.slides.slide(8).text.toStdString();
    EXPECT_TRUE(rc.slides.slide(8).text.endsWith("管理费用控制有效"))
        << rc.slides.slide(8).text.toStdString();
    // The document is the same as without slides.
    p.state.GeneratePpt = false;
    ReportContext plain(p.ctx);
    ASSERT_EQ(run(plain), ReportOutcome::Completed);
    EXPECT_EQ(documentPlainText(plain.document), documentPlainText(rc.document));
    EXPECT_EQ(plain.slides.slideCount(), 0);
}

TEST_F(CombinedSlides, WithoutCashFlowTheLaterSlidesAreAppendedInOrder) {
    p.state.GeneratePpt = true;
    p.db.exec("DELETE FROM 现金流量表");
    ReportContext rc(p.ctx);
    ASSERT_EQ(run(rc), ReportOutcome::Completed);
    EXPECT_EQ(slideTitles(rc),
              (QStringList{"利润分析", "获利分析", "偿债分析", "营运分析", "资产结构分析", "资本结构分析",
                           "收入分析", "成本费用分析", "风险分析", "成长分析"}));
}

TEST_F(CombinedSlides, AnIncomparableCostRowLeavesItsSlideEmptyAndAGroupGetsNone) {
    p.state.GeneratePpt = true;
    // 管理费用 of 2012 is 0: the row's change cannot be computed.
    p.db.exec("UPDATE 利润表 SET 管理费用 = 0 WHERE sy_year = '2012'");
    ReportContext rc(p.ctx);
    ASSERT_EQ(run(rc), ReportOutcome::Completed);
    ASSERT_EQ(rc.slides.slideCount(), 11);
    EXPECT_EQ(rc.slides.slide(8).title, "");
    EXPECT_EQ(rc.slides.slide(8).text, "");
    EXPECT_EQ(rc.slides.slide(9).title, "现金流量分析");

    testGroup();
    ReportContext group(p.ctx);
    ASSERT_EQ(run(group), ReportOutcome::Completed);
    EXPECT_EQ(group.slides.slideCount(), 0);
}

TEST(ClauseSentence, DropsTheOpeningAndClosingMarksAndLineBreaks) {
    EXPECT_EQ(clauseSentence("，产权比率比上期下降，权益净利率上升"), "产权比率比上期下降，权益净利率上升");
    EXPECT_EQ(clauseSentence("。\r\n    从杜邦分析体系看，本期权益净利率比上期提高，"),
              "从杜邦分析体系看，本期权益净利率比上期提高");
    EXPECT_EQ(clauseSentence(""), "");
}

class FinancingNeed : public CombinedFixture {
  protected:
    void financingRow(const QString& id, double rze) {
        p.db.exec("INSERT INTO rze (corp_id, qcxj, xjxssr, xjsrxj, rze, zdxjcyl) VALUES (?, ?, ?, ?, ?, ?)",
                  {id.toInt(), Amount::fromDouble(1500000).value().toDb(),
                   Amount::fromDouble(-12.5).value().toDb(), Amount::fromDouble(0.456).value().toDb(),
                   Amount::fromDouble(rze).value().toDb(), 0});
    }
    // An open report: the opening written, as the first section leaves it.
    std::unique_ptr<ReportContext> openReport() {
        auto rc = std::make_unique<ReportContext>(p.ctx);
        OpenTwCombinedReport(*rc, QStringLiteral("演示公司"), choices.layout());
        return rc;
    }
};

TEST_F(FinancingNeed, OneTableOfTheUnitsItemsUnderTheNumberedHeading) {
    financingRow("1", 20000);
    p.state.DataCheckState = 0;
    auto rc = openReport();
    ASSERT_TRUE(AppendTwFinancingNeedSection(*rc, choices));
    EXPECT_TRUE(p.messages.empty());
    EXPECT_TRUE(documentPlainText(rc->document).contains("十二、未来融资额分析"));
    ASSERT_EQ(rc->document.tables().size(), 1);
    const QList<QStringList> rows = tableCells(*rc->document.tables().first());
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows[0], (QStringList{"单位名称", "项目名称", "金额"}));
    EXPECT_EQ(rows[1], (QStringList{"演示公司", "期初现金", "1,500,000.00"}));
    EXPECT_EQ(rows[2], (QStringList{"", "现金销售收入", "-12.50"}));
    EXPECT_EQ(rows[3], (QStringList{"", "现金收入小计", "0.46"}));
    EXPECT_EQ(rows[4], (QStringList{"", "付现成本", "0.00"}));
    EXPECT_EQ(rows[10], (QStringList{"", "融资额", "20,000.00"}));
    EXPECT_EQ(rows[11][1], "最低现金持有量");
}

TEST_F(FinancingNeed, WithoutCashFlowTheHeadingIsTheEleventh) {
    financingRow("1", 0);
    p.state.DataCheckState = 1;
    auto rc = openReport();
    ASSERT_TRUE(AppendTwFinancingNeedSection(*rc, choices));
    EXPECT_TRUE(documentPlainText(rc->document).contains("十一、未来融资额分析"));
}

TEST_F(FinancingNeed, AGroupUnitWithoutItsRowStopsTheSectionWithItsMessage) {
    testGroup();
    financingRow("1", 1);
    auto rc = openReport();
    EXPECT_FALSE(AppendTwFinancingNeedSection(*rc, choices));
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, "融资额分析失败！");
    EXPECT_EQ(p.messages.last().title, "融资额分析");
    // The first unit's table is complete, the second one's was begun.
    ASSERT_EQ(rc->document.tables().size(), 2);
    EXPECT_EQ(rc->document.tables().first()->text(11, 3), "1.00");
    EXPECT_EQ(rc->document.tables().last()->text(2, 1), "第二公司");
}

// A unit's table is built before it is written: beside the captions stand the amounts read, the first ones
// only when an item was empty.
TEST(FinancingNeedTable, TheAmountsReadStandBesideTheFirstCaptions) {
    const QList<Amount> read{Amount::fromDouble(1500000).value(), Amount::fromDouble(-12.5).value()};
    const CellTable table = financingNeedTable(QStringLiteral("甲"), read);
    ASSERT_EQ(table.rowCount(), 12);
    ASSERT_EQ(table.columnCount(), 3);
    EXPECT_EQ(table.cell(1, 3)->shown(), "金额");
    EXPECT_EQ(table.cell(2, 1)->shown(), "甲");
    EXPECT_EQ(table.cell(3, 1), nullptr) << "the unit's name stands once";
    EXPECT_EQ(table.cell(2, 3)->shown(), "1,500,000.00");
    EXPECT_EQ(table.cell(3, 3)->shown(), "-12.50");
    EXPECT_EQ(table.cell(3, 2)->shown(), "现金销售收入");
    EXPECT_EQ(table.cell(12, 2)->shown(), "最低现金持有量");
    EXPECT_EQ(table.cell(4, 3), nullptr);
}

} // namespace

namespace {

TEST_F(CombinedBudget, TheBudgetSectionsChartTheOldestPeriodFirstLikeEveryOtherChart) {
    budgetRow("2013", "12", "年", {{"一、营业收入", 700000000}});
    ReportContext rc(p.ctx);
    writeCombinedSectionBody(rc, combinedSectionRecipe(TopicId::Income), choices);
    const QList<Worksheet::ChartSheet>& charts = rc.sheet->chartSheets();
    ASSERT_EQ(charts.size(), 1);
    EXPECT_EQ(charts.first().chart.categories, (QStringList{"2011年12月", "2012年12月", "2013年12月"}));
    // The conclusions read the newest period first again, with the budget cells where they were written.
    EXPECT_EQ(rc.sheet->text(1, 2), "2013年12月");
    EXPECT_EQ(rc.sheet->text(2, 5), "700000000");
}

} // namespace
