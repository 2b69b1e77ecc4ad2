// The window side of a report: the progress dialog over the main window carries the routine's progress and
// the completed document is delivered.
#include "office/RecordingReportDelivery.h"
#include "reports/run/ReportContext.h"
#include "reports/word/WordReport.h"
#include "shell/ReportProgressDialog.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportRunner, TheProgressDialogCarriesTheRoutinesProgress) {
    TestProgram p;
    p.loginDemo();
    RecordingReportDelivery delivery;
    int calls = 0;
    const ReportOutcome got =
        runReportWithProgress(p.ctx, delivery, nullptr, "正在生成", [&](ReportContext& rc) {
            for (int i = 1; i <= 3; ++i) {
                reportStep(rc.progress, i, 3);
                ++calls;
            }
            BeginWordReport(rc, "利润分析", "演示公司");
            return ReportOutcome::Completed;
        });
    EXPECT_EQ(got, ReportOutcome::Completed);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(delivery.delivered.size(), 1);
}

} // namespace
