#pragma once

#include "common/AnalysisTopic.h"

#include <QSet>
#include <QStringList>
#include <functional>

struct RunState;

// The two toolbar chains that write all topic sections into one document: the text report and the
// text-and-chart report.
enum class TopicChain { Text, TextAndChart };

// Every item a chain may run, in its order, the two closing evaluations included.
QStringList topicChainItems(TopicChain chain);

// Runs the chain: the first section (which runs the data check), then, unless the check stopped it, the
// sections in topic order (cash flow only when the check found every statement) and the overall
// evaluation (the group one for a group of more than one unit). runItem runs one item by name.
void runTopicChain(TopicChain chain, const RunState& state,
                   const std::function<void(const QString&)>& runItem);
// The same over the profit section and the chosen topics only (the self-chosen analysis). Returns false
// when the first section's data check stopped the run.
bool runTopicChain(TopicChain chain, const RunState& state,
                   const std::function<void(const QString&)>& runItem, const QSet<TopicId>& chosen);

// The hidden actions through which the report area supplies the two overall evaluations.
inline const char* const WriteOverallEvaluationItem = "WriteOverallEvaluation";
inline const char* const WriteGroupOverallEvaluationItem = "WriteGroupOverallEvaluation";
