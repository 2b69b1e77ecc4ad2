#include "usertables/UserTableSheet.h"

#include "numbers/NumberFormat.h"
#include "common/RunState.h"
#include "office/Worksheet.h"
#include "reports/values/MatrixValue.h"
#include "reports/run/ReportUnits.h"
#include "reports/indicators/BudgetCells.h"
#include "usertables/UserTableChecks.h"
#include "usertables/UserTableConclusions.h"
#include "usertables/UserTableLayout.h"
#include "usertables/UserTableTable.h"
#include "usertables/UserTableValues.h"

void writeUserTableSheet(Worksheet& sheet, const RunState& state, const UserTableLayout& layout,
                         const UserTableSubject& subject, const UserTableValues& values,
                         const UserTableSheetForm& form) {
    const bool group = layout.group;
    const int g = layout.units;
    const int first = group ? 3 : 2;
    const auto rowOf = [&](int item, int unit) { return group ? 1 + (item - 1) * g + unit : 1 + item; };

    sheet.setText(1, 1, QString());
    if (group) sheet.setText(1, 2, QString());
    for (int k = 1; k <= layout.periods; ++k)
        sheet.setText(1, first + k - 1, periodHeaderWithDay(state, k));
    for (int i = 1; i <= values.items; ++i)
        for (int u = 1; u <= g; ++u) {
            sheet.setText(rowOf(i, u), 1, subject.items.at(i - 1));
            if (group) sheet.setText(rowOf(i, u), 2, subject.units.units.at(u - 1).name);
        }
    for (int k = 1; k <= layout.periods; ++k)
        for (int i = 1; i <= values.items; ++i)
            for (int u = 1; u <= g; ++u)
                sheet.setValue(rowOf(i, u), first + k - 1, groupedNumberCell(values.value(i, u, k), form.decimals));

    if (!form.budget) return;
    const int m = layout.budgetColumn();
    sheet.setText(1, m, state.CompareFullYearBudget ? QStringLiteral("全年预算") : QStringLiteral("本期预算"));
    sheet.setText(1, m + 1, QStringLiteral("实际-预算"));
    sheet.setText(1, m + 2, QStringLiteral("实际/预算"));
    for (int i = 1; i <= values.items; ++i)
        for (int u = 1; u <= g; ++u) {
            const BudgetComparison comparison = userTableBudgetComparison(values.budgets.at(u - 1), i);
            for (int c = 0; c < 3; ++c)
                sheet.setValue(rowOf(i, u), m + c, BudgetFigure{comparison.cells()[c]}.sheetCell());
        }
}
