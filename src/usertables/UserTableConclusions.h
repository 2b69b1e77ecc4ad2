#pragma once

#include "reports/text/ConclusionRun.h"

struct RunState;
struct UnitBudget;
struct UserTableLayout;
struct UserTableSubject;
struct UserTableValues;

// One item's budget comparison for a unit (item from 1): the budget, actual less budget and actual over
// budget, each at 15 significant digits; none without a unique budget row, no ratio for a zero budget, and
// none for a figure that is not finite. The sheet and the text writers both take it from here.
BudgetComparison userTableBudgetComparison(const UnitBudget& budget, int item);

// The values the text writers and the charts read for a user-defined table: every item of every unit and
// period, read to the decimals given (2 in the text analysis, 4 in the text-and-chart analysis as its sheet
// keeps them), with the item names as labels and the period headers with their day; and, where the values
// carry the budget comparison, each item's budget, actual less budget and actual over budget (none without
// a unique budget row; no ratio for a zero budget).
ConclusionValues userTableConclusionValues(const RunState& state, const UserTableLayout& layout,
                                           const UserTableSubject& subject, const UserTableValues& values,
                                           int decimals);
