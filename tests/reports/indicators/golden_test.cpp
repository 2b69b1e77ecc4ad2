// The eleven indicator reports on the demonstration data, compared whole with their golden files under
// tests/fixtures/golden/indicators/ (FA_UPDATE_GOLDEN=1 rewrites them, see support/GoldenFile.h): the
// demonstration unit with the start options, and a group of the demonstration unit and a second unit whose
// statements are the demonstration unit's with changed figures, with the industry standards column and a
// self-defined index.
#include "ReportFixture.h"
#include "TopicGoldenCases.h"
#include "common/StandardAccounts.h"
#include "office/DocumentText.h"
#include "reports/run/ReportContext.h"
#include "reports/indicators/TopicIndicatorReport.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

namespace {

class IndicatorGolden : public DemoReportTest<::testing::TestWithParam<TopicGoldenCase>> {};

TEST_P(IndicatorGolden, ReportTextMatchesItsGoldenFile) {
    const TopicGoldenCase c = GetParam();
    // A self-defined index under the topic: its rows follow the fixed ones, standard "无".
    if (c.group) f.goldenTestGroup({c.topic->text});
    ReportContext rc(p.ctx);
    ASSERT_EQ(TopicIndicatorReport(rc, c.topic->id), ReportOutcome::Completed)
        << p.messages.texts().join('|').toStdString();
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
    expectGoldenText(QStringLiteral("indicators/") + goldenCaseName(c) + QStringLiteral(".txt"),
                     rc.fileTitle + QLatin1Char('\n') + documentPlainText(rc.document));
}

INSTANTIATE_TEST_SUITE_P(EveryTopic, IndicatorGolden, ::testing::ValuesIn(topicGoldenCases()),
                         goldenTestName);

} // namespace
