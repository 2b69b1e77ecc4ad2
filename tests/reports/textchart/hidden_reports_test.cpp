// The two hidden comprehensive reports: the rows of the nine-topic layout in the table and on the sheet, with
// and without cash-flow statements; the comprehensive text-and-chart report always for the logged-in unit;
// the comprehensive text report for a unit and a group, standards rescaled; golden files of both on the
// demonstration data.
#include "reports/charts/ChartSheets.h"
#include "reports/indicators/ReportFixture.h"

#include "office/ChartDefinition.h"
#include "office/DocumentText.h"
#include "office/Worksheet.h"
#include "reports/values/IndicatorReadings.h"
#include "reports/run/ReportContext.h"
#include "reports/textchart/ComprehensiveTextChartReport.h"
#include "reports/textchart/ComprehensiveTextReport.h"
#include "reports/textchart/NineTopicLayout.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class HiddenReportsTest : public DemoReportTest<> {
  protected:
    void dropCashFlowStatements() { p.db.exec(QStringLiteral("DELETE FROM 现金流量表")); }

    ReportContext rc{p.ctx};
};

TEST(NineTopicLayoutTest, NinetyEightRowsOrSeventySixWithoutCashFlow) {
    const NineTopicLayout with(true);
    ASSERT_EQ(with.fixedCount(), 98);
    const struct {
        int number;
        const char* name;
    } rows[] = {
        {1, "主营业务利润"},  {6, "净利润"},        {7, "营业净利率"},          {20, "资产负债率"},
        {25, "财务杠杆系数"}, {26, "总资产周转率"}, {44, "现金周转天数"},       {45, "流动资产占总资产比例"},
        {53, "产权比例"},     {66, "营业收入"},     {70, "盈亏平衡点营业收入"}, {71, "成本费用"},
        {76, "财务费用"},     {77, "净现金流量"},   {98, "现金利息保障系数"}};
    for (const auto& r : rows)
        EXPECT_EQ(with.fixed()[r.number - 1]->name, QString::fromUtf8(r.name)) << r.number;
    EXPECT_EQ(with.firstNumber(TopicId::Operations), 26);
    EXPECT_EQ(with.firstNumber(TopicId::CashFlow), 77);
    EXPECT_EQ(with.firstNumber(TopicId::Risk), 0);

    const NineTopicLayout without(false);
    EXPECT_EQ(without.fixedCount(), 76);
    EXPECT_EQ(without.fixed().last()->name, QStringLiteral("财务费用"));
    EXPECT_EQ(without.firstNumber(TopicId::CashFlow), 0);
}

TEST_F(HiddenReportsTest, TextChartReportTableAndSheetHoldTheNinetyEightRows) {
    f.selfDef(QStringLiteral("货币资金比"), QStringLiteral("偿债分析"), QStringLiteral("资产负债表"),
              QStringLiteral("货币资金"), QStringLiteral("资产负债表"), QStringLiteral("资产总计"));
    p.state.ExportExcel = true; // the report keeps its sheet hidden all the same
    ASSERT_EQ(ComprehensiveTextChartReport(rc), ReportOutcome::Completed)
        << p.messages.texts().join('|').toStdString();
    EXPECT_FALSE(rc.deliverSheet);
    const QList<QStringList> rows = tableRows(rc.document);
    ASSERT_EQ(rows.size(), 1 + 98 + 1);
    EXPECT_EQ(rows[0], (QStringList{QString(), QStringLiteral("2013年12月"), QStringLiteral("2012年12月"),
                                    QStringLiteral("2011年12月")}));
    EXPECT_EQ(rows[1][0], QStringLiteral("1、主营业务利润"));
    EXPECT_EQ(rows[25][0], QStringLiteral("25、财务杠杆系数"));
    EXPECT_EQ(rows[53][0], QStringLiteral("53、产权比例"));
    EXPECT_EQ(rows[67][0], QStringLiteral("67、其它业务利润"));
    EXPECT_EQ(rows[70][0], QStringLiteral("70、盈亏平衡点营业收入"));
    EXPECT_EQ(rows[98][0], QStringLiteral("98、现金利息保障系数"));
    EXPECT_EQ(rows[99][0], QStringLiteral("99、货币资金比"));
    // The sheet carries the same values; its two labels keep their blank.
    const Worksheet& sheet = *rc.sheet;
    EXPECT_EQ(sheet.text(54, 1), QStringLiteral("53、 产权比例"));
    EXPECT_EQ(sheet.text(61, 1), QStringLiteral("60、 应交税金占流动负债比例"));
    EXPECT_EQ(sheet.text(1, 5), QString()) << "no 行业标准 column";
    // The debt ratio without digit grouping, like every other value the same text in both.
    EXPECT_EQ(rows[20][0], QStringLiteral("20、资产负债率"));
    EXPECT_TRUE(rows[20][1].endsWith(QLatin1Char('%')));
    // The sheet keeps period 1 first: the charts take their order from the values, not from the sheet.
    EXPECT_EQ(rows[20][1], rc.sheet->text(21, 2));
    const QStringList text = chartsheets::paragraphTexts(rc.document);
    EXPECT_TRUE(text.contains(QStringLiteral("99、货币资金比")));
    EXPECT_TRUE(text.contains(QStringLiteral("98、现金利息保障系数")));
}

