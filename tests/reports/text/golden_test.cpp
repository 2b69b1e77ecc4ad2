// The conclusions of the three writers on the demonstration data, compared whole with their golden files
// under tests/fixtures/golden/text/ (FA_UPDATE_GOLDEN=1 rewrites them): the indicator grid of each topic
// computes its values, as the text reports compute them, then the writer appends its conclusions below a
// heading. The group is the demonstration unit and a second unit with changed figures, compared with the
// industry standards.
#include "model/StatementStore.h"
#include "office/DocumentText.h"
#include "reports/run/ReportContext.h"
#include "reports/indicators/ReportFixture.h"
#include "reports/indicators/TopicIndicatorGrid.h"
#include "reports/text/TextTopics.h"
#include "reports/text/TextWriters.h"
#include "support/GoldenFile.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

enum class Writer { Single, ByUnit, ByIndex };

struct GoldenCase {
    TopicId topic;
    Writer writer;
};

QString caseName(const GoldenCase& c) {
    static const char* names[] = {"unit", "group-by-unit", "group-by-index"};
    return AnalysisTopics::topic(c.topic).suffix + QLatin1Char('-') +
           QString::fromLatin1(names[int(c.writer)]);
}

void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << caseName(c).toStdString();
}

// The second unit: the demonstration unit's statements with some lines changed, so that its values, ranks
// and verdicts differ.
void addSecondUnit(TestProgram& p, ReportFixture& f) {
    f.unit("2", QStringLiteral("第二公司"), QStringLiteral("建筑业"));
    for (const char* table : {"资产负债表", "利润表", "现金流量表"}) {
        const QString t = Database::quoteIdentifier(QString::fromUtf8(table));
        p.db.exec(QStringLiteral("CREATE TEMP TABLE copyrows AS SELECT * FROM %1 WHERE corp_id = 1").arg(t));
        p.db.exec(QStringLiteral("UPDATE copyrows SET corp_id = 2"));
        p.db.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM copyrows").arg(t));
        p.db.exec(QStringLiteral("DROP TABLE copyrows"));
    }
    p.db.exec(QStringLiteral(
        "UPDATE 资产负债表 SET 货币资金 = 货币资金 * 2, 应收账款 = 应收账款 * 3 / 2, 负债合计 = 负债合计 * 6 "
        "/ 5, "
        "流动负债合计 = 流动负债合计 * 7 / 5, 流动资产合计 = 流动资产合计 * 9 / 10 WHERE corp_id = 2"));
    p.db.exec(
        QStringLiteral("UPDATE 利润表 SET \"一、营业收入\" = \"一、营业收入\" * 6 / 5, \"三、利润总额\" = "
                       "\"三、利润总额\" / 2, "
                       "\"四、净利润\" = \"四、净利润\" / 2, 管理费用 = 管理费用 * 3 / 2 WHERE corp_id = 2"));
}

class TextGolden : public DemoReportTest<::testing::TestWithParam<GoldenCase>> {};

TEST_P(TextGolden, ConclusionsMatchTheirGoldenFile) {
    const GoldenCase c = GetParam();
    if (c.writer != Writer::Single) {
        addSecondUnit(p, f);
        f.group({{"1", QStringLiteral("演示公司"), QStringLiteral("制造业"), {}},
                 {"2", QStringLiteral("第二公司"), QStringLiteral("建筑业"), {}}});
        p.state.RefTradeIndex = true;
        // Industry standards of the key ratios, different for the two industries.
        const struct {
            const char* column;
            double manufacturing;
            double building;
        } standards[] = {
            {"营业净利率", 0.08, 0.12},
            {"总资产净利率", 0.1, 0.05},
            {"资产负债率", 0.5, 0.4},
            {"流动比率", 2, 1.5},
            {"总资产周转天数", 300, 200},
            {"存货周转天数", 60, 90},
            {"应收账款周转天数", 45, 30},
            {"流动资产占总资产比例", 0.5, 0.7},
            {"非流动资产占总资产比例", 0.5, 0.3},
            {"产权比例", 0.8, 1.2},
            {"现金流动负债保障系数", 0.3, 0.5},
            {"现金总负债保障系数", 0.25, 0.2},
        };
        for (const auto& s : standards) {
            f.standard(QStringLiteral("制造业"), QString::fromUtf8(s.column), s.manufacturing);
            f.standard(QStringLiteral("建筑业"), QString::fromUtf8(s.column), s.building);
        }
    }
    ReportContext rc(p.ctx);
    const TopicIndicatorGrid grid = TopicIndicatorGrid::plan(rc, c.topic);
    ValueMatrix matrix = grid.frame(p.ctx);
    grid.computeValues(p.ctx, matrix);
    const BudgetReadings noBudgets;

    Document doc;
    const QString topic = AnalysisTopics::topic(c.topic).text;
    doc.appendParagraph(topic + QStringLiteral("结论"));
    StatementStore statements(p.db, p.state);
    const ConclusionRun run{p.state, statements, doc, matrix, noBudgets, QStringLiteral("宋体")};
    switch (c.writer) {
    case Writer::Single:
        WriteSingleTextAnalysis(run, topicTextSubject(c.topic));
        break;
    case Writer::ByUnit:
        WriteGroupTextAnalysisByUnit(run, topicTextSubject(c.topic));
        break;
    case Writer::ByIndex:
        WriteGroupTextAnalysisByIndex(run, topicTextSubject(c.topic));
        break;
    }
    expectGoldenText(QStringLiteral("text/") + caseName(c) + QStringLiteral(".txt"), documentPlainText(doc));
}

std::vector<GoldenCase> allCases() {
    std::vector<GoldenCase> cases;
    for (Writer w : {Writer::Single, Writer::ByUnit, Writer::ByIndex})
        for (const AnalysisTopic& t : AnalysisTopics::all())
            cases.push_back({t.id, w});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Writers, TextGolden, ::testing::ValuesIn(allCases()), [](const auto& info) {
    QString name = caseName(info.param);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name.toStdString();
});

} // namespace
