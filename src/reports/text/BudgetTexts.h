#pragma once

#include "reports/text/ConclusionRun.h"
#include "reports/text/TextTopics.h"

#include <QString>

// The budget clause of a text row, from the budget comparison of the row's indicator (budget, actual less
// budget, actual over budget). Only the subjects with budget rows have them (the profit, income and
// cost-and-expense topics and user-defined tables); every other subject gives "".

// One unit: indicator j.
QString GetBudgetComparisonText(const ConclusionRun& run, const TextSubject& subject, int indicator);
// A group: a topic with one budget row (利润分析: indicator 5, 收入分析: indicator 1) reads that row of unit
// u whatever the text row; the others indicator j of unit u.
QString GetGroupBudgetComparisonText(const ConclusionRun& run, const TextSubject& subject, int unit,
                                     int indicator);