TEST_F(HiddenReportsTest, SelfDefinedChartsAreCylindersOrTheSentenceForAnyInvalidPeriod) {
    f.selfDef(QStringLiteral("货币资金比"), QStringLiteral("偿债分析"), QStringLiteral("资产负债表"),
              QStringLiteral("货币资金"), QStringLiteral("资产负债表"), QStringLiteral("资产总计"));
    f.selfDef(QStringLiteral("存货比"), QStringLiteral("营运分析"), QStringLiteral("资产负债表"),
              QStringLiteral("存货"), QStringLiteral("资产负债表"), QStringLiteral("应付票据"));
    p.db.exec(QStringLiteral("UPDATE 资产负债表 SET 应付票据 = 0 WHERE zcfz_year = '2012'"));
    p.state.ExportExcel = true;
    ASSERT_EQ(ComprehensiveTextChartReport(rc), ReportOutcome::Completed)
        << p.messages.texts().join('|').toStdString();
    // The first self-defined row (100) is charted on the chart sheet named after row + 2.
    const QList<Worksheet::ChartSheet>& charts = rc.sheet->chartSheets();
    ASSERT_FALSE(charts.isEmpty());
    const Worksheet::ChartSheet& last = charts.last();
    EXPECT_EQ(last.name, QStringLiteral("sheet102"));
    EXPECT_EQ(last.chart.type, ChartType::CylinderColumn);
    EXPECT_EQ(last.chart.valueAxisTitle, QStringLiteral("比率"));
    ASSERT_EQ(last.chart.series.size(), 1);
    EXPECT_EQ(last.chart.series[0].name, QStringLiteral("货币资金比"));
    EXPECT_EQ(last.chart.categories, (QStringList{QStringLiteral("2011年12月"), QStringLiteral("2012年12月"),
                                                  QStringLiteral("2013年12月")}));
    // The second has "/0" in one period only: the sentence stands in place of its chart.
    EXPECT_EQ(tableRows(rc.document)[100][2], QStringLiteral("/0"));
    const QStringList text = chartsheets::paragraphTexts(rc.document);
    const qsizetype caption = text.lastIndexOf(QStringLiteral("100、存货比"));
    ASSERT_GE(caption, 0);
    EXPECT_TRUE(text.mid(caption).join('|').contains(
        QStringLiteral("此指标比较系列中含有非法值，不能生成相应图表！")));
}

