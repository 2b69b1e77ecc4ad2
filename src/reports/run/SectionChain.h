#pragma once

#include "common/AnalysisTopic.h"
#include "reports/run/ReportProgress.h"

#include <functional>

struct RunState;
struct ReportContext;

// The reports of all topics run one after the other, in topic order.
//
// The order: the first topic's step runs the data check; when the check set a negative DataCheckState
// nothing else runs. Then the other topics in order, cash flow only when DataCheckState is 0 (every period
// has its cash-flow statement). Last the closing (the overall evaluation, the group version for a group of
// more than one unit).
//
// ChainSteps are whole reports, each delivering a document of its own (the comprehensive analysis per
// topic): a report that stopped after showing its message delivered nothing and lets the next one run; a
// cancelled one ends the chain. The sections of one document are a SectionChain below, which any failure
// ends.
struct ChainSteps {
    std::function<ReportOutcome(const AnalysisTopic& topic)> section;
    // Gets true for a group of more than one unit.
    std::function<ReportOutcome(bool group)> close;
};

// Runs the steps against the run-time state, which the first section updates. Returns Stopped when the data
// check stopped the chain, Cancelled when a step was cancelled, else the closing's outcome.
ReportOutcome runChain(const RunState& state, const ChainSteps& steps);

// Whether the chain writes the topic's section once the first section has run the data check.
bool chainWritesTopic(const AnalysisTopic& topic, int dataCheckState);

// A chain of section writers over one report context.
struct SectionChain {
    // Writes the topic's section into rc; the first topic's writer also runs the data check and opens the
    // document.
    std::function<ReportOutcome(ReportContext& rc, const AnalysisTopic& topic)> section;
    // Writes the closing (group: true for a group of more than one unit) and ends the document.
    std::function<ReportOutcome(ReportContext& rc, bool group)> close;
};

// Runs the chain into rc in the order of ChainSteps, except that any section that did not complete (the data
// check stopped the run, a step failed after its one message, or the user cancelled) ends the run with its
// outcome, and so does a closing that did not: no later section runs, and the handler delivers nothing of a
// half-made document. A section or closing that showed its failure (ReportContext::failureShown) did not
// complete, whatever it returned. Completed means rc holds one finished document, with its scratch sheet and
// slide deck, ready for the handler's single delivery.
ReportOutcome runSectionChain(ReportContext& rc, const SectionChain& chain);
