#pragma once

#include <array>

// The weighted average cost of capital of five sources: each cost (typed in percent) weighted by its
// amount over the given total. The total is not compared with the sum of the amounts, so weights that
// do not add up to one are taken as they are. Throws ComputationFailure for a total of 0.
double weightedAverageCost(double total, const std::array<double, 5>& amounts,
                           const std::array<double, 5>& costPercents);
