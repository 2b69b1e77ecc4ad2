#include "shell/AnalysisChains.h"

#include "common/RunState.h"

namespace {

QString section(TopicChain chain, const char* topic) {
    // "fmnuWz_lr1", "fmnuTw_lr2", ...
    const QString t = QLatin1String(topic);
    return chain == TopicChain::Text ? "fmnuWz_" + t + "1" : "fmnuTw_" + t + "2";
}

const char* const middleTopics[] = {"hl", "cz", "yy", "zcjg", "zbjg", "sr", "cbfy"};
const char* const lastTopics[] = {"fx", "chengz"};

} // namespace

QStringList topicChainItems(TopicChain chain) {
    QStringList items{section(chain, "lr")};
    for (const char* t : middleTopics)
        items << section(chain, t);
    items << section(chain, "xjll");
    for (const char* t : lastTopics)
        items << section(chain, t);
    items << QLatin1String(WriteOverallEvaluationItem) << QLatin1String(WriteGroupOverallEvaluationItem);
    return items;
}

void runTopicChain(TopicChain chain, const RunState& state,
                   const std::function<void(const QString&)>& runItem) {
    runItem(section(chain, "lr"));
    // A negative state means the data check found the analysis cannot go on.
    if (state.DataCheckState < 0) return;
    for (const char* t : middleTopics)
        runItem(section(chain, t));
    // Cash flow only when the check found the cash-flow statements too.
    if (state.DataCheckState == 0) runItem(section(chain, "xjll"));
    for (const char* t : lastTopics)
        runItem(section(chain, t));
    runItem(QLatin1String(state.GroupCorpCount > 1 ? WriteGroupOverallEvaluationItem
                                                   : WriteOverallEvaluationItem));
}
