#include "app/Wiring.h"

#include "app/WireCombined.h"

#include "common/AnalysisTopic.h"
#include "common/AppContext.h"
#include "common/RunState.h"
#include "office/DesktopReportDelivery.h"
#include "reports/charts/ComprehensiveChartReport.h"
#include "reports/charts/TopicChartReport.h"
#include "reports/comprehensive/ComprehensiveDelivery.h"
#include "reports/comprehensive/ComprehensiveIndicatorReport.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/SectionChain.h"
#include "reports/frame/TopicReportHandler.h"
#include "reports/indicators/TopicIndicatorReport.h"
#include "reports/text/OverallEvaluation.h"
#include "reports/text/TextReport.h"
#include "reports/textchart/ComprehensiveTextChartReport.h"
#include "reports/textchart/ComprehensiveTextReport.h"
#include "reports/textchart/TextChartReport.h"
#include "shell/AnalysisChains.h"
#include "shell/MenuWiring.h"
#include "shell/OneDocumentRun.h"
#include "shell/ReportProgressDialog.h"
#include "shell/frmDisSelTx.h"
#include "shell/frmDisSelWz.h"
#include "shell/frmDisSelZb.h"

#include <QAction>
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

// Where finished reports go: saved in "分析报告" of the documents folder and opened. The one document the
// chains of all topics write through their hidden items lives here between the items.
struct ReportServices {
    ReportServices(AppContext& ctx, QWidget* mainWindow)
        : notifier(ctx.messages, mainWindow), delivery(documentsReportFolder(), notifier),
          oneDocument(ctx, delivery, mainWindow) {}
    StatusLineNotifier notifier;
    DesktopReportDelivery delivery;
    OneDocumentRun oneDocument;
    // The line spacing and font of the text reports: the text layout dialog's while its run goes on, else
    // its start values.
    TextChartLayout textLayout;
};

// The body of a family's report of a topic; empty while that report is not built, and its item stays
// disabled.
TopicReportBody topicReportBody(ReportFamily family, TopicId,
                                const std::shared_ptr<ReportServices>& services) {
    switch (family) {
    case ReportFamily::Indicator:
        return TopicIndicatorBody;
    case ReportFamily::Text:
        return [services](ReportContext& rc, const AnalysisTopic& topic) {
            return TopicTextBody(rc, topic, services->textLayout);
        };
    case ReportFamily::TextChart:
        // Run from the menu, the layout dialog's start choices apply.
        return textChartBody();
    case ReportFamily::Chart:
        return TopicChartBody;
    }
    return {};
}

} // namespace

