#pragma once

#include "reports/text/ConclusionRun.h"

struct UserTableLayout;
struct UserTableSubject;
struct UserTableValues;

// The values the text writers read for a user-defined table: every item of every unit and period, read to
// the decimals given (2 in the text analysis, 4 in the text-and-chart analysis as its sheet keeps them), with
// the item names as labels; and, where the values carry the budget comparison, each item's budget, actual
// less budget and actual over budget (none without a unique budget row; no ratio for a zero budget).
ConclusionValues userTableConclusionValues(const UserTableLayout& layout, const UserTableSubject& subject,
                                           const UserTableValues& values, int decimals);
