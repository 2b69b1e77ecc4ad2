// Running a report routine: only a completed document is delivered, with its workbook when asked.
#include "support/QtPrinters.h"
#include "office/RecordingReportDelivery.h"
#include "reports/run/ReportContext.h"
#include "reports/run/ReportRunner.h"
#include "reports/word/WordReport.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportRunner, DeliversOnlyCompletedReports) {
    TestProgram p;
    p.loginDemo();
    // Declared outside the loop so deliveries from all three passes add up in one list. The count
    // of one at the end therefore also shows that the stopped and the cancelled pass added
    // nothing.
    RecordingReportDelivery delivery;
    for (ReportOutcome outcome :
         {ReportOutcome::Stopped, ReportOutcome::Cancelled, ReportOutcome::Completed}) {
        // Each pass writes the same finished document and sets the same workbook flag, so the
        // returned outcome alone decides about delivery.
        const ReportOutcome got = runReport(p.ctx, delivery, [outcome](ReportContext& rc) {
            BeginWordReport(rc, "利润分析", "演示公司");
            rc.sheet->setCell(1, 2, "2013年12月");
            rc.deliverSheet = true;
            EndWordReport(rc);
            return outcome;
        });
        EXPECT_EQ(got, outcome);
    }
    ASSERT_EQ(delivery.delivered.size(), 1);
    // The title joins the report name and the topic heading, while the document text begins with
    // the report name.
    EXPECT_EQ(delivery.delivered[0].title, "演示公司分析报告利润分析");
    EXPECT_TRUE(delivery.delivered[0].withWorkbook);
    EXPECT_TRUE(delivery.delivered[0].documentText.startsWith("演示公司分析报告"));
}

TEST(ReportRunner, OfficeNoticesGoThroughTheMessageService) {
    TestProgram p;
    MessageServiceNotifier notifier(p.messages);
    notifier.error("无法保存", "分析报告");
    notifier.information("已保存", "分析报告");
    ASSERT_EQ(p.messages.messages.size(), 2);
    EXPECT_EQ(p.messages.messages[0].icon, MessageService::Icon::Error);
    EXPECT_EQ(p.messages.messages[1].text, "已保存");
}

} // namespace
