// The two deliveries of "综合分析": one document, or the topic reports one after another.
#include "QtPrinters.h"
#include "common/RunState.h"
#include "reports/comprehensive/ComprehensiveDelivery.h"

#include <QHash>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Records the reports run; each topic report sets the data check state it is given for its topic.
struct Recorder {
    RunState state;
    QStringList ran;
    int checkOfEveryReport = 0;
    QHash<TopicId, int> checkOf;
    QHash<TopicId, ReportOutcome> outcomeOf;

    bool run(ComprehensiveDelivery choice) {
        return runComprehensiveDelivery(
            choice, state,
            [this] {
                ran << QStringLiteral("zh");
                state.DataCheckState = checkOfEveryReport;
                return ReportOutcome::Completed;
            },
            [this](TopicId id) {
                const AnalysisTopic& topic = AnalysisTopics::topic(id);
                ran << topic.suffix;
                state.DataCheckState = checkOf.value(topic.id, checkOfEveryReport);
                return outcomeOf.value(topic.id, ReportOutcome::Completed);
            });
    }
};

TEST(ComprehensiveDeliveryRun, OneDocumentRunsTheComprehensiveReportOnlyAndCloses) {
    Recorder r;
    EXPECT_TRUE(r.run(ComprehensiveDelivery::OneDocument));
    EXPECT_EQ(r.ran, QStringList{"zh"});
    // Also when its data check fails.
    r.ran.clear();
    r.checkOfEveryReport = -1;
    EXPECT_TRUE(r.run(ComprehensiveDelivery::OneDocument));
    EXPECT_EQ(r.ran, QStringList{"zh"});
}

TEST(ComprehensiveDeliveryRun, PerTopicRunsElevenReportsInTopicOrder) {
    Recorder r;
    EXPECT_TRUE(r.run(ComprehensiveDelivery::PerTopic));
    EXPECT_EQ(r.ran,
              (QStringList{"lr", "hl", "cz", "yy", "zcjg", "zbjg", "sr", "cbfy", "xjll", "fx", "chengz"}));
}

TEST(ComprehensiveDeliveryRun, PerTopicStopsAfterAFailedFirstCheckAndKeepsTheDialog) {
    Recorder r;
    r.checkOfEveryReport = -1;
    EXPECT_FALSE(r.run(ComprehensiveDelivery::PerTopic));
    EXPECT_EQ(r.ran, QStringList{"lr"});
}

TEST(ComprehensiveDeliveryRun, PerTopicWithoutCashFlowMakesTenDocuments) {
    Recorder r;
    r.checkOfEveryReport = 1;
    EXPECT_TRUE(r.run(ComprehensiveDelivery::PerTopic));
    EXPECT_EQ(r.ran, (QStringList{"lr", "hl", "cz", "yy", "zcjg", "zbjg", "sr", "cbfy", "fx", "chengz"}));
}

TEST(ComprehensiveDeliveryRun, TheCheckOfTheCostReportDecidesOnCashFlow) {
    Recorder r;
    r.checkOf[TopicId::CostExpense] = 1; // statements changed while the run went on
    EXPECT_TRUE(r.run(ComprehensiveDelivery::PerTopic));
    EXPECT_FALSE(r.ran.contains("xjll"));
    EXPECT_EQ(r.ran.size(), 10);
}

TEST(ComprehensiveDeliveryRun, AStoppedLaterReportLetsTheNextRunButCancelEndsTheRun) {
    Recorder r;
    r.outcomeOf[TopicId::Solvency] = ReportOutcome::Stopped;
    r.checkOf[TopicId::Solvency] = -1;
    EXPECT_TRUE(r.run(ComprehensiveDelivery::PerTopic));
    EXPECT_EQ(r.ran.size(), 11);

    Recorder c;
    c.outcomeOf[TopicId::Operations] = ReportOutcome::Cancelled;
    EXPECT_TRUE(c.run(ComprehensiveDelivery::PerTopic));
    EXPECT_EQ(c.ran, (QStringList{"lr", "hl", "cz", "yy"}));
}

} // namespace
