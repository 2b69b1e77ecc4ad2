#include "reports/text/BudgetClause.h"

#include "common/NumberFormat.h"
#include "office/CellValue.h"

QString budgetComparisonClause(const BudgetCells& cells, bool fullYear) {
    const QString budget = cells.budget.trimmed();
    if (budget.isEmpty() || budget == InvalidValueMark) return {};
    const QString which = fullYear ? QStringLiteral("，全年预算数为") : QStringLiteral("，本期预算数为");
    const CellValue v = coerceCellText(budget);
    if (v.isNumber() && v.number == 0)
        return which + QStringLiteral("0，实际数与预算数之差为") + cells.difference;
    return which + cells.budget + QStringLiteral("，实际数与预算数之差为") + cells.difference +
           QStringLiteral("，实际数是预算数") + cells.ratio + QStringLiteral("倍");
}
