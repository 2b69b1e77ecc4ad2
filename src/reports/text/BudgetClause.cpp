/*
 * Words a budget comparison as a clause that continues a sentence, hence the leading comma. It
 * takes one of three forms: empty without a budget, budget and difference for a zero budget, and
 * otherwise the ratio as well.
 */
#include "reports/text/BudgetClause.h"

#include "numbers/NumberFormat.h"

namespace {

QString clauseNumber(const std::optional<double>& figure) {
    return figure ? formatNumber(*figure, 2) : InvalidValueMark;
}

} // namespace

QString budgetComparisonClause(const BudgetComparison& comparison, bool fullYear) {
    if (!comparison.budget) return {};
    const QString which = fullYear ? QStringLiteral("，全年预算数为") : QStringLiteral("，本期预算数为");
    // Nothing can be divided by a zero budget, so this form stops after the difference.
    if (*comparison.budget == 0)
        return which + QStringLiteral("0，实际数与预算数之差为") + clauseNumber(comparison.difference);
    return which + clauseNumber(comparison.budget) + QStringLiteral("，实际数与预算数之差为") +
           clauseNumber(comparison.difference) + QStringLiteral("，实际数是预算数") +
           clauseNumber(comparison.ratio) + QStringLiteral("倍");
}
