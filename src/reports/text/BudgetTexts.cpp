/*
 * Looks up the budget comparison of a text row and passes it to the clause writer, with the run's
 * choice between full-year and period budget. An indicator without a stored comparison gives an
 * empty string.
 */
#include "reports/text/BudgetTexts.h"

#include "common/RunState.h"
#include "reports/text/BudgetClause.h"

namespace {

QString clauseAt(const ConclusionRun& run, int indicator, int unit) {
    const BudgetComparison* comparison = run.budgets.at(indicator, unit);
    return comparison ? budgetComparisonClause(*comparison, run.state.CompareFullYearBudget) : QString();
}

} // namespace

QString GetBudgetComparisonText(const ConclusionRun& run, const TextSubject& subject, int indicator) {
    if (subject.budgetRows.isEmpty()) return {};
    return clauseAt(run, indicator, 1);
}

QString GetGroupBudgetComparisonText(const ConclusionRun& run, const TextSubject& subject, int unit,
                                     int indicator) {
    if (subject.budgetRows.isEmpty()) return {};
    // The caller's indicator is replaced here: with 5 as the only budget row, text row 2 still
    // quotes indicator 5.
    if (subject.kind == SubjectKind::Topic && subject.budgetRows.size() == 1)
        indicator = subject.budgetRows.first();
    return clauseAt(run, indicator, unit);
}