TEST_F(HiddenReportsTest, TextChartReportWithoutCashFlowHasSeventySixRowsAndConcludes) {
    dropCashFlowStatements();
    f.selfDef(QStringLiteral("现金比"), QStringLiteral("现金流量分析"), QStringLiteral("现金流量表"),
              QStringLiteral("现金及现金等价物净增加额"), QStringLiteral("资产负债表"),
              QStringLiteral("资产总计"));
    ASSERT_EQ(ComprehensiveTextChartReport(rc), ReportOutcome::Completed)
        << p.messages.texts().join('|').toStdString();
    const QList<QStringList> rows = tableRows(rc.document);
    ASSERT_EQ(rows.size(), 1 + 76 + 1);
    EXPECT_EQ(rows[76][0], QStringLiteral("76、财务费用"));
    EXPECT_EQ(rows[77], (QStringList{QStringLiteral("77、现金比"), QStringLiteral("/0"), QStringLiteral("/0"),
                                     QStringLiteral("/0")}));
    // The conclusions read the 76 rows: they end with the cost-and-expense rows, and no cash-flow text.
    const QString text = documentPlainText(rc.document);
    EXPECT_TRUE(text.contains(QStringLiteral("财务费用2013年12月31日为"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("净现金流量")));
    EXPECT_TRUE(text.contains(QStringLiteral("此指标比较系列中含有非法值，不能生成相应图表！")));
}

TEST_F(HiddenReportsTest, TextChartReportIsTheLoggedInUnitsWhateverTheGroup) {
    f.testGroup();
    p.db.exec(QStringLiteral("DELETE FROM 资产负债表 WHERE corp_id = 2")); // the group could not be checked
    p.state.RefTradeIndex = true;
    ASSERT_EQ(ComprehensiveTextChartReport(rc), ReportOutcome::Completed)
        << p.messages.texts().join('|').toStdString();
    EXPECT_TRUE(p.messages.empty());
    const QString text = documentPlainText(rc.document);
    EXPECT_TRUE(text.startsWith(QStringLiteral("智能商务分析报告\n\n演示公司\n\n综合分析：")))
        << text.left(80).toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("第二公司")));
    EXPECT_FALSE(text.contains(QStringLiteral("行业标准")));
    // The analysis settings are as they were.
    EXPECT_EQ(p.state.GroupCorpCount, 2);
    EXPECT_TRUE(p.state.RefTradeIndex);
}

TEST_F(HiddenReportsTest, TextChartReportStopsAfterTheCheckOfTheLoggedInUnit) {
    p.db.exec(QStringLiteral("DELETE FROM 利润表 WHERE corp_id = 1 AND sy_year = '2012'"));
    EXPECT_EQ(ComprehensiveTextChartReport(rc), ReportOutcome::Stopped);
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().title, QStringLiteral("检索数据"));
}

TEST_F(HiddenReportsTest, TextReportOfAGroupWritesEachUnitsStandardsRescaled) {
    f.testGroup();
    p.state.PeriodDays = 90; // quarters: a day standard of a 365-day year is divided by 4
    f.standard(QStringLiteral("制造业"), QStringLiteral("存货周转天数"), 60);
    f.standard(QStringLiteral("建筑业"), QStringLiteral("存货周转天数"), 100);
    f.standard(QStringLiteral("制造业"), QStringLiteral("存货周转率"), 3);
    p.state.ExportExcel = true;
    ASSERT_EQ(ComprehensiveTextReport(rc), ReportOutcome::Completed)
        << p.messages.texts().join('|').toStdString();
    EXPECT_FALSE(rc.deliverSheet);
    EXPECT_TRUE(rc.sheet->text(1, 1).isEmpty() && rc.sheet->text(2, 1).isEmpty()) << "no workbook is made";
    const ConclusionValues values = computeNineTopicTextValues(rc);
    const IndicatorReadings read(values.matrix);
    // 存货周转天数 is indicator 39, every unit with its own industry's standard.
    EXPECT_EQ(read.label(39), QStringLiteral("39、存货周转天数"));
    EXPECT_EQ(read.unitName(1), QStringLiteral("演示公司"));
    EXPECT_EQ(read.unitName(2), QStringLiteral("第二公司"));
    EXPECT_EQ(read.standard(39, 1), 15.0);
    EXPECT_EQ(read.standard(39, 2), 25.0);
    EXPECT_EQ(read.standard(38, 1), 3.0) << "rates are never rescaled";
    // The second income indicator, under the catalogue's name.
    EXPECT_EQ(read.label(67), QStringLiteral("67、其他业务利润"));
    // The cash-flow block, then the end of the fixed rows.
    EXPECT_EQ(read.label(98), QStringLiteral("98、现金利息保障系数"));
    EXPECT_EQ(values.matrix.layout().indicators, 98);
    const QString text = documentPlainText(rc.document);
    EXPECT_TRUE(text.startsWith(QStringLiteral("智能商务分析报告\n\n演示公司\n第二公司\n")))
        << text.left(60).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("第二公司的")));
}

