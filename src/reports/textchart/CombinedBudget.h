#pragma once

#include "reports/frame/IndicatorLayout.h"

#include <QString>

class Table;
class Worksheet;
struct AppContext;
struct BudgetCellTexts;
struct CombinedSectionRecipe;
struct ReportUnits;
struct SectionTableLayout;

// The Word table's text of a budget cell: "/0" and "0" as they stand, a number with two decimals and digit
// grouping (the ratio a plain number, 1.05).
QString shownBudgetCell(const QString& cell);

// Writes the budget cells of the recipe's compared figures for every unit, period 1 against its budget:
// the headers and the cells of the Word table's headline rows, and, at the same column numbers, the cells of
// the sheet's rows of the figures that carry them there (as the conclusion writers read them).
void writeBudgetCells(AppContext& app, Table& table, Worksheet& sheet, const SectionTableLayout& tl,
                      const IndicatorLayout& sheetLayout, const CombinedSectionRecipe& recipe,
                      const ReportUnits& units);
