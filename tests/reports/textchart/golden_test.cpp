// The eleven topic text-and-chart reports on the demonstration data, compared whole with their golden files
// under tests/fixtures/golden/textchart/ (FA_UPDATE_GOLDEN=1 rewrites them, see support/GoldenFile.h): the
// document's text, then every chart the report drew (kept with the scratch workbook, "不导出EXCEL" off).
// The demonstration unit with the start options, and the group of the demonstration unit and a second unit
// with changed figures, compared with the industry standards, with a self-defined index of the topic.
#include "reports/charts/ChartSheets.h"
#include "reports/indicators/ReportFixture.h"

#include "office/DocumentText.h"
#include "reports/frame/ReportContext.h"
#include "reports/textchart/TextChartReport.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

namespace {

struct GoldenCase {
    TopicId topic;
    bool group;
};

QString caseName(const GoldenCase& c) {
    return AnalysisTopics::topic(c.topic).suffix +
           (c.group ? QStringLiteral("-group") : QStringLiteral("-unit"));
}

void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << caseName(c).toStdString();
}

class TextChartGolden : public ::testing::TestWithParam<GoldenCase> {
  protected:
    void SetUp() override { p.loginDemo(); }
    TestProgram p;
    ReportFixture f{p};
};

TEST_P(TextChartGolden, ReportTextMatchesItsGoldenFile) {
    const GoldenCase c = GetParam();
    if (c.group) {
        f.unit("2", QStringLiteral("第二公司"), QStringLiteral("建筑业"));
        copyDemoStatementsTo(p.db, QStringLiteral("2"));
        f.group({{"1", QStringLiteral("演示公司"), QStringLiteral("制造业"), {}},
                 {"2", QStringLiteral("第二公司"), QStringLiteral("建筑业"), {}}});
        p.state.RefTradeIndex = true;
        f.selfDef(QStringLiteral("货币资金比"), AnalysisTopics::topic(c.topic).text,
                  QStringLiteral("资产负债表"), QStringLiteral("货币资金"), QStringLiteral("资产负债表"),
                  QStringLiteral("资产总计"));
    }
    // The scratch workbook stays with the report, so its charts can be read.
    p.state.ExportExcel = true;
    ReportContext rc(p.ctx);
    ASSERT_EQ(TextChartReport(rc, c.topic), ReportOutcome::Completed)
        << p.messages.texts().join('|').toStdString();
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    QString text = rc.fileTitle + QLatin1Char('\n') + documentPlainText(rc.document);
    text += QStringLiteral("\n== 图表 ==\n");
    for (const Worksheet::ChartSheet& made : rc.sheet->chartSheets())
        text += chartsheets::describeChartSheet(made) + QLatin1Char('\n');
    expectGoldenText(QStringLiteral("textchart/") + caseName(c) + QStringLiteral(".txt"), text);
}

std::vector<GoldenCase> allCases() {
    std::vector<GoldenCase> cases;
    for (bool group : {false, true})
        for (const AnalysisTopic& t : AnalysisTopics::all())
            cases.push_back({t.id, group});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryTopic, TextChartGolden, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return caseName(info.param).replace('-', '_').toStdString();
                         });

} // namespace
