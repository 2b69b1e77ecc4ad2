#pragma once

#include "office/CellValue.h"

#include <QString>

// The budget comparison of a row: its three budget cells (budget, actual less budget, actual over budget)
// as the sheet holds them.
struct BudgetCells {
    CellValue budget;
    CellValue difference;
    CellValue ratio;
};

// "，本期预算数为…" (or "，全年预算数为…" against the full-year budget); empty when the budget cell is "/0"
// or empty. Every number is written "#,##0.00" (the sheet holds them unformatted, a ratio with all its
// digits); a cell that holds text ("/0") is written as it stands.
QString budgetComparisonClause(const BudgetCells& cells, bool fullYear);
