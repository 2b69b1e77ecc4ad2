#include "reports/textchart/CombinedReport.h"

#include "common/AnalysisDataCheck.h"
#include "common/AppContext.h"
#include "common/RunState.h"
#include "office/Worksheet.h"
#include "reports/run/ProgressPhase.h"
#include "reports/run/ReportContext.h"
#include "reports/run/ReportUnits.h"
#include "reports/run/TopicReportHandler.h"
#include "reports/text/OverallEvaluation.h"
#include "reports/textchart/CombinedChoices.h"
#include "reports/textchart/CombinedOpening.h"
#include "reports/textchart/CombinedSection.h"

#include <memory>

namespace {

ReportOutcome startReport(ReportContext& rc, const CombinedChoices& choices) {
    AppContext& app = rc.app;
    CheckAnalysisDataExists(app, rc.statements.presence());
    if (app.state.DataCheckState < 0) return ReportOutcome::Stopped;
    const AnalysisTopic& profit = AnalysisTopics::opening();
    // A document that could not be opened has nothing for the later sections to append to: the run ends
    // with this one message.
    if (!runPhase(rc, profit.messageTitle(ReportFamily::TextChart), QString::fromUtf16(DocumentFailedMessage),
                  [&] {
                      ProbeAnalysisData(app, rc.statements.presence());
                      OpenTwCombinedReport(rc, reportUnits(app.state).titleName(), choices.layout());
                  }))
        return ReportOutcome::Stopped;
    rc.sheet = std::make_unique<Worksheet>();
    rc.deliverSheet = false;
    return runSectionBody(rc, profit, choices);
}

} // namespace

ReportOutcome StartTwReportProfitSection(ReportContext& rc, const CombinedChoices& choices) {
    try {
        return startReport(rc, choices);
    } catch (const ReportCancelled&) {
        // The user cancelled at the progress dialog: the run drops the document.
        return ReportOutcome::Cancelled;
    }
}

void CloseTwCombinedReport(ReportContext& rc, bool group, const CombinedChoices& choices,
                           const std::optional<ComprehensiveValues>& values) {
    // The sections' scratch sheets are never delivered.
    rc.deliverSheet = false;
    const QString font = choices.layout().fontName;
    group ? WriteGroupOverallEvaluation(rc, values, font) : WriteOverallEvaluation(rc, values, font);
}
