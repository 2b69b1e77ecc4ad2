/*
 * Produces a report as one document by giving runSectionChain two callbacks, one for a topic's
 * section and one for the closing. In both, the request's family picks either the text writers or
 * the combined ones.
 */
#include "reports/chain/OneDocumentReport.h"

#include "reports/comprehensive/ComprehensiveMatrix.h"
#include "reports/run/ReportContext.h"
#include "reports/run/SectionChain.h"
#include "reports/text/OverallEvaluation.h"
#include "reports/text/TextReport.h"
#include "reports/textchart/CombinedReport.h"
#include "reports/textchart/CombinedSection.h"
#include "reports/textchart/FinancingNeedSection.h"

namespace {

// The financing need section is written only for the combined family; a text request ignores that
// flag. It comes before the values are computed, so a stop at the values can follow a section
// already appended.
ReportOutcome writeClosing(ReportContext& rc, const OneDocumentRequest& request, bool group) {
    const bool text = request.family == OneDocumentFamily::Text;
    // Each step of the closing shows its own failure, which ends the run with nothing delivered.
    if (!text && request.financingNeed && !AppendTwFinancingNeedSection(rc, request.choices))
        return ReportOutcome::Stopped;
    // The evaluation's values, computed once for the run from its statements.
    const std::optional<ComprehensiveValues> values = computeComprehensiveValues(rc.app, &rc.statements);
    if (!values) return ReportOutcome::Stopped;
    if (!text) {
        CloseTwCombinedReport(rc, group, request.choices, values);
        return ReportOutcome::Completed;
    }
    const QString font = request.choices.layout().fontName;
    group ? WriteGroupOverallEvaluation(rc, values, font) : WriteOverallEvaluation(rc, values, font);
    return ReportOutcome::Completed;
}

} // namespace

ReportOutcome WriteOneDocumentSection(ReportContext& rc, OneDocumentFamily family, const AnalysisTopic& topic,
                                      const CombinedChoices& choices) {
    if (family == OneDocumentFamily::Text) return TextReportSection(rc, topic, choices.layout());
    // The family is tested first, so a text report takes even its opening topic through
    // TextReportSection.
    if (topic.opensReport()) return StartTwReportProfitSection(rc, choices);
    return AppendTwSection(rc, topic.id, choices);
}

ReportOutcome OneDocumentReport(ReportContext& rc, const OneDocumentRequest& request) {
    SectionChain chain;
    // A topic left out reports Completed, just like a written one. Without a chosen set no topic
    // is skipped; with an empty one only the opening section is written.
    chain.section = [&request](ReportContext& c, const AnalysisTopic& topic) {
        // The opening (profit) section always runs: it checks the data and opens the document.
        if (!topic.opensReport() && request.chosen && !request.chosen->contains(topic.id))
            return ReportOutcome::Completed;
        return WriteOneDocumentSection(c, request.family, topic, request.choices);
    };
    // Both callbacks hold the caller's request by reference, so they are valid only while it
    // lives.
    chain.close = [&request](ReportContext& c, bool group) { return writeClosing(c, request, group); };
    return runSectionChain(rc, chain);
}

QString oneDocumentProgressLabel(OneDocumentFamily family) {
    return family == OneDocumentFamily::Text ? QStringLiteral("正在生成文字综合分析报告……")
                                             : QStringLiteral("正在生成图文综合分析报告……");
}
