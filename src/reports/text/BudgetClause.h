#pragma once

#include "reports/indicators/BudgetCells.h"

#include <QString>

// "，本期预算数为…" (or "，全年预算数为…" against the full-year budget) of a row's budget comparison (budget,
// actual less budget, actual over budget); empty when there is no budget ("/0"). Every number is written
// "#,##0.00" (the comparison keeps them unrounded, a ratio with all its digits); a figure that has none is
// written "/0".
QString budgetComparisonClause(const BudgetComparison& comparison, bool fullYear);