TEST_F(HiddenReportsTest, TextReportWithoutCashFlowReadsSeventySixRows) {
    dropCashFlowStatements();
    ASSERT_EQ(ComprehensiveTextReport(rc), ReportOutcome::Completed)
        << p.messages.texts().join('|').toStdString();
    const QString text = documentPlainText(rc.document);
    EXPECT_TRUE(text.contains(QStringLiteral("财务费用2013年12月31日为")));
    EXPECT_FALSE(text.contains(QStringLiteral("净现金流量")));
}

TEST_F(HiddenReportsTest, TextReportStopsWithTheSheetMessageWithoutStandardsRow) {
    p.db.exec(QStringLiteral("DELETE FROM tradeindex WHERE trade = '制造业' AND isdefault = 0"));
    EXPECT_EQ(ComprehensiveTextReport(rc), ReportOutcome::Stopped);
    ASSERT_FALSE(p.messages.empty());
    EXPECT_EQ(p.messages.last().text, QStringLiteral("辅助excel表格操作失败！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("文字综合分析"));
}

// Both reports fill their matrix by the same routine: one step per unit and period, in order, then the
// report's last step; a cancellation at any step ends the run as cancelled.
TEST_F(HiddenReportsTest, BothReportsCountEachUnitAndPeriodAndStopWhenCancelled) {
    f.testGroup();
    const int periods = p.state.periodCount();
    struct Case {
        const char* name;
        ReportOutcome (*report)(ReportContext&);
        int units; // the text-and-chart report is the logged-in unit's, whatever the group
    };
    for (const Case& c : {Case{"text and chart", ComprehensiveTextChartReport, 1},
                          Case{"text", ComprehensiveTextReport, 2}}) {
        SCOPED_TRACE(c.name);
        const int total = periods * c.units + 1;
        std::vector<int> steps;
        ReportContext run(p.ctx, [&](int done, int of) {
            EXPECT_EQ(of, total);
            steps.push_back(done);
            return true;
        });
        ASSERT_EQ(c.report(run), ReportOutcome::Completed) << p.messages.texts().join('|').toStdString();
        std::vector<int> expected;
        for (int step = 1; step <= total; ++step)
            expected.push_back(step);
        EXPECT_EQ(steps, expected);

        ReportContext cancelled(p.ctx, [](int done, int) { return done < 2; });
        EXPECT_EQ(c.report(cancelled), ReportOutcome::Cancelled);
    }
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
}

TEST_F(HiddenReportsTest, GoldenFilesOfBothReports) {
    {
        p.state.ExportExcel = true;
        ReportContext chart(p.ctx);
        ASSERT_EQ(ComprehensiveTextChartReport(chart), ReportOutcome::Completed);
        expectGoldenText(QStringLiteral("textchart/zh-textchart-unit.txt"),
                         documentPlainText(chart.document));
    }
    {
        ReportContext text(p.ctx);
        ASSERT_EQ(ComprehensiveTextReport(text), ReportOutcome::Completed);
        expectGoldenText(QStringLiteral("textchart/zh-text-unit.txt"), documentPlainText(text.document));
    }
    f.testGroup();
    p.state.RefTradeIndex = true;
    ReportContext group(p.ctx);
    ASSERT_EQ(ComprehensiveTextReport(group), ReportOutcome::Completed);
    expectGoldenText(QStringLiteral("textchart/zh-text-group.txt"), documentPlainText(group.document));
}

} // namespace
