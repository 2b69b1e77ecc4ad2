#include "reports/textchart/CombinedBudget.h"

#include "common/AppContext.h"
#include "common/RunState.h"
#include "office/Table.h"
#include "office/Worksheet.h"
#include "reports/frame/ReportUnits.h"
#include "reports/indicators/BudgetCells.h"
#include "reports/textchart/CombinedRecipe.h"
#include "reports/textchart/CombinedSection.h"

BudgetReadings writeBudgetCells(AppContext& app, Table& table, Worksheet& sheet, const SectionTableLayout& tl,
                                const IndicatorLayout& sheetLayout, const CombinedSectionRecipe& recipe,
                                const ReportUnits& units) {
    BudgetReadings budgets;
    const int column = tl.budgetColumn();
    table.setText(1, column,
                  app.state.CompareFullYearBudget ? QStringLiteral("全年预算") : QStringLiteral("本期预算"));
    table.setText(1, column + 1, QStringLiteral("实际-预算"));
    table.setText(1, column + 2, QStringLiteral("实际/预算"));
    for (int u = 1; u <= units.count(); ++u) {
        for (const BudgetItem& item : recipe.budget) {
            const BudgetComparison comparison =
                budgetComparison(app.db, app.state, units.units[u - 1].id, *item.def);
            for (int i = 0; i < 3; ++i) {
                const std::optional<double> value = comparison.cells()[i];
                if (item.headline > 0)
                    table.setText(tl.row(item.headline, u), column + i, budgetTableText(value));
                // The sheet takes the table's column numbers.
                if (item.sheetRow > 0)
                    sheet.setValue(sheetLayout.row(item.sheetRow, u), column + i, budgetSheetCell(value));
            }
            if (item.sheetRow > 0) budgets.set(item.sheetRow, u, comparison);
        }
    }
    return budgets;
}
