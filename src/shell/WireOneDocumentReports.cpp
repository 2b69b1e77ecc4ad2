#include "shell/ReportWiring.h"

#include "common/AnalysisTopic.h"
#include "common/AppContext.h"
#include "common/RunState.h"
#include "reports/chain/OneDocumentReport.h"
#include "reports/comprehensive/ComprehensiveDelivery.h"
#include "shell/MainMenus.h"
#include "shell/MenuWiring.h"
#include "shell/ReportRuns.h"
#include "shell/frmDisSelTw.h"
#include "shell/frmDisSelWz.h"
#include "shell/frmSelfa.h"

#include <QWidget>

namespace {

// A layout dialog's OK: the report of all topics in one document with the dialog's texts, or the family's
// topic reports one after another in the same texts. False (the dialog stays open) when the first data check
// stopped the run.
bool runLayoutChoice(const ReportRuns& runs, OneDocumentFamily family, bool oneDocument,
                     const CombinedChoices& choices) {
    if (oneDocument) {
        runs.oneDocument({family, choices, std::nullopt, false});
        return runs.ctx.state.DataCheckState >= 0;
    }
    const ReportFamily perTopic =
        family == OneDocumentFamily::Text ? ReportFamily::Text : ReportFamily::TextChart;
    const TopicReportBody body = topicReportBody(perTopic, choices);
    return runComprehensiveDelivery(ComprehensiveDelivery::PerTopic, runs.ctx.state, {},
                                    [&](TopicId id) { return runs.topic(perTopic, id, body); });
}

// The item of a topic's section in the family's hidden submenu: "fmnuWz_lr1", "fmnuTw_hl2", ...
MenuItemRef sectionItem(OneDocumentFamily family, const AnalysisTopic& topic) {
    return family == OneDocumentFamily::Text ? MenuItemRef::textSection(topic.id)
                                             : MenuItemRef::textChartSection(topic.id);
}

} // namespace

void wireOneDocumentReports(QWidget* mainWindow, AppContext& ctx, ReportDelivery& delivery) {
    const ReportRuns runs{ctx, delivery, mainWindow};

    // The "文字分析" and "图文分析" buttons (the tree window's too): every topic in one document, in the
    // start texts.
    connectMenuItem(mainWindow, MenuItemRef::reportButton(ReportFamily::Text), [runs] {
        runs.oneDocument({OneDocumentFamily::Text, {}, std::nullopt, false});
    });
    connectMenuItem(mainWindow, MenuItemRef::reportButton(ReportFamily::TextChart), [runs] {
        runs.oneDocument({OneDocumentFamily::TextAndChart, {}, std::nullopt, false});
    });

    // The hidden section items: each runs its section, after the profit section that checks the data and
    // opens the document, and the overall evaluation that ends it. "融资额分析2" appends the financing need.
    for (const OneDocumentFamily family : {OneDocumentFamily::Text, OneDocumentFamily::TextAndChart}) {
        for (const AnalysisTopic& topic : AnalysisTopics::all()) {
            QSet<TopicId> section;
            if (!topic.opensReport()) section.insert(topic.id);
            connectMenuItem(mainWindow, sectionItem(family, topic), [runs, family, section] {
                runs.oneDocument({family, {}, section, false});
            });
        }
    }
    connectMenuItem(mainWindow, MenuItemRef::financingNeedSection(), [runs] {
        runs.oneDocument({OneDocumentFamily::TextAndChart, {}, QSet<TopicId>(), true});
    });

    // "文字分析 > 综合分析(&T)" and "图文分析 > 综合分析(&T)".
    connectMenuItem(mainWindow, MenuItemRef::comprehensive(ReportFamily::Text), [mainWindow, runs] {
        frmDisSelWz dialog(
            [runs](ComprehensiveDelivery choice, const CombinedChoices& choices) {
                return runLayoutChoice(runs, OneDocumentFamily::Text,
                                       choice == ComprehensiveDelivery::OneDocument, choices);
            },
            mainWindow);
        dialog.exec();
    });
    connectMenuItem(mainWindow, MenuItemRef::comprehensive(ReportFamily::TextChart), [mainWindow, runs] {
        frmDisSelTw dialog(
            [runs](bool oneDocument, const CombinedChoices& choices) {
                return runLayoutChoice(runs, OneDocumentFamily::TextAndChart, oneDocument, choices);
            },
            mainWindow);
        dialog.exec();
    });

    // "自定义分析": the profit section and the chosen topics, as the text report or the combined report, in
    // the start texts. The dialog stays open when the data check stopped the run.
    connectMenuItem(mainWindow, MenuCommand::UserAnalysis, [mainWindow, &ctx, runs] {
        frmSelfa dialog(
            [runs](bool textAndChart, const QSet<TopicId>& chosen) {
                runs.oneDocument({textAndChart ? OneDocumentFamily::TextAndChart : OneDocumentFamily::Text,
                                  {},
                                  chosen,
                                  false});
                return runs.ctx.state.DataCheckState >= 0;
            },
            ctx.state.GeneratePpt, mainWindow);
        dialog.exec();
    });
}
