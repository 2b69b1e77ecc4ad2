#include "app/WireCombined.h"

#include "common/AnalysisTopic.h"
#include "common/AppContext.h"
#include "common/RunState.h"
#include "reports/comprehensive/ComprehensiveDelivery.h"
#include "reports/frame/ReportContext.h"
#include "reports/textchart/CombinedChoices.h"
#include "reports/textchart/CombinedReport.h"
#include "reports/textchart/CombinedSection.h"
#include "reports/textchart/FinancingNeedSection.h"
#include "shell/AnalysisChains.h"
#include "shell/MenuWiring.h"
#include "shell/OneDocumentRun.h"
#include "shell/frmDisSelTw.h"
#include "shell/frmSelfa.h"

#include <QAction>
#include <QWidget>

namespace {

struct CombinedWiring {
    explicit CombinedWiring(std::shared_ptr<OneDocumentRun> run) : run(std::move(run)) {}
    std::shared_ptr<OneDocumentRun> run;
    // The layout dialog's texts for the run in progress; the start texts when the run has no dialog.
    CombinedChoices choices;
};

// Runs an item of the main window as its click would, when something has connected it.
void triggerItem(QWidget* mainWindow, const QString& name) {
    if (auto* action = mainWindow->findChild<QAction*>(name); action && isMenuItemConnected(mainWindow, name))
        action->trigger();
}

QSet<TopicId> allTopics() {
    QSet<TopicId> every;
    for (const AnalysisTopic& topic : AnalysisTopics::all())
        every.insert(topic.id);
    return every;
}

} // namespace

void wireCombinedReport(QWidget* mainWindow, AppContext& ctx, const std::shared_ptr<OneDocumentRun>& run,
                        const TopicTextChartRunner& topicReport) {
    const auto wiring = std::make_shared<CombinedWiring>(run);

    // The hidden section items: the first opens the chains' one document, the others append to it; the
    // overall evaluation items close it. Without an open document (the first section stopped the run after
    // its one message) the later items do nothing.
    connectMenuItem(mainWindow, "fmnuTw_lr2", [wiring] {
        wiring->run->open(
            QStringLiteral("正在生成图文综合分析报告……"), wiring->choices.layout(),
            [wiring](ReportContext& rc) { return StartTwReportProfitSection(rc, wiring->choices); });
    });
    for (const AnalysisTopic& topic : AnalysisTopics::all()) {
        if (topic.id == TopicId::Profit) continue;
        const TopicId id = topic.id;
        connectMenuItem(mainWindow, "fmnuTw_" + topic.suffix + "2", [wiring, id] {
            wiring->run->append(
                [wiring, id](ReportContext& rc) { return AppendTwSection(rc, id, wiring->choices); });
        });
    }
    connectMenuItem(mainWindow, "fmnuTw_rze2", [wiring] {
        wiring->run->append([wiring](ReportContext& rc) {
            return AppendTwFinancingNeedSection(rc, wiring->choices) ? ReportOutcome::Completed
                                                                     : ReportOutcome::Stopped;
        });
    });

    const auto runItem = [mainWindow](const QString& name) { triggerItem(mainWindow, name); };

    // "综合分析(&T)": one document through the hidden items, or the topic text-and-chart reports one by one.
    connectMenuItem(mainWindow, "mnuZh_zhnew", [mainWindow, &ctx, wiring, runItem, topicReport] {
        frmDisSelTw dialog(
            [&](bool oneDocument, const CombinedChoices& choices) {
                if (oneDocument) {
                    wiring->choices = choices;
                    const bool ran = runTopicChain(TopicChain::TextAndChart, ctx.state, runItem, allTopics());
                    wiring->choices = {};
                    return ran;
                }
                return runComprehensiveDelivery(ComprehensiveDelivery::PerTopic, ctx.state, {},
                                                [&](TopicId id) {
                                                    runItem("mnuZh_" + AnalysisTopics::topic(id).suffix);
                                                    return ReportOutcome::Completed;
                                                });
            },
            mainWindow);
        dialog.exec();
    });

    // "自定义分析": the profit section and the chosen topics, as a text report or the combined report.
    connectMenuItem(mainWindow, "mnuZdywtwfx", [mainWindow, &ctx, runItem] {
        frmSelfa dialog(
            [&](bool textAndChart, const QSet<TopicId>& chosen) {
                return runTopicChain(textAndChart ? TopicChain::TextAndChart : TopicChain::Text, ctx.state,
                                     runItem, chosen);
            },
            ctx.state.GeneratePpt, mainWindow);
        dialog.exec();
    });
}
