#pragma once

#include "common/AnalysisTopic.h"
#include "reports/run/ReportRunner.h"
#include "reports/run/TopicReportHandler.h"

#include <QString>

class QWidget;
class ReportDelivery;
struct AppContext;
struct CombinedChoices;
struct OneDocumentRequest;

// The body of a family's report of a topic in a layout dialog's texts: the text reports take its line spacing
// and font, the text-and-chart reports these and its chart kinds. Run from a menu or the tree window, where
// the dialog is not open, they take the dialog's start texts.
TopicReportBody topicReportBody(ReportFamily family, const CombinedChoices& choices);

// How the menus, the toolbar, the tree window and the layout dialogs run a report: on one report context
// under its cancellable progress dialog over the main window, delivered once when it completed.
struct ReportRuns {
    AppContext& ctx;
    ReportDelivery& delivery;
    QWidget* mainWindow;

    ReportOutcome run(const QString& progressLabel, const ReportRoutine& routine) const;
    // A family's report of a topic with its data check (runTopicReport).
    ReportOutcome topic(ReportFamily family, TopicId id, const TopicReportBody& body) const;
    // The report of all topics in one document (OneDocumentReport).
    ReportOutcome oneDocument(const OneDocumentRequest& request) const;
};
