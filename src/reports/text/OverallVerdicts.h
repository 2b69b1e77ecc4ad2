#pragma once

#include <QString>

class EvaluationValues;
struct RunState;

// The two verdicts that close every unit's overall evaluation, read from the comprehensive values for unit u.
// Each returns its sentence with its full stop, or the empty text when it has nothing to say.

// Operating safety from break-even revenue, revenue and the safety coefficient, judged against the
// user's limits RiskResistStrongLow and RiskResistWeakHigh.
QString GetSafetyMarginVerdict(const EvaluationValues& values, int unit, const RunState& state);

// How market, total assets and capital grew together: the market clause by the sign of the market growth
// rate, then the asset and capital clauses chained on the signs before them.
QString GetGrowthVerdict(const EvaluationValues& values, int unit);
