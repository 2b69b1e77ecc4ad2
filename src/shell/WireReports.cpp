#include "shell/ReportWiring.h"

#include "common/AnalysisTopic.h"
#include "common/AppContext.h"
#include "common/RunState.h"
#include "reports/charts/ComprehensiveChartReport.h"
#include "reports/comprehensive/ComprehensiveDelivery.h"
#include "reports/comprehensive/ComprehensiveIndicatorReport.h"
#include "reports/textchart/CombinedChoices.h"
#include "reports/textchart/ComprehensiveTextChartReport.h"
#include "reports/textchart/ComprehensiveTextReport.h"
#include "shell/MainMenus.h"
#include "shell/MenuWiring.h"
#include "shell/ReportRuns.h"
#include "shell/frmDisSelTx.h"
#include "shell/frmDisSelZb.h"

#include <QAction>
#include <QWidget>

void wireReports(QWidget* mainWindow, AppContext& ctx, ReportDelivery& delivery) {
    const ReportRuns runs{ctx, delivery, mainWindow};

    // One report per family and topic, under the family's analysis menu, all through the one handler. Run
    // from the menu (or the tree window), the layout dialogs' start texts apply.
    for (const ReportFamilyRules& rules : AnalysisTopics::families()) {
        const ReportFamily family = rules.family;
        const TopicReportBody body = topicReportBody(family, CombinedChoices());
        for (const AnalysisTopic& topic : AnalysisTopics::all())
            connectMenuItem(mainWindow, MenuItemRef::topic(family, topic.id),
                            [runs, family, id = topic.id, body] { runs.topic(family, id, body); });
    }

    // The hidden comprehensive reports of "图文分析" and "文字分析"; the design keeps the latter's item
    // disabled as well, so only code could start it.
    connectMenuItem(mainWindow, MenuItemRef::hiddenComprehensive(ReportFamily::TextChart), [runs] {
        runs.run(QStringLiteral("正在生成图文综合分析报告……"), ComprehensiveTextChartReport);
    });
    connectMenuItem(mainWindow, MenuItemRef::hiddenComprehensive(ReportFamily::Text), [runs] {
        runs.run(QStringLiteral("正在生成文字综合分析报告……"), ComprehensiveTextReport);
    });
    if (auto* item = findMenuItem(mainWindow, MenuItemRef::hiddenComprehensive(ReportFamily::Text)))
        item->setEnabled(false);

    // "图形分析": the comprehensive chart report (the hidden item and its toolbar button); "综合分析(&T)"
    // asks for it or the chart reports of every topic one after another.
    const auto comprehensiveCharts = [runs] {
        return runs.run(QStringLiteral("正在生成图形综合分析报告……"), ComprehensiveChartReport);
    };
    const auto topicCharts = [runs](TopicId id) {
        return runs.topic(ReportFamily::Chart, id, topicReportBody(ReportFamily::Chart, CombinedChoices()));
    };
    connectMenuItem(mainWindow, MenuItemRef::hiddenComprehensive(ReportFamily::Chart), comprehensiveCharts);
    connectMenuItem(mainWindow, MenuItemRef::reportButton(ReportFamily::Chart), comprehensiveCharts);
    connectMenuItem(
        mainWindow, MenuItemRef::comprehensive(ReportFamily::Chart),
        [mainWindow, &ctx, topicCharts, comprehensiveCharts] {
            frmDisSelTx dialog(
                [&](ComprehensiveDelivery choice) {
                    return runComprehensiveDelivery(choice, ctx.state, comprehensiveCharts, topicCharts);
                },
                mainWindow);
            dialog.exec();
        });

    // "指标分析": the comprehensive indicator report (its item and toolbar button); "综合分析(&T)" asks for
    // it or the indicator reports of every topic one after another.
    const auto comprehensiveIndicators = [runs] {
        return runs.run(QStringLiteral("正在生成") + QString::fromUtf16(ComprehensiveReportTitle) +
                            QStringLiteral("报告……"),
                        ComprehensiveIndicatorReport);
    };
    const auto topicIndicators = [runs](TopicId id) {
        return runs.topic(ReportFamily::Indicator, id,
                          topicReportBody(ReportFamily::Indicator, CombinedChoices()));
    };
    connectMenuItem(mainWindow, MenuItemRef::hiddenComprehensive(ReportFamily::Indicator),
                    comprehensiveIndicators);
    connectMenuItem(mainWindow, MenuItemRef::reportButton(ReportFamily::Indicator), comprehensiveIndicators);
    connectMenuItem(mainWindow, MenuItemRef::comprehensive(ReportFamily::Indicator),
                    [mainWindow, &ctx, comprehensiveIndicators, topicIndicators] {
                        frmDisSelZb dialog(
                            [&](ComprehensiveDelivery choice) {
                                return runComprehensiveDelivery(choice, ctx.state, comprehensiveIndicators,
                                                                topicIndicators);
                            },
                            mainWindow);
                        dialog.exec();
                    });
}
