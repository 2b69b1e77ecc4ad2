#include "reports/text/BudgetClause.h"

#include "numbers/NumberFormat.h"

namespace {

QString clauseNumber(const CellValue& cell) {
    return cell.isNumber() ? formatNumber(cell.number, 2) : cell.text;
}

} // namespace

QString budgetComparisonClause(const BudgetCells& cells, bool fullYear) {
    const CellValue& budget = cells.budget;
    const QString budgetText = budget.text.trimmed();
    if (budget.isEmpty() || (budget.isText() && (budgetText.isEmpty() || budgetText == InvalidValueMark)))
        return {};
    const QString which = fullYear ? QStringLiteral("，全年预算数为") : QStringLiteral("，本期预算数为");
    if (budget.isNumber() && budget.number == 0)
        return which + QStringLiteral("0，实际数与预算数之差为") + clauseNumber(cells.difference);
    return which + clauseNumber(budget) + QStringLiteral("，实际数与预算数之差为") +
           clauseNumber(cells.difference) + QStringLiteral("，实际数是预算数") + clauseNumber(cells.ratio) +
           QStringLiteral("倍");
}
