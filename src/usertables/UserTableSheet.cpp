/*
 * Builds the scratch sheet in memory: headers and labels first, then the values period by period,
 * then the budget columns if the form asks for them. Item rows are placed by a local rule, since
 * this sheet has no subtotal rows, while the budget column comes from the layout.
 */
#include "usertables/UserTableSheet.h"

#include "common/RunState.h"
#include "reports/indicators/BudgetCells.h"
#include "reports/run/ReportUnits.h"
#include "usertables/UserTableChecks.h"
#include "usertables/UserTableConclusions.h"
#include "usertables/UserTableLayout.h"
#include "usertables/UserTableValues.h"

#include <algorithm>

CellTable userTableSheetCells(const RunState& state, const UserTableLayout& layout,
                              const UserTableSubject& subject, const UserTableValues& values,
                              const UserTableSheetForm& form) {
    const bool group = layout.group;
    const int g = layout.units;
    const int first = group ? 3 : 2;
    // The layout counts growth columns, which this sheet leaves unfilled. With one unit, three
    // periods and growth, the periods take columns 2 to 4 and the budget starts at 9, so the width
    // must cover m + 2.
    const int m = layout.budgetColumn();
    // With three units, item 2 of unit 1 lies in row 1 + 3 + 1 = 5; the layout's own row() would
    // also count subtotal rows.
    const auto rowOf = [&](int item, int unit) { return group ? 1 + (item - 1) * g + unit : 1 + item; };
    CellTable sheet(1 + values.items * g, std::max(first + layout.periods - 1, form.budget ? m + 2 : 1));

    sheet.set(1, 1, QString());
    if (group) sheet.set(1, 2, QString());
    for (int k = 1; k <= layout.periods; ++k)
        sheet.set(1, first + k - 1, periodLabel(state, k, PeriodHeader::Day));
    for (int i = 1; i <= values.items; ++i)
        for (int u = 1; u <= g; ++u) {
            sheet.set(rowOf(i, u), 1, subject.items.at(i - 1));
            if (group) sheet.set(rowOf(i, u), 2, subject.units.units.at(u - 1).name);
        }
    for (int k = 1; k <= layout.periods; ++k)
        for (int i = 1; i <= values.items; ++i)
            for (int u = 1; u <= g; ++u) {
                MatrixValue value(values.value(i, u, k));
                value.decimals = form.decimals;
                sheet.set(rowOf(i, u), first + k - 1, value);
            }

    if (!form.budget) return sheet;
    sheet.set(1, m, state.CompareFullYearBudget ? QStringLiteral("全年预算") : QStringLiteral("本期预算"));
    sheet.set(1, m + 1, QStringLiteral("实际-预算"));
    sheet.set(1, m + 2, QStringLiteral("实际/预算"));
    for (int i = 1; i <= values.items; ++i)
        for (int u = 1; u <= g; ++u) {
            const BudgetComparison comparison = userTableBudgetComparison(values.budgets.at(u - 1), i);
            for (int c = 0; c < 3; ++c)
                sheet.set(rowOf(i, u), m + c, BudgetFigure{comparison.cells()[c]});
        }
    return sheet;
}
