/*
 * Starts topic reports and one-document reports along a single path: topic and oneDocument wrap
 * their arguments into a routine and choose its label, and run passes both on to the progress
 * dialog. topicReportBody supplies a body of the kind that topic takes, chosen by family.
 */
#include "shell/ReportRuns.h"

#include "reports/chain/OneDocumentReport.h"
#include "reports/charts/TopicChartReport.h"
#include "reports/indicators/TopicIndicatorReport.h"
#include "reports/text/TextReport.h"
#include "reports/textchart/CombinedChoices.h"
#include "reports/textchart/TextChartReport.h"
#include "shell/ReportProgressDialog.h"

TopicReportBody topicReportBody(ReportFamily family, const CombinedChoices& choices) {
    switch (family) {
    case ReportFamily::Indicator:
        return TopicIndicatorBody;
    case ReportFamily::Chart:
        return TopicChartBody;
    case ReportFamily::Text:
        // The layout is copied into the lambda, so the body does not depend on choices once it is
        // returned.
        return [layout = choices.layout()](ReportContext& rc, const AnalysisTopic& topic) {
            return TopicTextBody(rc, topic, layout);
        };
    case ReportFamily::TextChart:
        return textChartBody(choices.textChart());
    }
    return {};
}

ReportOutcome ReportRuns::run(const QString& progressLabel, const ReportRoutine& routine) const {
    return runReportWithProgress(ctx, delivery, mainWindow, progressLabel, routine);
}

ReportOutcome ReportRuns::topic(ReportFamily family, TopicId id, const TopicReportBody& body) const {
    const AnalysisTopic& t = AnalysisTopics::topic(id);
    // The routine borrows body by reference, so it must not be kept beyond this call.
    return run(topicReportProgressLabel(family, t),
               [family, &t, &body](ReportContext& rc) { return runTopicReport(rc, family, t, body); });
}

ReportOutcome ReportRuns::oneDocument(const OneDocumentRequest& request) const {
    return run(oneDocumentProgressLabel(request.family),
               [&request](ReportContext& rc) { return OneDocumentReport(rc, request); });
}
