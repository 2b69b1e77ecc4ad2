// The topic chart reports on the demonstration data: the document's captions and pictures in order, the
// charts kept on the scratch sheet, a group's one series per unit, the cash-flow refusal, and golden files
// of the whole text with every chart's title, categories, series and values.
#include "ChartSheets.h"
#include "reports/indicators/ReportFixture.h"

#include "office/DocumentText.h"
#include "reports/charts/ChartPicture.h"
#include "reports/charts/TopicChartReport.h"
#include "reports/run/ReportContext.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

using namespace chartsheets;

namespace {

// A test sets up units, standards or missing statements through f and p, runs one topic's report
// into rc, and then reads the document and the chart sheets from rc.
class TopicChartReportTest : public ::testing::Test {
  protected:
    void SetUp() override { p.loginDemo(); }

    // The demonstration unit and a second unit whose statements hold only zeros: its ratios are "/0",
    // gaps in the charts.
    void twoUnitGroup() {
        f.unit(QStringLiteral("2"), QStringLiteral("第二公司"), QStringLiteral("建筑业"));
        f.periods(QStringLiteral("2"),
                  {QStringLiteral("2013"), QStringLiteral("2012"), QStringLiteral("2011")});
        // Both units have to be in the group before the report runs; their order here is the order
        // of the series on each chart.
        f.group({{"1", QStringLiteral("演示公司"), QStringLiteral("制造业"), {}},
                 {"2", QStringLiteral("第二公司"), QStringLiteral("建筑业"), {}}});
    }

