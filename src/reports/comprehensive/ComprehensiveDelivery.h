#pragma once

#include "common/AnalysisTopic.h"
#include "reports/run/ReportProgress.h"

#include <functional>

struct RunState;

// How "综合分析" delivers the indicators of all topics: one document with the comprehensive indicator
// table, or one document per topic made by the topic indicator reports.
enum class ComprehensiveDelivery { OneDocument, PerTopic };

// Runs the chosen delivery. Per topic, the indicator reports run as a chain in topic order: the first one's
// data check decides (below 0 ends the run at once), the cash-flow report runs only when the check of the
// report before it found every statement, a report that stops with its own message lets the next one run,
// and a cancelled report ends the run. The documents that nothing could open are told in one message at the
// end, naming their folder (a DeliveryBatch around the run). Returns false only when the per-topic run ended
// at the first report's data check: the layout dialog then stays open with the user's choice.
bool runComprehensiveDelivery(ComprehensiveDelivery choice, const RunState& state,
                              const std::function<ReportOutcome()>& oneDocument,
                              const std::function<ReportOutcome(TopicId)>& topicReport);
