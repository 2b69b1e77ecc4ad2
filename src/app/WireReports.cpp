#include "app/Wiring.h"

#include "common/AppContext.h"
#include "office/DesktopReportDelivery.h"
#include "reports/frame/ReportRunner.h"
#include "reports/indicators/AnalysisTopic.h"
#include "reports/indicators/TopicIndicatorHandler.h"
#include "shell/MenuWiring.h"

#include <QStatusBar>
#include <QWidget>
#include <memory>

namespace {

// Notices of the delivery go to a message box and stay readable in the main window's status line, so the
// path of a report that nothing could open is still there after the message is closed.
class StatusLineNotifier : public UserNotifier {
  public:
    StatusLineNotifier(MessageService& messages, QWidget* mainWindow)
        : boxes_(messages), window_(mainWindow) {}
    void information(const QString& text, const QString& title) override {
        showInStatusLine(text);
        boxes_.information(text, title);
    }
    void error(const QString& text, const QString& title) override {
        showInStatusLine(text);
        boxes_.error(text, title);
    }

  private:
    void showInStatusLine(const QString& text) {
        if (auto* bar = window_->findChild<QStatusBar*>()) bar->showMessage(text);
    }
    MessageServiceNotifier boxes_;
    QWidget* window_;
};

// Where finished reports go: saved in "分析报告" of the documents folder and opened.
struct ReportServices {
    ReportServices(AppContext& ctx, QWidget* mainWindow)
        : notifier(ctx.messages, mainWindow), delivery(documentsReportFolder(), notifier) {}
    StatusLineNotifier notifier;
    DesktopReportDelivery delivery;
};

} // namespace

void wireReports(QWidget* mainWindow, AppContext& ctx) {
    const auto services = std::make_shared<ReportServices>(ctx, mainWindow);

    // "指标分析": one indicator report per topic.
    for (const AnalysisTopic& topic : AnalysisTopics::all()) {
        const TopicId id = topic.id;
        connectMenuItem(mainWindow, topic.indicatorMenuItem(), [mainWindow, &ctx, services, id] {
            runTopicIndicatorHandler(ctx, services->delivery, mainWindow, id);
        });
    }
}