void wireReports(QWidget* mainWindow, AppContext& ctx) {
    const auto services = std::make_shared<ReportServices>(ctx, mainWindow);
    // The report of a family and topic under its progress dialog, delivered when completed.
    const auto runFamilyTopic = [mainWindow, &ctx, services](ReportFamily family, const AnalysisTopic& topic,
                                                             const TopicReportBody& body) {
        return runReportWithProgress(
            ctx, services->delivery, mainWindow, topicReportProgressLabel(family, topic),
            [&](ReportContext& rc) { return runTopicReport(rc, family, topic, body); });
    };

    // One report per family and topic, under the family's analysis menu, all through the one handler.
    for (const ReportFamilyRules& rules : AnalysisTopics::families()) {
        for (const AnalysisTopic& topic : AnalysisTopics::all()) {
            const ReportFamily family = rules.family;
            const TopicReportBody body = topicReportBody(family, topic.id, services);
            if (!body) continue;
            connectMenuItem(mainWindow, topic.menuItem(family),
                            [runFamilyTopic, family, topic, body] { runFamilyTopic(family, topic, body); });
        }
    }

    // The hidden comprehensive reports of "图文分析" and "文字分析"; the design keeps the latter's item disabled
    // as well, so only code could start it.
    connectMenuItem(mainWindow, QStringLiteral("mnuZh_zh"), [mainWindow, &ctx, services] {
        runReportWithProgress(ctx, services->delivery, mainWindow, QStringLiteral("正在生成图文综合分析报告……"),
                              ComprehensiveTextChartReport);
    });
    connectMenuItem(mainWindow, QStringLiteral("mnuWz_zh"), [mainWindow, &ctx, services] {
        runReportWithProgress(ctx, services->delivery, mainWindow, QStringLiteral("正在生成文字综合分析报告……"),
                              ComprehensiveTextReport);
    });
    if (auto* item = mainWindow->findChild<QAction*>(QStringLiteral("mnuWz_zh"))) item->setEnabled(false);

    // The overall evaluations that close the one-document chains, in the font of the run's layout.
    const auto closeOneDocument = [services](bool group) {
        OneDocumentRun& run = services->oneDocument;
        return run.close([&run, group](ReportContext& rc) {
            const QString font = run.layout().fontName;
            group ? WriteGroupOverallEvaluation(rc, font) : WriteOverallEvaluation(rc, font);
            return ReportOutcome::Completed;
        });
    };
    for (const bool group : {false, true})
        connectMenuItem(mainWindow,
                        QLatin1String(group ? WriteGroupOverallEvaluationItem : WriteOverallEvaluationItem),
                        [closeOneDocument, group] { closeOneDocument(group); });

    // "文字分析": the sections of the text report of all topics in one document, run one after another
    // through their hidden items (toolbar button 8 and the layout dialog), the profit section opening it.
    const auto textSection = [services](const AnalysisTopic& topic) {
        const OneDocumentRun::Step step = [services, topic](ReportContext& rc) {
            return TextReportSection(rc, topic, services->oneDocument.layout());
        };
        if (topic.id != AnalysisTopics::all().first().id) return services->oneDocument.append(step);
        return services->oneDocument.open(QStringLiteral("正在生成文字综合分析报告……"), services->textLayout,
                                          step);
    };
    for (const AnalysisTopic& topic : AnalysisTopics::all())
        connectMenuItem(mainWindow, QStringLiteral("fmnuWz_") + topic.suffix + QStringLiteral("1"),
                        [textSection, topic] { textSection(topic); });
    // The layout dialog's run: its choices hold while the run goes on, the start values again afterwards.
    // A data check that stops the one document keeps the dialog open with the user's choices.
    const auto runTextChoice = [&ctx, services, runFamilyTopic, textSection, closeOneDocument](
                                   ComprehensiveDelivery choice, const TextChartLayout& layout) {
        services->textLayout = layout;
        bool done = true;
        if (choice == ComprehensiveDelivery::OneDocument) {
            runChain(ctx.state, ChainSteps{textSection, closeOneDocument});
            done = ctx.state.DataCheckState >= 0;
        } else {
            done = runComprehensiveDelivery(choice, ctx.state, {}, [&](TopicId id) {
                return runFamilyTopic(ReportFamily::Text, AnalysisTopics::topic(id),
                                      topicReportBody(ReportFamily::Text, id, services));
            });
        }
        services->textLayout = TextChartLayout();
        return done;
    };
    connectMenuItem(mainWindow, QStringLiteral("mnuWz_zhnew"), [mainWindow, runTextChoice] {
        frmDisSelWz dialog(runTextChoice, mainWindow);
        dialog.exec();
    });

    // "图形分析": one chart report per topic; the comprehensive chart report (the hidden item, also toolbar
    // button 7); "综合分析(&T)" asks for one document or one per topic.
    const auto topicCharts = [runFamilyTopic](TopicId id) {
        return runFamilyTopic(ReportFamily::Chart, AnalysisTopics::topic(id), TopicChartBody);
    };
    const auto comprehensiveCharts = [mainWindow, &ctx, services] {
        return runReportWithProgress(ctx, services->delivery, mainWindow,
                                     QStringLiteral("正在生成图形综合分析报告……"), ComprehensiveChartReport);
    };
    connectMenuItem(mainWindow, QStringLiteral("mnuTx_zh"), comprehensiveCharts);
    connectMenuItem(
        mainWindow, QStringLiteral("mnuTx_zhnew"), [mainWindow, &ctx, topicCharts, comprehensiveCharts] {
            frmDisSelTx dialog(
                [&ctx, topicCharts, comprehensiveCharts](ComprehensiveDelivery choice) {
                    return runComprehensiveDelivery(choice, ctx.state, comprehensiveCharts, topicCharts);
                },
                mainWindow);
            dialog.exec();
        });

    // "综合分析": the one-document report (also toolbar button 6), and the dialog that offers it or the
    // indicator reports of every topic one after another.
    const auto runComprehensive = [mainWindow, &ctx, services] {
        return runReportWithProgress(ctx, services->delivery, mainWindow,
                                     QStringLiteral("正在生成") +
                                         QString::fromUtf16(ComprehensiveReportTitle) +
                                         QStringLiteral("报告……"),
                                     ComprehensiveIndicatorReport);
    };
    connectMenuItem(mainWindow, "mnuZb_zh", [runComprehensive] { runComprehensive(); });
    connectMenuItem(mainWindow, "mnuZb_zhnew", [mainWindow, &ctx, runComprehensive, runFamilyTopic] {
        frmDisSelZb dialog(
            [&](ComprehensiveDelivery choice) {
                return runComprehensiveDelivery(choice, ctx.state, runComprehensive, [&](TopicId id) {
                    return runFamilyTopic(ReportFamily::Indicator, AnalysisTopics::topic(id),
                                          TopicIndicatorBody);
                });
            },
            mainWindow);
        dialog.exec();
    });

    // "图文分析 > 综合分析(&T)", toolbar button 9 and "自定义分析".
    wireCombinedReport(mainWindow, ctx, std::shared_ptr<OneDocumentRun>(services, &services->oneDocument),
                       [runFamilyTopic](TopicId id, const TextChartChoices& choices) {
                           return runFamilyTopic(ReportFamily::TextChart, AnalysisTopics::topic(id),
                                                 textChartBody(choices));
                       });
}