    // f and rc are built from p, so p must stay the first member.
    TestProgram p;
    ReportFixture f{p};
    ReportContext rc{p.ctx};
};

// Gives the charted part of the document alone: everything before the caption "1、" is skipped and
// empty lines are dropped. Captions then sit at even places and their pictures at odd ones.
QStringList captionsAndPictures(const Document& document) {
    QStringList out;
    const QStringList texts = paragraphTexts(document);
    bool started = false;
    for (const QString& t : texts) {
        // Once set, the flag stays set, so later captions and pictures are taken whatever they
        // start with.
        if (t.startsWith(QStringLiteral("1、"))) started = true;
        if (started && !t.isEmpty()) out.append(t);
    }
    return out;
}

// The report's text, then every chart kept on the scratch sheet.
QString reportWithCharts(const ReportContext& rc) {
    QString text = documentPlainText(rc.document);
    text += QStringLiteral("\n== 图表 ==\n");
    // The plain text does not carry a chart's numbers, so each chart adds a line of its own and a
    // changed value or axis title shows up as a text difference.
    for (const Worksheet::ChartSheet& made : rc.sheet->chartSheets())
        text += describeChartSheet(made) + QLatin1Char('\n');
    return text;
}

TEST_F(TopicChartReportTest, ProfitOfTheDemonstrationUnitHasSixCaptionedCharts) {
    ASSERT_EQ(TopicChartReport(rc, TopicId::Profit), ReportOutcome::Completed);
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    EXPECT_EQ(rc.document.paragraph(1).text(), QStringLiteral("演示公司分析报告"));
    EXPECT_TRUE(paragraphTexts(rc.document).contains(QStringLiteral("利润分析")));
    const QStringList shown = captionsAndPictures(rc.document);
    // Six captions, each with a picture or the sentence that replaces it. The loop below indexes
    // up to 11 and relies on this size.
    ASSERT_EQ(shown.size(), 12);
    for (int i = 0; i < 6; ++i) {
        // For i = 2 the caption is entry 4 and starts with "3、"; its picture is entry 5.
        EXPECT_TRUE(shown[2 * i].startsWith(QStringLiteral("%1、").arg(i + 1))) << shown[2 * i].toStdString();
        EXPECT_TRUE(shown[2 * i + 1] == QStringLiteral("[图]") || shown[2 * i + 1] == kNoChartSentence);
    }
    EXPECT_FALSE(rc.deliverSheet);
    EXPECT_EQ(rc.document.headerPageNumber(), Alignment::Right);
    // Periods run oldest first on every chart; the profit charts never show the standard.
    ASSERT_FALSE(rc.sheet->chartSheets().isEmpty());
    // The reference points into the chart sheets of rc, so it is read before anything else touches
    // them.
    const ChartDefinition& operating = rc.sheet->chartSheets()[0].chart;
    EXPECT_EQ(operating.categories, (QStringList{QStringLiteral("2011年12月"), QStringLiteral("2012年12月"),
                                                 QStringLiteral("2013年12月")}));
}

TEST_F(TopicChartReportTest, TheValuesOnTheChartAreTheIndicatorReportsOldestFirst) {
    ASSERT_EQ(TopicChartReport(rc, TopicId::Profit), ReportOutcome::Completed);
    // 营业利润, as the indicator report shows it newest first: 100,942,329.96, 82,892,808.67, 67,707,860.91.
    const Worksheet::ChartSheet* operating = nullptr;
    // The sheet is found by name and not by place: indicator 3 stands in row 4, and the name adds
    // 2 to the row.
    for (const auto& made : rc.sheet->chartSheets())
        if (made.name == QStringLiteral("sheet6")) operating = &made;
    ASSERT_NE(operating, nullptr);
    ASSERT_EQ(operating->chart.series.size(), 1);
    EXPECT_EQ(operating->chart.series[0].name, QStringLiteral("营业利润"));
    QStringList values;
    // Comparing the shown texts checks the number format together with the value.
    for (const CellValue& v : operating->chart.series[0].points)
        values.append(shownCellText(v));
    EXPECT_EQ(values, (QStringList{QStringLiteral("67,707,860.91"), QStringLiteral("82,892,808.67"),
                                   QStringLiteral("100,942,329.96")}));
    EXPECT_EQ(operating->chart.effectiveType(), ChartType::LineMarkers);
}

TEST_F(TopicChartReportTest, RatiosTakeTheStandardWhenTheReportComparesWithIt) {
    // The comparison has to be switched on, and the standard stored, before the report runs.
    p.state.RefTradeIndex = true;
    f.standard(QStringLiteral("制造业"), QStringLiteral("资产负债率"), 0.5);
    ASSERT_EQ(TopicChartReport(rc, TopicId::Solvency), ReportOutcome::Completed);
    const ChartDefinition& debt = rc.sheet->chartSheets()[0].chart;
    // The standard is one more category behind the periods, and each series gets one more point
    // for it; the stored 0.5 is shown as "50.00%".
    EXPECT_EQ(debt.categories.last(), QStringLiteral("行业标准"));
    EXPECT_EQ(shownCellText(debt.series[0].points.last()), QStringLiteral("50.00%"));
}

TEST_F(TopicChartReportTest, AGroupDrawsOneSeriesPerUnit) {
    twoUnitGroup();
    ASSERT_EQ(TopicChartReport(rc, TopicId::Solvency), ReportOutcome::Completed);
    EXPECT_EQ(rc.document.paragraph(1).text(), QStringLiteral("集团分析报告"));
    // The fixed size also makes the index 4 used below valid.
    ASSERT_EQ(rc.sheet->chartSheets().size(), 5);
    for (const auto& made : rc.sheet->chartSheets()) {
        ASSERT_EQ(made.chart.series.size(), 2) << made.name.toStdString();
        EXPECT_EQ(made.chart.series[0].name, QStringLiteral("演示公司"));
        EXPECT_EQ(made.chart.series[1].name, QStringLiteral("第二公司"));
    }
    // Two rows per indicator below the header put the fifth one at 4 × 2 + 2 = 10 for the first
    // unit; the periods start in column 3.
    chartsheets::expectPointsOfRow(rc.sheet->chartSheets()[4].chart.series[0], *rc.sheet, 10, 3,
                                   p.state.periodCount(), true);
    // The second unit's "/0" values are gaps: text points, not zeros.
    const CellValue gap = rc.sheet->chartSheets()[0].chart.series[1].points[0];
    EXPECT_FALSE(gap.isNumber());
    EXPECT_EQ(gap.text, QStringLiteral("/0"));
}

TEST_F(TopicChartReportTest, CashFlowWithoutStatementsIsRefused) {
    // Removes the statements of every unit after the login, so the report itself has to notice
    // that they are missing.
    p.db.exec(QStringLiteral("DELETE FROM 现金流量表"));
    EXPECT_EQ(TopicChartReport(rc, TopicId::CashFlow), ReportOutcome::Stopped);
    // An empty message list ends the test here, so the next check has a text to search.
    ASSERT_FALSE(p.messages.empty());
    EXPECT_TRUE(p.messages.texts().join('|').contains(QStringLiteral("无法进行现金流量分析")));
    // The refusal must come before any chart is drawn into the document.
    EXPECT_TRUE(rc.document.pictures().isEmpty());
}

TEST_F(TopicChartReportTest, ProfitReportMatchesItsGoldenFile) {
    ASSERT_EQ(TopicChartReport(rc, TopicId::Profit), ReportOutcome::Completed);
    // The golden text covers the whole report, so any intended change to wording, order or number
    // format needs a new golden file.
    expectGoldenText(QStringLiteral("charts/lr-unit.txt"), reportWithCharts(rc));
}

// Puts together what the other tests try singly: a group, a unit full of "/0" values, a standard
// and a self-defined indicator.
TEST_F(TopicChartReportTest, SolvencyGroupReportWithStandardsMatchesItsGoldenFile) {
    twoUnitGroup();
    // All of the setup from here to the report call affects the golden text, including the trade
    // the standard is stored for.
    p.state.RefTradeIndex = true;
    f.standard(QStringLiteral("制造业"), QStringLiteral("流动比率"), 2);
    f.selfDef(QStringLiteral("自定义负债率"), QStringLiteral("偿债分析"), QStringLiteral("资产负债表"),
              QStringLiteral("流动负债合计"), QStringLiteral("资产负债表"), QStringLiteral("资产总计"));
    ASSERT_EQ(TopicChartReport(rc, TopicId::Solvency), ReportOutcome::Completed);
    expectGoldenText(QStringLiteral("charts/cz-group.txt"), reportWithCharts(rc));
}

} // namespace
