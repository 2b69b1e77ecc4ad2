#pragma once

#include "model/PeriodStatements.h"
#include "reports/text/TextTopics.h"
#include "reports/text/UnitStatements.h"

#include <QString>

class IndicatorReadings;
struct RunState;

// The texts of the risk and growth topics, read from the computed values: the unit's first indicator of the
// text and the indicators after it, in periods 1 and 2.
struct ValueSpot {
    const IndicatorReadings& values;
    int indicator;
    int unit = 1;
};

// Break-even revenue against the revenue and cost of sales of period 1, with the safety coefficient and its
// grade; ends with a line break and a tab. Empty when the break-even value is "/0" or revenue is below cost.
QString GetBreakEvenSafetyText(const ValueSpot& at, const PeriodStatements& statements,
                               const RunState& state);
// Operating and financial leverage against the previous period; each half only when both values are numbers
// and the previous one is not 0.
QString GetLeverageText(const ValueSpot& at);
// The chain of market, asset, capital and cost growth; empty when the market growth is "/0".
QString GetGrowthText(const ValueSpot& at);

// The text of a risk or growth text of the topics' recipes, by its kind: the one place a ValueText is turned
// into its routine. Only the break-even text reads the unit's statement objects.
QString valueTextOf(ValueText text, const ValueSpot& at, const UnitStatements& statements,
                    const RunState& state);
