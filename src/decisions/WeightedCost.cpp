/*
 * Sums each cost, as a fraction, times its amount's share of the total; a sum that is not finite
 * fails.
 */
#include "decisions/WeightedCost.h"

#include "decisions/DecisionMath.h"

double weightedAverageCost(double total, const std::array<double, 5>& amounts,
                           const std::array<double, 5>& costPercents) {
    double sum = 0;
    for (std::size_t i = 0; i < amounts.size(); ++i)
        sum += costPercents[i] / 100 * divide(amounts[i], total);
    return finiteOrFail(sum);
}
