// The two deliveries of "综合分析": one document, or the topic reports one after another.
#include "support/QtPrinters.h"
#include "common/RunState.h"
#include "office/DesktopReportDelivery.h"
#include "office/Document.h"
#include "reports/comprehensive/ComprehensiveDelivery.h"
#include "reports/run/ReportRunner.h"
#include "support/RecordingMessageService.h"

#include <QDir>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Records the reports run; each topic report sets the data check state it is given for its topic.
struct Recorder {
    // Shared with the code under test: the callbacks write the check state here, and the run reads
    // it to decide what comes next.
    RunState state;
    QStringList ran;
    // The check state for topics without an entry in checkOf; 0 lets every report run, 1 leaves
    // out cash flow and -1 is a failed check.
    int checkOfEveryReport = 0;
    QHash<TopicId, int> checkOf;
    // A topic without an entry completes.
    QHash<TopicId, ReportOutcome> outcomeOf;
    ReportDelivery* delivery = nullptr; // when set, every completed report delivers a document

    // The runner gets only the choice, the state and two callbacks, one for the comprehensive
    // report and one for a topic. What it decides therefore shows in ran and in the returned
    // value, which is true when the dialog may close.
    bool run(ComprehensiveDelivery choice) {
        return runComprehensiveDelivery(
            choice, state,
            [this] {
                ran << QStringLiteral("zh");
                state.DataCheckState = checkOfEveryReport;
                deliver(QStringLiteral("综合分析"));
                return ReportOutcome::Completed;
            },
            [this](TopicId id) {
                const AnalysisTopic& topic = AnalysisTopics::topic(id);
                // The name is recorded before the outcome is looked up, so stopped and cancelled
                // reports appear in ran as well.
                ran << topic.suffix;
                // Set on each call, as a real report would do it, so one topic can change the
                // state in the middle of a run.
                state.DataCheckState = checkOf.value(topic.id, checkOfEveryReport);
                const ReportOutcome outcome = outcomeOf.value(topic.id, ReportOutcome::Completed);
                // Only a completed report leaves a document, which is why a run can list more
                // reports than it delivers.
                if (outcome == ReportOutcome::Completed) deliver(topic.text);
                return outcome;
            });
    }

    void deliver(const QString& heading) {
        if (!delivery) return;
        // The document lives only for this call, and the delivery receives a bare pointer to it.
        Document document;
        document.appendParagraph(QStringLiteral("甲公司分析报告"));
        delivery->deliver({&document, QStringLiteral("甲公司分析报告") + heading, nullptr, nullptr});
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
    // Only the first report matters here: its failed check ends the run with false, before a
    // second report is started.
    r.checkOfEveryReport = -1;
    EXPECT_FALSE(r.run(ComprehensiveDelivery::PerTopic));
    EXPECT_EQ(r.ran, QStringList{"lr"});
}

TEST(ComprehensiveDeliveryRun, PerTopicWithoutCashFlowMakesTenDocuments) {
    Recorder r;
    // State 1 drops "xjll" alone; the two topics behind it still run.
    r.checkOfEveryReport = 1;
    EXPECT_TRUE(r.run(ComprehensiveDelivery::PerTopic));
    EXPECT_EQ(r.ran, (QStringList{"lr", "hl", "cz", "yy", "zcjg", "zbjg", "sr", "cbfy", "fx", "chengz"}));
}

TEST(ComprehensiveDeliveryRun, TheCheckOfTheCostReportDecidesOnCashFlow) {
    Recorder r;
    // CostExpense is "cbfy", the report right before "xjll". All others leave the state at 0, so
    // only the latest check can have caused the skip.
    r.checkOf[TopicId::CostExpense] = 1; // statements changed while the run went on
    EXPECT_TRUE(r.run(ComprehensiveDelivery::PerTopic));
    EXPECT_FALSE(r.ran.contains("xjll"));
    EXPECT_EQ(r.ran.size(), 10);
}

TEST(ComprehensiveDeliveryRun, AStoppedLaterReportLetsTheNextRunButCancelEndsTheRun) {
    Recorder r;
    r.outcomeOf[TopicId::Solvency] = ReportOutcome::Stopped;
    // The same -1 that ends the run after the first report does not end it after the third.
    r.checkOf[TopicId::Solvency] = -1;
    EXPECT_TRUE(r.run(ComprehensiveDelivery::PerTopic));
    EXPECT_EQ(r.ran.size(), 11);

    Recorder c;
    // Operations is the fourth topic: it is recorded as "yy" and nothing runs after it. A
    // cancelled run still returns true.
    c.outcomeOf[TopicId::Operations] = ReportOutcome::Cancelled;
    EXPECT_TRUE(c.run(ComprehensiveDelivery::PerTopic));
    EXPECT_EQ(c.ran, (QStringList{"lr", "hl", "cz", "yy"}));
}

// The real delivery into a folder on a desktop that has no program for .docx.
struct NoProgramToOpen {
    // The members build on one another in this order: the folder needs dir, the notifier needs
    // messages, and the delivery needs all of them and counts in offered.
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("分析报告"));
    RecordingMessageService messages;
    MessageServiceNotifier notifier{messages};
    int offered = 0;
    // Returning false reports that nothing could open the file. The lambda holds this, so the
    // object must stay where it was made.
    DesktopReportDelivery delivery{folder, notifier, [this](const QUrl&) {
                                       ++offered;
                                       return false;
                                   }};

