#include "reports/textchart/CombinedBudget.h"

#include "common/AppContext.h"
#include "common/NumberFormat.h"
#include "common/RunState.h"
#include "office/Table.h"
#include "office/Worksheet.h"
#include "reports/frame/ReportUnits.h"
#include "reports/indicators/BudgetCells.h"
#include "reports/textchart/CombinedRecipe.h"
#include "reports/textchart/CombinedSection.h"

QString shownBudgetCell(const QString& cell) {
    if (cell == InvalidValueMark || cell == QStringLiteral("0")) return cell;
    bool ok = false;
    const double value = cell.toDouble(&ok);
    return ok ? formatNumber(value) : cell;
}

void writeBudgetCells(AppContext& app, Table& table, Worksheet& sheet, const SectionTableLayout& tl,
                      const IndicatorLayout& sheetLayout, const CombinedSectionRecipe& recipe,
                      const ReportUnits& units) {
    const int column = tl.budgetColumn();
    table.setText(1, column,
                  app.state.CompareFullYearBudget ? QStringLiteral("全年预算") : QStringLiteral("本期预算"));
    table.setText(1, column + 1, QStringLiteral("实际-预算"));
    table.setText(1, column + 2, QStringLiteral("实际/预算"));
    for (int u = 1; u <= units.count(); ++u) {
        for (const BudgetItem& item : recipe.budget) {
            const BudgetCellTexts cells =
                budgetComparison(app.db, app.state, units.units[u - 1].id, *item.def);
            const QStringList texts{cells.budget, cells.difference, cells.ratio};
            for (int i = 0; i < 3; ++i) {
                if (item.headline > 0)
                    table.setText(tl.row(item.headline, u), column + i, shownBudgetCell(texts[i]));
                // The sheet takes the table's column numbers; the conclusions read the cells back there.
                if (item.sheetRow > 0) sheet.setCell(sheetLayout.row(item.sheetRow, u), column + i, texts[i]);
            }
        }
    }
}
