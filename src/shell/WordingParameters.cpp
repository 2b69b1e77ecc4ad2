/*
 * Checks the order of two pairs of limits and, as a separate step, copies the five values into the
 * run state; storing does not check, so the check has to come first.
 */
#include "shell/WordingParameters.h"

#include "common/RunState.h"

ParameterCheck checkWordingParameters(const WordingParameters& p) {
    // Equal limits are refused too: flat 5 with slightChange 5 stops here, and the second pair is
    // then not looked at.
    if (p.slightChange <= p.flat) return ParameterCheck::SlightNotAboveFlat;
    if (p.weakHigh >= p.strongLow) return ParameterCheck::WeakNotBelowStrong;
    return ParameterCheck::Accepted;
}

void storeWordingParameters(const WordingParameters& p, RunState& state) {
    state.FlatThreshold = p.flat;
    state.SlightChangeThreshold = p.slightChange;
    state.ProfitBaseStability = p.profitBase;
    state.RiskResistStrongLow = p.strongLow;
    state.RiskResistWeakHigh = p.weakHigh;
}
