#pragma once

#include "reports/frame/IndicatorLayout.h"
#include "reports/text/ConclusionRun.h"

class Table;
class Worksheet;
struct AppContext;
struct CombinedSectionRecipe;
struct ReportUnits;
struct SectionTableLayout;

// Writes the budget cells of the recipe's compared figures for every unit, period 1 against its budget:
// the headers and the cells of the Word table's headline rows, and, at the same column numbers, the cells of
// the sheet's rows of the figures that carry them there. Returns the comparisons of those sheet rows, which
// the conclusions quote.
BudgetReadings writeBudgetCells(AppContext& app, Table& table, Worksheet& sheet, const SectionTableLayout& tl,
                                const IndicatorLayout& sheetLayout, const CombinedSectionRecipe& recipe,
                                const ReportUnits& units);
