#pragma once

#include "reports/text/ConclusionRun.h"

#include <QString>

class Worksheet;

// The budget clause of a text row, read from the row's three budget cells of the scratch sheet (budget,
// actual less budget, actual over budget). Only the profit, income and cost-and-expense topics and
// user-defined tables have them; every other name gives "".

// The cells' column: after the periods, after "行业标准" when standards are compared (a user-defined table's
// layout has no such column) and after the growth columns when they are shown.
int budgetColumn(const ConclusionRun& run, const QString& topic, bool group);

// One unit: the sheet row of the text row.
// A budget cell: "/0", empty or no number reads as "/0" (no budget to compare with).
CellReading readBudgetCell(const Worksheet& sheet, int row, int column);

QString GetBudgetComparisonText(const ConclusionRun& run, const QString& topic, int row);
// A group: 利润分析 reads indicator 5 of unit u, 收入分析 indicator 1 of unit u, the others row r.
QString GetGroupBudgetComparisonText(const ConclusionRun& run, const QString& topic, int unit, int row);
