// Chart reports written as .docx and read back for how they break across pages: every chart's caption is
// kept on the page of its chart, the heading on the page of its section.
#include "office/PackageReader.h"
#include "reports/indicators/ReportFixture.h"

#include "common/AnalysisTopic.h"
#include "office/DocxWriter.h"
#include "reports/charts/ComprehensiveChartReport.h"
#include "reports/charts/TopicChartReport.h"
#include "reports/run/ReportContext.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct ChartReportCase {
    const char* name;
    std::function<ReportOutcome(ReportContext&)> run;
};

void PrintTo(const ChartReportCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartReportPageFlow : public ::testing::TestWithParam<ChartReportCase> {};

TEST_P(ChartReportPageFlow, EveryCaptionAndHeadingKeepsWithWhatFollowsAndNoTextElseDoes) {
    TestProgram p;
    p.loginDemo();
    ReportContext rc{p.ctx};
    ASSERT_EQ(GetParam().run(rc), ReportOutcome::Completed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.docx"));
    ASSERT_TRUE(writeDocx(rc.document, path));

    const pugi::xml_document xml = PackageReader(path).xml(QStringLiteral("word/document.xml"));
    const pugi::xml_node body = xml.child("w:document").child("w:body");
    int charts = 0;
    for (pugi::xml_node p = body.child("w:p"); p; p = p.next_sibling("w:p")) {
        const pugi::xml_node next = p.next_sibling();
        const bool beforeChart = QLatin1String(next.name()) == QLatin1String("w:p") &&
                                 next.select_node(".//w:drawing") && !p.select_node(".//w:drawing");
        charts += beforeChart ? 1 : 0;
        // Besides the captions only the report's heading keeps with what follows, and the empty lines
        // between it and its section.
        const QString text = paragraphText(p);
        const bool heading = AnalysisTopics::byText(text) || text == QStringLiteral("综合分析");
        const bool keeps = p.select_node("w:pPr/w:keepNext");
        if (beforeChart || heading) {
            EXPECT_TRUE(keeps) << text.toStdString();
        } else if (keeps) {
            EXPECT_TRUE(text.isEmpty() && !p.select_node(".//w:drawing")) << text.toStdString();
        }
        // The caption is the chart's: it names an indicator.
        if (beforeChart) {
            EXPECT_FALSE(paragraphText(p).trimmed().isEmpty());
        }
    }
    EXPECT_GT(charts, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ChartReportPageFlow,
    ::testing::Values(
        ChartReportCase{"income", [](ReportContext& rc) { return TopicChartReport(rc, TopicId::Income); }},
        ChartReportCase{"comprehensive", [](ReportContext& rc) { return ComprehensiveChartReport(rc); }}),
    [](const ::testing::TestParamInfo<ChartReportCase>& info) { return std::string(info.param.name); });

} // namespace
