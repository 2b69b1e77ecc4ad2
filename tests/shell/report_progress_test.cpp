// The window side of a report: the progress dialog over the main window carries the routine's progress and
// the completed document is delivered.
#include "office/RecordingReportDelivery.h"
#include "reports/run/ReportContext.h"
#include "reports/word/WordReport.h"
#include "shell/ReportProgressDialog.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QProgressDialog>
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

// The delivery's own notices (the saved file, a file that nothing opens) must not be behind the dialog: it is
// closed once the routine returned, before the document is delivered.
class DeliveryThatLooksForTheDialog : public RecordingReportDelivery {
  public:
    DeliveryResult deliver(const DeliveryRequest& request) override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(w) && w->isVisible()) dialogShown = true;
        return RecordingReportDelivery::deliver(request);
    }
    bool dialogShown = false;
};

TEST(ReportRunner, TheProgressDialogIsClosedBeforeTheDelivery) {
    TestProgram p;
    p.loginDemo();
    DeliveryThatLooksForTheDialog delivery;
    bool shownWhileRunning = false;
    runReportWithProgress(p.ctx, delivery, nullptr, "正在生成", [&](ReportContext& rc) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QProgressDialog*>(w)) {
                dialog->show(); // as it shows itself once the report takes long enough
                shownWhileRunning = dialog->isVisible();
            }
        BeginWordReport(rc, "利润分析", "演示公司");
        return ReportOutcome::Completed;
    });
    EXPECT_TRUE(shownWhileRunning);
    ASSERT_EQ(delivery.delivered.size(), 1);
    EXPECT_FALSE(delivery.dialogShown);
}

} // namespace