    int documents() const {
        // A folder that does not exist yet counts as 0 documents.
        return int(QDir(folder).entryList({QStringLiteral("*.docx")}, QDir::Files).size());
    }
    QString manyNotice(int count) const {
        return QStringLiteral("%1个文件已保存在文件夹“%2”中，但没有可以打开它们的程序。")
            .arg(count)
            .arg(QDir::toNativeSeparators(QDir(folder).absolutePath()));
    }
};

TEST(ComprehensiveDeliveryRun, ElevenDocumentsThatNothingCanOpenAreToldInOneMessageNamingTheFolder) {
    NoProgramToOpen desktop;
    Recorder r;
    r.delivery = &desktop.delivery;
    EXPECT_TRUE(r.run(ComprehensiveDelivery::PerTopic));
    EXPECT_EQ(desktop.documents(), 11);
    // Every document is still offered for opening; only the messages are gathered into one.
    EXPECT_EQ(desktop.offered, 11);
    ASSERT_EQ(desktop.messages.messages.size(), 1) << desktop.messages.texts().join('\n').toStdString();
    EXPECT_EQ(desktop.messages.last().text, desktop.manyNotice(11));
    EXPECT_EQ(desktop.messages.last().title, QStringLiteral("分析报告"));
    EXPECT_EQ(desktop.messages.last().icon, MessageService::Icon::Information);

    // A run cancelled at its fourth report tells of the three documents it made.
    desktop.messages.clear();
    Recorder c;
    c.delivery = &desktop.delivery;
    c.outcomeOf[TopicId::Operations] = ReportOutcome::Cancelled;
    EXPECT_TRUE(c.run(ComprehensiveDelivery::PerTopic));
    ASSERT_EQ(desktop.messages.messages.size(), 1);
    EXPECT_EQ(desktop.messages.last().text, desktop.manyNotice(3));
}

TEST(ComprehensiveDeliveryRun, TheOneDocumentIsToldByItsFileAsBefore) {
    NoProgramToOpen desktop;
    Recorder r;
    r.delivery = &desktop.delivery;
    EXPECT_TRUE(r.run(ComprehensiveDelivery::OneDocument));
    // Exactly one file has to be there before its name is taken from the listing below.
    ASSERT_EQ(desktop.documents(), 1);
    ASSERT_EQ(desktop.messages.messages.size(), 1);
    // The file name is read from the folder, so the test does not depend on how the delivery forms
    // it.
    const QString path =
        QDir(desktop.folder).filePath(QDir(desktop.folder).entryList({QStringLiteral("*.docx")}).first());
    EXPECT_EQ(
        desktop.messages.last().text,
        QStringLiteral("分析报告已保存为“%1”，但没有可以打开它的程序。").arg(QDir::toNativeSeparators(path)));
}

} // namespace
