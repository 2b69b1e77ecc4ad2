// Long group reports written as .docx and read back for how they break across pages: no table row is cut
// at a page's foot, every heading keeps with its section, every chart caption with its chart or with the
// sentence in its place, every DuPont diagram on one page.
#include "office/PackageReader.h"
#include "reports/indicators/ReportFixture.h"

#include "common/AnalysisTopic.h"
#include "office/DocxWriter.h"
#include "reports/chain/OneDocumentReport.h"
#include "reports/charts/ChartPicture.h"
#include "reports/comprehensive/ComprehensiveIndicatorReport.h"
#include "reports/run/ReportContext.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Units in the group: enough for the comprehensive table and the sections to run over many pages.
constexpr int kGroupUnits = 12;

struct LongReport {
    const char* name;
    std::function<ReportOutcome(ReportContext&)> run;
    int minimumRows;
    int minimumHeadings;
    int minimumCaptions;
    int minimumDiagrams;
};

// The first of the twelve lines of a DuPont diagram.
const QString kDiagramStart = QStringLiteral("    杜邦分析图如下：");
constexpr int kDiagramLines = 12;

void PrintTo(const LongReport& r, std::ostream* os) {
    *os << r.name;
}

bool isHeading(const QString& text) {
    return AnalysisTopics::byText(text) || text == QStringLiteral("企业整体评价") ||
           text == QString::fromUtf16(ComprehensiveReportHeading) ||
           text.endsWith(QStringLiteral("未来融资额分析"));
}

class LongGroupReport : public DemoReportTest<::testing::TestWithParam<LongReport>> {
  protected:
    void SetUp() override {
        DemoReportTest::SetUp();
        QList<GroupCorp> units{{"1", QStringLiteral("演示公司"), QStringLiteral("制造业"), {}}};
        // Every unit's financing row, for the combined report's financing-need section.
        for (int u = 1; u <= kGroupUnits; ++u)
            p.db.exec("INSERT INTO rze (corp_id, qcxj, xjxssr, xjsrxj, rze, zdxjcyl) VALUES (?, 0, 0, 0, 0, 0)", {u});
        for (int u = 2; u <= kGroupUnits; ++u) {
            const QString id = QString::number(u);
            const QString name = QStringLiteral("第%1分公司").arg(u);
            f.unit(id, name, u % 2 ? QStringLiteral("制造业") : QStringLiteral("建筑业"));
            copyDemoStatementsTo(p.db, id);
            units.append({id, name, u % 2 ? QStringLiteral("制造业") : QStringLiteral("建筑业"), {}});
        }
        f.group(units);
    }
};

TEST_P(LongGroupReport, RowsHeadingsAndCaptionsAreKeptTogether) {
    ReportContext rc(p.ctx);
    ASSERT_EQ(GetParam().run(rc), ReportOutcome::Completed) << p.messages.texts().join('|').toStdString();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.docx"));
    ASSERT_TRUE(writeDocx(rc.document, path));
    const pugi::xml_document xml = PackageReader(path).xml(QStringLiteral("word/document.xml"));
    const pugi::xml_node body = xml.child("w:document").child("w:body");

    // Every row of every table stays whole; the first row of the indicator tables repeats on each page.
    const auto rows = body.select_nodes(".//w:tbl/w:tr");
    EXPECT_GE(int(rows.size()), GetParam().minimumRows);
    for (const pugi::xpath_node& row : rows)
        ASSERT_TRUE(row.node().select_node("w:trPr/w:cantSplit")) << paragraphText(row.node()).toStdString();
    for (const pugi::xpath_node& table : body.select_nodes("w:tbl"))
        EXPECT_TRUE(table.node().select_node("w:tr[1]/w:trPr/w:tblHeader"));

    int headings = 0, captions = 0, diagrams = 0;
    for (pugi::xml_node para = body.child("w:p"); para; para = para.next_sibling("w:p")) {
        const QString text = paragraphText(para);
        if (text == kDiagramStart) {
            ++diagrams;
            // Each line but the last keeps with the next, so the diagram moves to a page as a whole.
            pugi::xml_node line = para;
            for (int n = 1; n < kDiagramLines; ++n, line = line.next_sibling("w:p"))
                ASSERT_TRUE(line.select_node("w:pPr/w:keepNext"))
                    << "line " << n << ": " << paragraphText(line).toStdString();
        }
        const pugi::xml_node next = para.next_sibling();
        const bool keepsNext = para.select_node("w:pPr/w:keepNext");
        if (isHeading(text)) {
            ++headings;
            EXPECT_TRUE(keepsNext) << text.toStdString();
            EXPECT_TRUE(para.select_node("w:pPr/w:keepLines")) << text.toStdString();
        }
        const bool nextIsChart =
            QLatin1String(next.name()) == QLatin1String("w:p") &&
            (next.select_node(".//w:drawing") || paragraphText(next).startsWith(kNoChartSentence.left(8)));
        if (nextIsChart && !text.trimmed().isEmpty() && !para.select_node(".//w:drawing")) {
            ++captions;
            EXPECT_TRUE(keepsNext) << text.toStdString();
        }
    }
    EXPECT_GE(headings, GetParam().minimumHeadings);
    EXPECT_GE(captions, GetParam().minimumCaptions);
    EXPECT_GE(diagrams, GetParam().minimumDiagrams);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, LongGroupReport,
    ::testing::Values(
        LongReport{"comprehensive_table", [](ReportContext& rc) { return ComprehensiveIndicatorReport(rc); },
                   kGroupUnits * 50, 1, 0, 0},
        LongReport{"combined_report",
                   [](ReportContext& rc) {
                       return OneDocumentReport(rc, {OneDocumentFamily::TextAndChart, {}, {}, true});
                   },
                   kGroupUnits * 10, 10, 10, 1},
        LongReport{"text_report",
                   [](ReportContext& rc) {
                       return OneDocumentReport(rc, {OneDocumentFamily::Text, {}, {}, false});
                   },
                   0, 10, 0, 1}),
    [](const ::testing::TestParamInfo<LongReport>& info) { return std::string(info.param.name); });

} // namespace
