// The chart and the text-and-chart analyses of a user-defined table: one chart per item from the scratch
// sheet, periods oldest first on the charts, the table and the conclusions of the text-and-chart report, and
// budget cells that the column swap around the charts leaves in place.
#include "AnalysisFixture.h"
#include "reports/charts/ChartSheets.h"

#include "office/DocumentText.h"
#include "office/Worksheet.h"

namespace {

using chartsheets::paragraphTexts;

class ChartAnalyses : public SalesTableFixture {
  protected:
    // Captions and pictures after the report head (the heading is the table's name).
    QStringList body() const {
        const QStringList texts = paragraphTexts(rc->document);
        QStringList out;
        for (qsizetype i = texts.indexOf(T) + 1; i < texts.size(); ++i)
            if (!texts[i].isEmpty()) out << texts[i];
        return out;
    }
    const QList<Worksheet::ChartSheet>& charts() const { return rc->sheet->chartSheets(); }
};

TEST_F(ChartAnalyses, OneChartPerItemWithThePeriodsOldestFirst) {
    rows("1", {"30", "1234.5"}, {"20", "2"}, {"10", "3"});
    p.state.BudgetAnalysis = true; // changes nothing in a chart report
    p.state.ShowGrowth = true;
    ASSERT_EQ(run(UserTableAnalysisKind::Chart, T, QStringLiteral("折线图")), ReportOutcome::Completed);
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    EXPECT_TRUE(rc->document.tables().isEmpty());
    EXPECT_EQ(body(), (QStringList{Sales, QStringLiteral("[图]"), Amount, QStringLiteral("[图]")}));
    ASSERT_EQ(charts().size(), 2);
    const ChartDefinition& first = charts()[0].chart;
    EXPECT_EQ(first.type, ChartType::LineMarkers);
    EXPECT_EQ(first.categories,
              (QStringList{QStringLiteral("2011年12月31日"), QStringLiteral("2012年12月31日"),
                           QStringLiteral("2013年12月31日")}));
    ASSERT_EQ(first.series.size(), 1);
    EXPECT_EQ(first.series[0].points[0].number, 10);
    EXPECT_EQ(first.series[0].points[2].number, 30);
    EXPECT_EQ(charts()[1].chart.series[0].points[2].number, 1234.5);
    // The sheet holds the periods and nothing else; it is never shown.
    EXPECT_TRUE(rc->sheet->text(2, 5).isEmpty());
    EXPECT_FALSE(rc->deliverSheet);
}

TEST_F(ChartAnalyses, AGroupChartHasOneSeriesPerUnit) {
    rows("1", {"30", "1"}, {"20", "2"}, {"10", "3"});
    rows("2", {"3", "1"}, {"2", "2"}, {"1", "3"});
    groupOfTwo();
    ASSERT_EQ(run(UserTableAnalysisKind::Chart, T, QStringLiteral("饼图")), ReportOutcome::Completed);
    EXPECT_EQ(rc->document.paragraph(1).text(), QStringLiteral("集团分析报告"));
    ASSERT_EQ(charts().size(), 2);
    const ChartDefinition& first = charts()[0].chart;
    ASSERT_EQ(first.series.size(), 2);
    EXPECT_EQ(first.series[0].name, QStringLiteral("演示公司"));
    EXPECT_EQ(first.series[1].name, QStringLiteral("第二公司"));
    EXPECT_EQ(first.series[1].points[0].number, 1);
    // A pie of a group is drawn as bars.
    EXPECT_EQ(first.type, ChartType::BarClustered);
}

TEST_F(ChartAnalyses, AKindTextOfNoKnownKindLeavesTheDefaultChart) {
    rows("1", {"3", "1"}, {"2", "2"}, {"1", "3"});
    ASSERT_EQ(run(UserTableAnalysisKind::Chart, T, QStringLiteral("雷达图")), ReportOutcome::Completed);
    ASSERT_EQ(charts().size(), 2);
    EXPECT_EQ(charts()[0].chart.effectiveType(), kDefaultChartType);
    // "饼图" of one unit is a pie.
    ASSERT_EQ(run(UserTableAnalysisKind::Chart, T, QStringLiteral("饼图")), ReportOutcome::Completed);
    EXPECT_EQ(charts()[0].chart.type, ChartType::Pie);
}

TEST_F(ChartAnalyses, TextAndChartsHaveTheTableTheChartsAndTheConclusions) {
    rows("1", {"30", "1234.5"}, {"20", "2"}, {"10", "3"});
    p.state.ExportExcel = true; // the scratch workbook stays for the user to see
    ASSERT_EQ(run(UserTableAnalysisKind::TextChart, T, QStringLiteral("柱形图"), QStringLiteral("楷体")),
              ReportOutcome::Completed);
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    ASSERT_EQ(rc->document.tables().size(), 1);
    EXPECT_EQ(tableRows()[1], (QStringList{Sales, "30.00", "20.00", "10.00"}));
    EXPECT_EQ(charts().size(), 2);
    const QString text = documentPlainText(rc->document);
    EXPECT_TRUE(text.contains(QStringLiteral("销量2013年12月31日为30.00，2012年12月31日为20.00")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("销售日报中数值最大的两项分别是")));
    // After the charts the sheet runs newest first again, with four decimals.
    EXPECT_EQ(rc->sheet->text(1, 2), QStringLiteral("2013年12月31日"));
    EXPECT_EQ(rc->sheet->value(3, 2).number, 1234.5);
    EXPECT_TRUE(rc->deliverSheet);
    EXPECT_EQ(rc->document.headerPageNumber(), Alignment::Right);
}

TEST_F(ChartAnalyses, TheScratchWorkbookIsDeliveredWhenAskedFor) {
    rows("1", {"3", "1"}, {"2", "2"}, {"1", "3"});
    p.state.ExportExcel = true;
    ASSERT_EQ(run(UserTableAnalysisKind::TextChart, T, QStringLiteral("柱形图"), QStringLiteral("宋体")),
              ReportOutcome::Completed);
    EXPECT_TRUE(rc->deliverSheet);
    p.state.ExportExcel = false;
    ASSERT_EQ(run(UserTableAnalysisKind::TextChart, T, QStringLiteral("柱形图"), QStringLiteral("宋体")),
              ReportOutcome::Completed);
    EXPECT_FALSE(rc->deliverSheet);
    // A chart report never shows its workbook.
    p.state.ExportExcel = true;
    ASSERT_EQ(run(UserTableAnalysisKind::Chart, T, QStringLiteral("柱形图")), ReportOutcome::Completed);
    EXPECT_FALSE(rc->deliverSheet);
}

TEST_F(ChartAnalyses, BudgetCellsSurviveTheColumnSwapAroundTheCharts) {
    // Three periods with growth: the budget cells of one unit are columns 9 to 11, the last being the
    // column the swap of the period columns could take as its spare.
    rows("1", {"150", "40"}, {"100", "50"}, {"50", "60"});
    row(T, "1", "2013", {"120", "0"}, QStringLiteral("年"), QStringLiteral("预算数"));
    p.state.BudgetAnalysis = true;
    p.state.ShowGrowth = true;
    p.state.ExportExcel = true;
    p.state.RefTradeIndex = true; // a user-defined table has no standards column to make room for
    ASSERT_EQ(run(UserTableAnalysisKind::TextChart, T, QStringLiteral("柱形图"), QStringLiteral("宋体")),
              ReportOutcome::Completed);
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    const Worksheet& sheet = *rc->sheet;
    EXPECT_EQ(sheet.text(1, 9), QStringLiteral("本期预算"));
    EXPECT_EQ(sheet.text(1, 11), QStringLiteral("实际/预算"));
    EXPECT_EQ(sheet.value(2, 9).number, 120);
    EXPECT_EQ(sheet.value(2, 10).number, 30);
    EXPECT_EQ(sheet.value(2, 11).number, 1.25);
    EXPECT_EQ(sheet.text(3, 9), QStringLiteral("0"));
    EXPECT_EQ(sheet.text(3, 11), QStringLiteral("/0"));
    // The growth columns of the sheet stay empty; the table has them.
    EXPECT_TRUE(sheet.text(2, 5).isEmpty());
    EXPECT_TRUE(sheet.text(2, 8).isEmpty());
    EXPECT_EQ(tableRows()[1], (QStringList{Sales, "150.00", "50.00", "50.00%", "100.00", "50.00", "100.00%",
                                           "50.00", "120.00", "30.00", "1.25"}));
    // The conclusions read the ratio from column 11 after the charts.
    const QString text = documentPlainText(rc->document);
    EXPECT_TRUE(text.contains(QStringLiteral("实际数是预算数1.25倍"))) << text.toStdString();
}

TEST_F(ChartAnalyses, AGroupBudgetSheetHasOneRowPerUnitAndTheTableItsSubtotals) {
    years({"2013", "2012"});
    for (const QString u : {"1", "2"})
        row(T, u, "2012", {"1", "1"});
    row(T, "1", "2013", {"120", "5"});
    row(T, "2", "2013", {"40", "5"});
    row(T, "1", "2013", {"100", "10"}, QStringLiteral("年"), QStringLiteral("预算数"));
    row(T, "2", "2013", {"50", "0"}, QStringLiteral("年"), QStringLiteral("预算数"));
    groupOfTwo();
    p.state.ShowSubtotal = true;
    p.state.BudgetAnalysis = true;
    p.state.ExportExcel = true;
    ASSERT_EQ(run(UserTableAnalysisKind::TextChart, T, QStringLiteral("柱形图"), QStringLiteral("宋体")),
              ReportOutcome::Completed);
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    const auto t = tableRows();
    ASSERT_EQ(t.size(), 7);
    EXPECT_EQ(t[3], (QStringList{Sales, QStringLiteral("小计"), "160", "2", "150", "10", "1.07"}));
    EXPECT_EQ(t[5].mid(4), (QStringList{"0", "5.00", "/0"}));
    // Sheet rows follow the units without gaps: item 2's second unit is row 5.
    const Worksheet& sheet = *rc->sheet;
    EXPECT_EQ(sheet.text(5, 1), Amount);
    EXPECT_EQ(sheet.text(5, 2), QStringLiteral("第二公司"));
    EXPECT_EQ(sheet.text(5, 5), QStringLiteral("0"));
    EXPECT_EQ(sheet.value(5, 6).number, 5);
    EXPECT_EQ(sheet.value(2, 7).number, 1.2);
    const QString text = documentPlainText(rc->document);
    EXPECT_TRUE(text.contains(QStringLiteral("    第二公司："))) << text.toStdString();
}

TEST_F(ChartAnalyses, StagesReportTheirOwnFailures) {
    rows("1", {"-", "1"}, {"2", "2"}, {"1", "3"});
    EXPECT_EQ(run(UserTableAnalysisKind::TextChart, T, QStringLiteral("柱形图"), QStringLiteral("宋体")),
              ReportOutcome::Stopped);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("生成明细分析指标失败！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("图文分析"));
    p.messages.clear();
    // The chart analysis reads its values while it fills the sheet.
    EXPECT_EQ(run(UserTableAnalysisKind::Chart, T, QStringLiteral("柱形图")), ReportOutcome::Stopped);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("查询分析数据是否存在，数据库操作失败！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("检索数据"));
}

} // namespace
