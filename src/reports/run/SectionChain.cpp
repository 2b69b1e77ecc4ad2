#include "reports/run/SectionChain.h"

#include "common/RunState.h"
#include "reports/run/ReportContext.h"

bool chainWritesTopic(const AnalysisTopic& topic, int dataCheckState) {
    return !topic.needsCashFlow() || dataCheckState == 0;
}

ReportOutcome runChain(const RunState& state, const ChainSteps& steps) {
    const QList<AnalysisTopic>& topics = AnalysisTopics::all();
    const ReportOutcome first = steps.section(topics.first());
    if (first == ReportOutcome::Cancelled) return first;
    // A negative state means the data check found the analysis cannot go on.
    if (state.DataCheckState < 0) return ReportOutcome::Stopped;
    for (qsizetype i = 1; i < topics.size(); ++i) {
        if (!chainWritesTopic(topics[i], state.DataCheckState)) continue;
        if (steps.section(topics[i]) == ReportOutcome::Cancelled) return ReportOutcome::Cancelled;
    }
    return steps.close(state.GroupCorpCount > 1);
}

namespace {

// How a step of the chain ended: a step that showed its failure did not complete, whatever it returned.
ReportOutcome stepOutcome(const ReportContext& rc, ReportOutcome outcome) {
    return outcome == ReportOutcome::Completed && rc.failureShown ? ReportOutcome::Stopped : outcome;
}

} // namespace

ReportOutcome runSectionChain(ReportContext& rc, const SectionChain& chain) {
    const RunState& state = rc.app.state;
    const QList<AnalysisTopic>& topics = AnalysisTopics::all();
    // A section that did not complete ends the run after its one message: the document would lack it, and
    // the later sections would only fail again on the same data.
    const ReportOutcome first = stepOutcome(rc, chain.section(rc, topics.first()));
    if (first != ReportOutcome::Completed) return first;
    if (state.DataCheckState < 0) return ReportOutcome::Stopped;
    for (qsizetype i = 1; i < topics.size(); ++i) {
        if (!chainWritesTopic(topics[i], state.DataCheckState)) continue;
        const ReportOutcome outcome = stepOutcome(rc, chain.section(rc, topics[i]));
        if (outcome != ReportOutcome::Completed) return outcome;
    }
    return stepOutcome(rc, chain.close(rc, state.GroupCorpCount > 1));
}
