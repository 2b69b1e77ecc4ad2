// The eleven indicator reports on the demonstration data, compared whole with their golden files under
// tests/fixtures/golden/indicators/ (FA_UPDATE_GOLDEN=1 rewrites them, see support/GoldenFile.h): the
// demonstration unit with the start options, and a group of the demonstration unit and a second unit whose
// statements are the demonstration unit's with changed figures, with the industry standards column and a
// self-defined index.
#include "ReportFixture.h"
#include "common/StandardAccounts.h"
#include "office/DocumentText.h"
#include "reports/frame/ReportContext.h"
#include "reports/indicators/TopicIndicatorReport.h"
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

class IndicatorGolden : public ::testing::TestWithParam<GoldenCase> {
  protected:
    void SetUp() override { p.loginDemo(); }
    TestProgram p;
    ReportFixture f{p};
};

TEST_P(IndicatorGolden, ReportTextMatchesItsGoldenFile) {
    const GoldenCase c = GetParam();
    if (c.group) {
        f.unit("2", QStringLiteral("第二公司"), QStringLiteral("建筑业"));
        copyDemoStatementsTo(p.db, QStringLiteral("2"));
        f.group({{"1", QStringLiteral("演示公司"), QStringLiteral("制造业"), {}},
                 {"2", QStringLiteral("第二公司"), QStringLiteral("建筑业"), {}}});
        p.state.RefTradeIndex = true;
        // A self-defined index under the topic: its rows follow the fixed ones, standard "无".
        f.selfDef(QStringLiteral("货币资金比"), AnalysisTopics::topic(c.topic).text,
                  QStringLiteral("资产负债表"), QStringLiteral("货币资金"), QStringLiteral("资产负债表"),
                  QStringLiteral("资产总计"));
    }
    ReportContext rc(p.ctx);
    ASSERT_EQ(TopicIndicatorReport(rc, c.topic), ReportOutcome::Completed)
        << p.messages.texts().join('|').toStdString();
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    expectGoldenText(QStringLiteral("indicators/") + caseName(c) + QStringLiteral(".txt"),
                     rc.fileTitle + QLatin1Char('\n') + documentPlainText(rc.document));
}

std::vector<GoldenCase> allCases() {
    std::vector<GoldenCase> cases;
    for (bool group : {false, true})
        for (const AnalysisTopic& t : AnalysisTopics::all())
            cases.push_back({t.id, group});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryTopic, IndicatorGolden, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return caseName(info.param).replace('-', '_').toStdString();
                         });

} // namespace
