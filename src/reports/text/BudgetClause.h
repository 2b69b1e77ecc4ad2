#pragma once

#include <QString>

// The budget comparison of a row: its three budget cells (budget, actual less budget, actual over budget)
// as the caller wrote them.
struct BudgetCells {
    QString budget;
    QString difference;
    QString ratio;
};

// "，本期预算数为…" (or "，全年预算数为…" against the full-year budget); empty when the budget cell is "/0"
// or empty. Numbers are written as they stand in the cells.
QString budgetComparisonClause(const BudgetCells& cells, bool fullYear);
