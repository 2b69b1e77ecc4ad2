#include "shell/AnalysisChains.h"

#include "common/AnalysisTopic.h"
#include "common/RunState.h"
#include "reports/frame/SectionChain.h"

namespace {

// "fmnuWz_lr1", "fmnuTw_lr2", ...
QString section(TopicChain chain, const AnalysisTopic& topic) {
    return chain == TopicChain::Text ? "fmnuWz_" + topic.suffix + "1" : "fmnuTw_" + topic.suffix + "2";
}

} // namespace

QStringList topicChainItems(TopicChain chain) {
    QStringList items;
    for (const AnalysisTopic& topic : AnalysisTopics::all())
        items << section(chain, topic);
    items << QLatin1String(WriteOverallEvaluationItem) << QLatin1String(WriteGroupOverallEvaluationItem);
    return items;
}

void runTopicChain(TopicChain chain, const RunState& state,
                   const std::function<void(const QString&)>& runItem) {
    ChainSteps steps;
    steps.section = [&](const AnalysisTopic& topic) {
        runItem(section(chain, topic));
        return ReportOutcome::Completed;
    };
    steps.close = [&](bool group) {
        runItem(QLatin1String(group ? WriteGroupOverallEvaluationItem : WriteOverallEvaluationItem));
        return ReportOutcome::Completed;
    };
    runChain(state, steps);
}
