#include "app/Wiring.h"

#include "common/AppContext.h"
#include "office/DesktopReportDelivery.h"
#include "reports/frame/ReportRunner.h"
#include "reports/indicators/AnalysisTopic.h"
#include "reports/indicators/TopicIndicatorHandler.h"
#include "shell/MenuWiring.h"

#include <QWidget>
#include <memory>

namespace {

// Where finished reports go: saved in "分析报告" of the documents folder and opened; notices through the
// program's message service.
struct ReportServices {
    explicit ReportServices(AppContext& ctx)
        : notifier(ctx.messages), delivery(documentsReportFolder(), notifier) {}
    MessageServiceNotifier notifier;
    DesktopReportDelivery delivery;
};

} // namespace

void wireReports(QWidget* mainWindow, AppContext& ctx) {
    const auto services = std::make_shared<ReportServices>(ctx);

    // "指标分析": one indicator report per topic.
    for (const AnalysisTopic& topic : AnalysisTopics::all()) {
        const TopicId id = topic.id;
        connectMenuItem(mainWindow, topic.indicatorMenuItem(), [mainWindow, &ctx, services, id] {
            runTopicIndicatorHandler(ctx, services->delivery, mainWindow, id);
        });
    }
}
