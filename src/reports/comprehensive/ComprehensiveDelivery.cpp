#include "reports/comprehensive/ComprehensiveDelivery.h"

#include "common/RunState.h"

bool runComprehensiveDelivery(ComprehensiveDelivery choice, const RunState& state,
                              const std::function<ReportOutcome()>& oneDocument,
                              const std::function<ReportOutcome(TopicId)>& topicReport) {
    if (choice == ComprehensiveDelivery::OneDocument) {
        oneDocument();
        return true;
    }
    bool first = true;
    for (const AnalysisTopic& topic : AnalysisTopics::all()) {
        // Left out, not refused: its own refusal message would only repeat what the check found.
        if (topic.id == TopicId::CashFlow && state.DataCheckState != 0) continue;
        const ReportOutcome outcome = topicReport(topic.id);
        if (outcome == ReportOutcome::Cancelled) return true;
        if (first && state.DataCheckState < 0) return false;
        first = false;
    }
    return true;
}
