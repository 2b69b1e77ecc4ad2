/*
 * Compares the given figures with their budgets once per unit and gives the resulting list two
 * uses: the readings the conclusions quote and the budget cells on the sheet. Both uses skip
 * entries whose sheet row is 0.
 */
#include "reports/textchart/CombinedBudget.h"

#include "reports/run/ReportUnits.h"
#include "reports/textchart/CombinedRecipe.h"

QList<ComparedBudget> compareBudgets(StatementStore& statements, const QList<BudgetItem>& items,
                                     const ReportUnits& units) {
    QList<ComparedBudget> budgets;
    // Units are numbered from 1 but stored from index 0.
    for (int u = 1; u <= units.count(); ++u)
        for (const BudgetItem& item : items)
            budgets.append({item.headline, item.sheetRow, u,
                            budgetComparison(statements, units.units[u - 1].id, *item.def)});
    return budgets;
}

BudgetReadings budgetReadings(const QList<ComparedBudget>& budgets) {
    BudgetReadings readings;
    for (const ComparedBudget& b : budgets)
        if (b.sheetRow > 0) readings.set(b.sheetRow, b.unit, b.comparison);
    return readings;
}

void writeBudgetSheetCells(const QList<ComparedBudget>& budgets, const IndicatorLayout& sheetLayout,
                           int column, const CellWriter& write) {
    // With column 5, a figure fills columns 5 to 7.
    for (const ComparedBudget& b : budgets)
        if (b.sheetRow > 0)
            for (int i = 0; i < 3; ++i)
                write(sheetLayout.row(b.sheetRow, b.unit), column + i, BudgetFigure{b.comparison.cells()[i]});
}
