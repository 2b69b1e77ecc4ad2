/*
 * Turns a topic chain into menu item names and runs them through the caller's runItem. The order
 * and the stop decision lie with runChain; the steps given to it just map a topic or the closing
 * to an item.
 */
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

// Lists both closing evaluations, although a closing step runs one of them.
QStringList topicChainItems(TopicChain chain) {
    QStringList items;
    for (const AnalysisTopic& topic : AnalysisTopics::all())
        items << section(chain, topic);
    items << QLatin1String(WriteOverallEvaluationItem) << QLatin1String(WriteGroupOverallEvaluationItem);
    return items;
}

void runTopicChain(TopicChain chain, const RunState& state,
                   const std::function<void(const QString&)>& runItem) {
    QSet<TopicId> every;
    for (const AnalysisTopic& topic : AnalysisTopics::all())
        every.insert(topic.id);
    runTopicChain(chain, state, runItem, every);
}

bool runTopicChain(TopicChain chain, const RunState& state,
                   const std::function<void(const QString&)>& runItem, const QSet<TopicId>& chosen) {
    ChainSteps steps;
    // A topic not chosen also reports Completed, so the chain goes on past it. The lambdas capture
    // by reference and must not outlive this call.
    steps.section = [&](const AnalysisTopic& topic) {
        // The profit section always runs: it checks the data and opens the document.
        if (topic.id == TopicId::Profit || chosen.contains(topic.id)) runItem(section(chain, topic));
        return ReportOutcome::Completed;
    };
    steps.close = [&](bool group) {
        runItem(QLatin1String(group ? WriteGroupOverallEvaluationItem : WriteOverallEvaluationItem));
        return ReportOutcome::Completed;
    };
    return runChain(state, steps) != ReportOutcome::Stopped;
}
