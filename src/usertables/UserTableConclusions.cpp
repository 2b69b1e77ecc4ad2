/*
 * Turns the values read for a user-defined table into the matrix and budget comparisons that text
 * and charts are made from. The matrix is laid out first from the item, unit and period counts,
 * then filled; budgets are added separately, as they may be absent. Items, units and periods count
 * from 1 here, while the lists behind them count from 0.
 */
#include "usertables/UserTableConclusions.h"

#include "numbers/NumberFormat.h"
#include "reports/run/ReportUnits.h"
#include "usertables/UserTableChecks.h"
#include "usertables/UserTableLayout.h"
#include "usertables/UserTableValues.h"

#include <cmath>

namespace {

// A figure as the comparison keeps it: at 15 significant digits, none when it is not finite.
std::optional<double> general(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return generalValue(value);
}

} // namespace

// An actual of 120 against a budget of 100 gives a difference of 20 and a ratio of 1.2. With a
// budget of 0 and an actual of 50 the difference is 50 and the ratio is left out, avoiding the
// division.
BudgetComparison userTableBudgetComparison(const UnitBudget& b, int item) {
    if (!b.present) return {};
    const double actual = b.actual.at(item - 1), budget = b.budget.at(item - 1);
    if (budget == 0) return {0.0, general(actual - budget), std::nullopt};
    return {budget, general(actual - budget), general(actual / budget)};
}

ConclusionValues userTableConclusionValues(const RunState& state, const UserTableLayout& layout,
                                           const UserTableSubject& subject, const UserTableValues& values,
                                           int decimals) {
    IndicatorLayout grid;
    grid.indicators = values.items;
    grid.units = layout.units;
    grid.group = layout.group;
    grid.periods = layout.periods;
    ConclusionValues out{unitPeriodMatrix(grid, state, subject.units, PeriodHeader::Day), {}};
    for (int i = 1; i <= values.items; ++i) {
        // The subject must hold at least values.items names, in the same order as the values.
        out.matrix.setLabel(i, subject.items.at(i - 1));
        for (int u = 1; u <= layout.units; ++u)
            for (int k = 1; k <= layout.periods; ++k) {
                MatrixValue value(values.value(i, u, k));
                value.decimals = decimals;
                out.matrix.setValue(i, u, k, value);
            }
    }
    // Runs over the budgets actually read, so an empty list leaves the comparisons unset. Entry u
    // - 1 must belong to unit u of the matrix.
    for (int u = 1; u <= values.budgets.size(); ++u)
        for (int i = 1; i <= values.items; ++i)
            out.budgets.set(i, u, userTableBudgetComparison(values.budgets.at(u - 1), i));
    return out;
}
