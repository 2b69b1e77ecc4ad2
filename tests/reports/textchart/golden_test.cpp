// The eleven topic text-and-chart reports on the demonstration data, compared whole with their golden files
// under tests/fixtures/golden/textchart/ (FA_UPDATE_GOLDEN=1 rewrites them, see support/GoldenFile.h): the
// document's text, then every chart the report drew (kept with the scratch workbook, "不导出EXCEL" off).
// The demonstration unit with the start options, and the group of the demonstration unit and a second unit
// with changed figures, compared with the industry standards, with a self-defined index of the topic.
#include "reports/charts/ChartSheets.h"
#include "reports/indicators/ReportFixture.h"
#include "reports/indicators/TopicGoldenCases.h"

#include "office/DocumentText.h"
#include "reports/run/ReportContext.h"
#include "reports/textchart/TextChartReport.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

namespace {

class TextChartGolden : public DemoReportTest<::testing::TestWithParam<TopicGoldenCase>> {};

TEST_P(TextChartGolden, ReportTextMatchesItsGoldenFile) {
    const TopicGoldenCase c = GetParam();
    if (c.group) f.goldenTestGroup({c.topic->text});
    // The scratch workbook stays with the report, so its charts can be read.
    p.state.ExportExcel = true;
    ReportContext rc(p.ctx);
    ASSERT_EQ(TextChartReport(rc, c.topic->id), ReportOutcome::Completed)
        << p.messages.texts().join('|').toStdString();
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    QString text = rc.fileTitle + QLatin1Char('\n') + documentPlainText(rc.document);
    text += QStringLiteral("\n== 图表 ==\n");
    for (const Worksheet::ChartSheet& made : rc.sheet->chartSheets())
        text += chartsheets::describeChartSheet(made) + QLatin1Char('\n');
    expectGoldenText(QStringLiteral("textchart/") + goldenCaseName(c) + QStringLiteral(".txt"), text);
}

INSTANTIATE_TEST_SUITE_P(EveryTopic, TextChartGolden, ::testing::ValuesIn(topicGoldenCases()),
                         goldenTestName);

} // namespace
