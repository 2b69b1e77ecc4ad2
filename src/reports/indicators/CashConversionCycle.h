#pragma once

#include "reports/indicators/IndicatorEvaluator.h"

#include <optional>

class Table;
class Worksheet;

// The cash conversion cycle of one unit and period: inventory days + receivable days - payable days over
// balances averaged with period k+1 while it exists. A part whose balance or flow is zero is left out;
// nothing left gives nullopt ("/0").
std::optional<double> cashConversionCycle(StatementSource& source, double periodDays);

// Writes the shown cycle of period iTurn (1 = newest) into row iWordRow of the report's table and/or row
// iExcelRow of the scratch sheet (0 = not that target), in the period's column: iTurn + 1, or iTurn + 2
// behind the unit-name column of a group. Writes nothing else.
void YY_XJZZTS(int iTurn, bool bIsGroup, StatementSource& source, double periodDays, Table* wordTable,
               int iWordRow, Worksheet* sheet, int iExcelRow);
