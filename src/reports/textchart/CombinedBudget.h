#pragma once

#include "reports/values/IndicatorLayout.h"
#include "reports/values/MatrixValue.h"
#include "reports/indicators/BudgetCells.h"
#include "reports/text/ConclusionRun.h"

#include <QList>

class StatementStore;
struct BudgetItem;
struct ReportUnits;

// One figure of one unit compared with its budget of period 1: the headline row of the Word table that
// shows it (0: none), the sheet row that carries it (0: none), the unit (1-based) and the comparison.
struct ComparedBudget {
    int headline = 0;
    int sheetRow = 0;
    int unit = 1;
    BudgetComparison comparison;
};

// The budget comparisons of the figures for every unit, unit by unit in the items' order, from the run's
// statements.
QList<ComparedBudget> compareBudgets(StatementStore& statements, const QList<BudgetItem>& items,
                                     const ReportUnits& units);

// The comparisons of the figures on sheet rows, which the conclusions quote.
BudgetReadings budgetReadings(const QList<ComparedBudget>& budgets);

// The three budget cells of every figure on a sheet row, from `column` on (the Word table's column numbers).
void writeBudgetSheetCells(const QList<ComparedBudget>& budgets, const IndicatorLayout& sheetLayout,
                           int column, const CellWriter& write);
