// The comprehensive chart report on the demonstration data: every topic's charts under one heading, the
// comprehensive row layout with and without cash-flow statements, and a group's one series per unit.
#include "ChartSheets.h"
#include "reports/indicators/ReportFixture.h"

#include "reports/charts/ChartPicture.h"
#include "reports/charts/ComprehensiveChartReport.h"
#include "reports/run/ReportContext.h"

#include <gtest/gtest.h>

using namespace chartsheets;

namespace {

// Each test runs the report once on a freshly logged-in program and then reads the results from
// rc: the paragraphs of rc.document and the charts kept on rc.sheet.
class ComprehensiveChartReportTest : public ::testing::Test {
  protected:
    void SetUp() override { p.loginDemo(); }

    // Captions (the labels "n、name") in document order.
    QStringList captions() const {
        // The mark "、" alone makes a paragraph a caption, so the title and the heading must not
        // contain it or the counts below would shift.
        QStringList list;
        for (const QString& t : paragraphTexts(rc.document))
            if (t.contains(QStringLiteral("、"))) list.append(t);
        return list;
    }
    int picturesAndSentences() const {
        const QStringList texts = paragraphTexts(rc.document);
        // Only whole paragraphs count. A picture sharing its paragraph with text would be missed,
        // and the total would then fall short of the captions.
        return int(texts.count(QStringLiteral("[图]")) + texts.count(kNoChartSentence));
    }
    const Worksheet::ChartSheet* chartSheet(const QString& name) const {
        for (const auto& made : rc.sheet->chartSheets())
            if (made.name == name) return &made;
        // Null stands for a name that is not there, so each test asserts on the pointer before
        // reading through it.
        return nullptr;
    }

    // The order matters: f and rc are built from p, so p has to be declared first and is destroyed
    // last.
    TestProgram p;
    ReportFixture f{p};
    ReportContext rc{p.ctx};
};

TEST_F(ComprehensiveChartReportTest, OneUnitGetsEveryTopicsChartsUnderOneHeading) {
    ASSERT_EQ(ComprehensiveChartReport(rc), ReportOutcome::Completed);
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    const QStringList texts = paragraphTexts(rc.document);
    EXPECT_EQ(texts.count(QStringLiteral("综合分析")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("利润分析")), 0);
    const QStringList shown = captions();
    ASSERT_EQ(shown.size(), 104);
    // The list counts from 0 and the captions from 1, so entry 6 carries number 7.
    EXPECT_EQ(shown[6], QStringLiteral("7、营业净利率"));
    EXPECT_EQ(shown[96], QStringLiteral("97、盈亏平衡点营业收入"));
    // As many pictures or replacement sentences as captions: an indicator without a drawable chart
    // still has to say so.
    EXPECT_EQ(picturesAndSentences(), 104);
    // The risk set starts at row 98: its first chart sheet is sheet100, a "金额" line chart.
    const Worksheet::ChartSheet* breakEven = chartSheet(QStringLiteral("sheet100"));
    ASSERT_NE(breakEven, nullptr);
    EXPECT_EQ(breakEven->chart.valueAxisTitle, QStringLiteral("金额"));
    EXPECT_EQ(breakEven->chart.effectiveType(), ChartType::LineMarkers);
    // 营业利润 (number 3) charted oldest first from row 4.
    const Worksheet::ChartSheet* operating = chartSheet(QStringLiteral("sheet6"));
    ASSERT_NE(operating, nullptr);
    EXPECT_EQ(operating->chart.series[0].name, QStringLiteral("营业利润"));
    // The last point is the newest period because the chart runs oldest first; a standard added
    // behind it would make this fail.
    EXPECT_EQ(shownCellText(operating->chart.series[0].points.last()), QStringLiteral("100,942,329.96"));
}

TEST_F(ComprehensiveChartReportTest, WithoutCashFlowStatementsTheLaterTopicsMoveUp) {
    // The statements have to go before the report runs. The 22 captions that disappear (104 - 82)
    // all stand before the risk set, so its first number falls from 97 to 75.
    p.db.exec(QStringLiteral("DELETE FROM 现金流量表"));
    ASSERT_EQ(ComprehensiveChartReport(rc), ReportOutcome::Completed);
    const QStringList shown = captions();
    ASSERT_EQ(shown.size(), 82);
    EXPECT_EQ(shown[74], QStringLiteral("75、盈亏平衡点营业收入"));
    EXPECT_EQ(picturesAndSentences(), 82);
    for (const QString& caption : shown)
        EXPECT_FALSE(caption.contains(QStringLiteral("现金流量"))) << caption.toStdString();
}

TEST_F(ComprehensiveChartReportTest, AGroupChartsEveryUnitOnEveryChart) {
    f.unit(QStringLiteral("2"), QStringLiteral("第二公司"), QStringLiteral("建筑业"));
    f.periods(QStringLiteral("2"), {QStringLiteral("2013"), QStringLiteral("2012"), QStringLiteral("2011")});
    f.group({{"1", QStringLiteral("演示公司"), QStringLiteral("制造业"), {}},
             {"2", QStringLiteral("第二公司"), QStringLiteral("建筑业"), {}}});
    // The self-defined indicator adds one caption to the 104 and is numbered after all the
    // built-in ones, although its topic is 偿债分析.
    f.selfDef(QStringLiteral("自定义负债率"), QStringLiteral("偿债分析"), QStringLiteral("资产负债表"),
              QStringLiteral("流动负债合计"), QStringLiteral("资产负债表"), QStringLiteral("资产总计"));
    ASSERT_EQ(ComprehensiveChartReport(rc), ReportOutcome::Completed);
    EXPECT_EQ(rc.document.paragraph(1).text(), QStringLiteral("集团分析报告"));
    const QStringList shown = captions();
    ASSERT_EQ(shown.size(), 105);
    EXPECT_EQ(shown.last(), QStringLiteral("105、自定义负债率"));
    // One series for each of the two units, also where the second unit has no usable values.
    for (const auto& made : rc.sheet->chartSheets())
        EXPECT_EQ(made.chart.series.size(), 2) << made.name.toStdString();
    // The solvency set starts at row 19 × 2 + 2 = 40: sheets sheet42 to sheet46.
    ASSERT_NE(chartSheet(QStringLiteral("sheet42")), nullptr);
    // Row 40 is the first unit's row of that indicator and so matches series 0. A group's periods
    // start in column 3, because column 2 holds the unit name.
    chartsheets::expectPointsOfRow(chartSheet(QStringLiteral("sheet42"))->chart.series[0], *rc.sheet, 40, 3,
                                   p.state.periodCount(), true);
}

} // namespace
