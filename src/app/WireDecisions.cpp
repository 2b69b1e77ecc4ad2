#include "app/Wiring.h"

#include "common/AppContext.h"
#include "decisions/DecisionWindows.h"
#include "office/DesktopReportDelivery.h"
#include "reports/frame/ReportRunner.h"
#include "shell/MenuWiring.h"

#include <QDialog>
#include <QWidget>
#include <memory>

namespace {

// The worked solutions are saved in "分析报告" of the documents folder and opened, as reports are.
struct DecisionServices {
    explicit DecisionServices(AppContext& ctx)
        : notifier(ctx.messages), delivery(documentsReportFolder(), notifier) {}
    MessageServiceNotifier notifier;
    DesktopReportDelivery delivery;
};

} // namespace

void wireDecisions(QWidget* mainWindow, AppContext& ctx) {
    const auto services = std::make_shared<DecisionServices>(ctx);
    for (const DecisionWindowEntry& e : decisionWindows()) {
        connectMenuItem(mainWindow, e.menuItem, [mainWindow, &ctx, services, &e] {
            const std::unique_ptr<QDialog> window = e.make(ctx.messages, services->delivery, mainWindow);
            window->exec();
        });
    }
}
