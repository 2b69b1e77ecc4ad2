/*
 * Lays out a section's Word table as cells, without touching a document. The layout struct
 * supplies the row and column positions, the headline matrix the figures, and growthCells the two
 * cells between neighbouring periods. Budget figures come last, placed by the headline and unit
 * that each one names.
 */
#include "reports/textchart/SectionTable.h"

#include "reports/values/ValueMatrix.h"
#include "reports/textchart/CombinedBudget.h"
#include "reports/textchart/CombinedRecipe.h"

#include <cmath>

// The order of the tests matters: the row's wish for empty cells is honoured first, and both
// numbers are known to exist before they are dereferenced. Dividing by the absolute older value
// keeps the sign of the change: from -80 to 120 the amount is 200 and the rate 200 / 80, or 250%.
GrowthCells growthCells(const MatrixValue& newer, const MatrixValue& older, bool emptyWhenInvalid) {
    if (!newer.hasValue() && emptyWhenInvalid) return {QString(), QString()};
    if (!newer.hasValue() || !older.hasValue()) return {MatrixValue(), MatrixValue()};
    const double difference = *newer.number - *older.number;
    const MatrixValue amount(difference, newer.format);
    if (*older.number == 0) return {amount, MatrixValue()};
    return {amount, MatrixValue(difference / std::fabs(*older.number), ValueFormat::Percent)};
}

CellTable sectionTable(const SectionTableLayout& tl, const QList<HeadlineRow>& rows,
                       const ValueMatrix& headlines, bool fullYearBudget,
                       const QList<ComparedBudget>& budgets) {
    CellTable table(tl.rows(), tl.columns());
    table.set(1, 1, QStringLiteral("指标名称"));
    if (tl.group) table.set(1, 2, QStringLiteral("单位名称"));
    // Period 1 is the newest. With growth, one unit and 3 periods, the periods stand in columns 2,
    // 5 and 8, and the oldest has no growth columns after it.
    for (int k = 1; k <= tl.periods; ++k) {
        table.set(1, tl.periodColumn(k), headlines.periodHeaders().value(k - 1));
        if (tl.growth && k < tl.periods) {
            table.set(1, tl.periodColumn(k) + 1, QStringLiteral("增长额"));
            table.set(1, tl.periodColumn(k) + 2, QStringLiteral("增长率"));
        }
    }
    if (tl.standard) table.set(1, tl.standardColumn(), QStringLiteral("行业标准"));

    for (int h = 1; h <= rows.size(); ++h)
        for (int u = 1; u <= tl.units; ++u) {
            // In a group of 3 units, headline 2 of unit 1 lands in row 1 + 3 + 1 = 5.
            const int r = tl.row(h, u);
            table.set(r, 1, headlines.label(h));
            if (tl.group) table.set(r, 2, headlines.unitName(u));
            if (tl.standard) table.set(r, tl.standardColumn(), headlines.standardValue(h, u));
            for (int k = 1; k <= tl.periods; ++k) {
                const MatrixValue& value = headlines.value(h, u, k);
                table.set(r, tl.periodColumn(k), value);
                // The oldest period has no k + 1 to compare with, so it must be skipped before the
                // older value is read.
                if (!tl.growth || k == tl.periods) continue;
                const GrowthCells growth =
                    growthCells(value, headlines.value(h, u, k + 1), rows[h - 1].growthEmptyWhenInvalid);
                table.set(r, tl.periodColumn(k) + 1, growth.amount);
                table.set(r, tl.periodColumn(k) + 2, growth.rate);
            }
        }

    if (!tl.budget) return table;
    const int column = tl.budgetColumn();
    table.set(1, column, fullYearBudget ? QStringLiteral("全年预算") : QStringLiteral("本期预算"));
    table.set(1, column + 1, QStringLiteral("实际-预算"));
    table.set(1, column + 2, QStringLiteral("实际/预算"));
    // A budget whose headline is 0 or less has no row here and is passed over; rows without a
    // compared budget keep their three cells unset.
    for (const ComparedBudget& b : budgets)
        if (b.headline > 0)
            for (int i = 0; i < 3; ++i)
                table.set(tl.row(b.headline, b.unit), column + i, BudgetFigure{b.comparison.cells()[i]});
    return table;
}
