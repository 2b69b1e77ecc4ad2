#pragma once

#include "common/InputChecks.h"

#include <QString>

struct RunState;

// The five numbers that decide how the text conclusions word a change or a risk margin.
struct WordingParameters {
    double flat = 5;          // FlatThreshold
    double slightChange = 10; // SlightChangeThreshold
    double profitBase = 0.2;  // ProfitBaseStability
    double strongLow = 0.2;   // RiskResistStrongLow
    double weakHigh = 0.1;    // RiskResistWeakHigh
};

enum class ParameterCheck { Accepted, SlightNotAboveFlat, WeakNotBelowStrong };
ParameterCheck checkWordingParameters(const WordingParameters& p);

void storeWordingParameters(const WordingParameters& p, RunState& state);
