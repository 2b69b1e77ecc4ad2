#include "reports/comprehensive/ComprehensiveDelivery.h"

#include "office/DeliveryBatch.h"
#include "reports/run/SectionChain.h"

bool runComprehensiveDelivery(ComprehensiveDelivery choice, const RunState& state,
                              const std::function<ReportOutcome()>& oneDocument,
                              const std::function<ReportOutcome(TopicId)>& topicReport) {
    if (choice == ComprehensiveDelivery::OneDocument) {
        oneDocument();
        return true;
    }
    // Up to eleven documents: a desktop that cannot open them is told once, after the last one.
    const DeliveryBatch batch;
    ChainSteps steps;
    steps.section = [&topicReport](const AnalysisTopic& topic) { return topicReport(topic.id); };
    // Each report delivers its own document; nothing closes the run.
    steps.close = [](bool) { return ReportOutcome::Completed; };
    return runChain(state, steps) != ReportOutcome::Stopped;
}
