// The one document of a chain run through its hidden items: opened by the first section, written by the
// later ones, delivered once at the close; a first section that stops leaves nothing for the later items.
#include "office/Document.h"
#include "office/RecordingReportDelivery.h"
#include "reports/frame/ReportContext.h"
#include "shell/OneDocumentRun.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

// The step holds its text by value because it can run after this call has returned. It appends
// before it reports, so a Stopped or Cancelled section has still written its paragraph; the tests
// use that to tell a kept document from a dropped one.
OneDocumentRun::Step writes(const QString& text, ReportOutcome outcome = ReportOutcome::Completed) {
    return [text, outcome](ReportContext& rc) {
        rc.document.appendText(text + QLatin1Char('\r'));
        return outcome;
    };
}

class OneDocument : public ::testing::Test {
  protected:
    TestProgram p;
    RecordingReportDelivery delivery;
    // Declared last because members are built in order: the run takes p.ctx and delivery, so both
    // must exist before it and outlive it.
    OneDocumentRun run{p.ctx, delivery, nullptr};
};

TEST_F(OneDocument, SectionsGoIntoOneDocumentDeliveredAtTheClose) {
    TextChartLayout layout;
    layout.fontName = QStringLiteral("隶书");
    EXPECT_EQ(run.open(QStringLiteral("正在生成"), layout, writes("利润分析")), ReportOutcome::Completed);
    EXPECT_TRUE(run.isOpen());
    EXPECT_EQ(run.layout().fontName, QStringLiteral("隶书"));
    run.append(writes("获利分析"));
    // A later section that stops after its message leaves the document to the next one.
    EXPECT_EQ(run.append(writes("偿债分析", ReportOutcome::Stopped)), ReportOutcome::Stopped);
    EXPECT_TRUE(run.isOpen());
    EXPECT_TRUE(delivery.delivered.isEmpty());
    EXPECT_EQ(run.close(writes("企业整体评价")), ReportOutcome::Completed);
    EXPECT_FALSE(run.isOpen());
    ASSERT_EQ(delivery.delivered.size(), 1);
    // The '\r' that ends each appended paragraph comes back as '\n' in the delivered text. Taking
    // the first four pieces ignores whatever follows the fourth paragraph.
    EXPECT_EQ(delivery.delivered.first().documentText.split('\n').mid(0, 4),
              QStringList({"利润分析", "获利分析", "偿债分析", "企业整体评价"}));
}

TEST_F(OneDocument, AFirstSectionThatStopsLeavesNothingForTheLaterItems) {
    EXPECT_EQ(run.open(QStringLiteral("正在生成"), {}, writes("利润分析", ReportOutcome::Stopped)),
              ReportOutcome::Stopped);
    EXPECT_FALSE(run.isOpen());
    bool ran = false;
    const OneDocumentRun::Step marks = [&ran](ReportContext&) {
        ran = true;
        return ReportOutcome::Completed;
    };
    // The step itself would answer Completed, so Stopped can come only from the run, which skips
    // steps while no document is open.
    EXPECT_EQ(run.append(marks), ReportOutcome::Stopped);
    EXPECT_EQ(run.close(marks), ReportOutcome::Stopped);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(delivery.delivered.isEmpty());
}

TEST_F(OneDocument, ACancelledSectionDropsTheDocument) {
    run.open(QStringLiteral("正在生成"), {}, writes("利润分析"));
    EXPECT_EQ(run.append(writes("获利分析", ReportOutcome::Cancelled)), ReportOutcome::Cancelled);
    EXPECT_FALSE(run.isOpen());
    // The append already reported the cancellation; the close finds no open document and answers
    // Stopped, not Cancelled.
    EXPECT_EQ(run.close(writes("企业整体评价")), ReportOutcome::Stopped);
    EXPECT_TRUE(delivery.delivered.isEmpty());
}

TEST_F(OneDocument, ANewRunStartsAFreshDocument) {
    run.open(QStringLiteral("正在生成"), {}, writes("旧的"));
    // Opening again without a close drops the first document undelivered, hence the single
    // delivery below.
    run.open(QStringLiteral("正在生成"), {}, writes("利润分析"));
    run.close(writes("企业整体评价"));
    ASSERT_EQ(delivery.delivered.size(), 1);
    EXPECT_FALSE(delivery.delivered.first().documentText.contains(QStringLiteral("旧的")));
}

} // namespace
