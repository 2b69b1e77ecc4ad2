#pragma once

#include "reports/run/SelfDefIndices.h"
#include "reports/indicators/IndicatorEvaluator.h"

// Numerator over denominator as a ratio. "/0" for a zero denominator, for a cash-flow item while no cash-flow
// statement is available, and for a statement type that names none of the three statements. The columns
// are read only among the statement's own columns; another name ends the value phase.
IndicatorValue evaluateSelfDefIndex(const SelfDefIndex& index, StatementSource& source,
                                    bool cashFlowAvailable);
