/*
 * Builds the matrix behind a Word table by reusing figures already on the sheet and evaluating the
 * remaining rows from statements. Units and periods keep the sheet's numbering, which lets a
 * figure be copied by the same unit and period index.
 */
#include "reports/textchart/HeadlineValues.h"

#include "common/RunState.h"
#include "reports/run/ReportUnits.h"
#include "reports/indicators/IndicatorEvaluator.h"
#include "reports/indicators/IndustryStandards.h"
#include "reports/indicators/UnitPeriodStatements.h"
#include "reports/textchart/CombinedRecipe.h"

ValueMatrix headlineValues(const QList<HeadlineRow>& rows, const ValueMatrix& sheet, const ReportUnits& units,
                           const RunState& state, StatementStore& statements, IndustryStandards& standards,
                           bool withStandards) {
    // The sheet's layout is copied to keep its units, periods and grouping; only the row count and
    // the standard column are replaced.
    IndicatorLayout layout = sheet.layout();
    layout.indicators = int(rows.size());
    layout.standard = withStandards;
    ValueMatrix values = unitPeriodMatrix(layout, state, units);
    for (int h = 1; h <= rows.size(); ++h) {
        const HeadlineRow& row = rows[h - 1];
        values.setLabel(h, row.label);
        for (int u = 1; u <= layout.units; ++u) {
            const ReportUnit& unit = units.units[u - 1];
            // Standards are looked up per unit, since units of a group may belong to different
            // trades.
            if (withStandards)
                values.setStandard(
                    h, u,
                    row.def->tradeColumn.isEmpty()
                        ? StandardValue::text(QStringLiteral("/"))
                        : standards.value(*row.def, unit.trade, state.PeriodDays, state.CumulativeDays));
            for (int k = 1; k <= layout.periods; ++k) {
                // Sheet rows count from 1, so a value of 0 or less means the row has to be
                // computed. A row with sheetRow 5 copies row 5 for the same unit and period.
                if (row.sheetRow > 0) {
                    values.setValue(h, u, k, sheet.value(row.sheetRow, u, k));
                    continue;
                }
                // The evaluator gets an empty list of earlier values, so such a row must be
                // computable from the statements alone.
                UnitPeriodStatements source(statements, unit.id, k);
                values.setValue(
                    h, u, k,
                    matrixValueOf(row.def->kind, evaluateIndicator(*row.def, source, state.PeriodDays, {})));
            }
        }
    }
    return values;
}
