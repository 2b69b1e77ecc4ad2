/*
 * Fills a user-defined table's indicator table in separate steps: userTableFrame sets headers and
 * labels, userTableValueCells the figures, and mergeItemBlocks joins each group's label cells.
 * They take their positions from the layout, so they fit together only when given the same layout
 * and item count. For each item the setters write the unit rows and, where subtotals are on, a
 * subtotal row gathered in Sum.
 */
#include "usertables/UserTableTable.h"

#include "common/RunState.h"
#include "numbers/NumberFormat.h"
#include "office/Table.h"
#include "reports/run/ReportUnits.h"
#include "usertables/UserTableChecks.h"
#include "usertables/UserTableLayout.h"
#include "usertables/UserTableNames.h"
#include "usertables/UserTableValues.h"

#include <cmath>

namespace {

const QString Subtotal = QStringLiteral("小计");

// Subtotals add the rounded unit figures: 1.004 and 1.004 give 1.00 + 1.00 = 2.00, where the raw
// sum would round to 2.01.
double shown(double value) {
    return roundHalfAway(value, 2);
}

// Dividing by the base's absolute value keeps the sign of the change: from -50 to -25 the rate is
// 25 / 50, a rise of 50%. A zero base gives a default MatrixValue instead of a division by zero.
MatrixValue rate(double change, double base) {
    return base == 0 ? MatrixValue() : MatrixValue(change / std::fabs(base), ValueFormat::Percent);
}

// The sums of one item's subtotal row in one column group, and whether every unit had its row there.
struct Sum {
    double total = 0;
    bool complete = true;

    void add(double value) { total += shown(value); }
    // One missing unit makes the whole sum a default MatrixValue, so a partial total is not passed
    // off as the group's.
    MatrixValue value() const { return complete ? MatrixValue(total, ValueFormat::General) : MatrixValue(); }
};

void setPeriods(CellTable& t, const UserTableLayout& l, const UserTableValues& v, int item) {
    for (int k = 1; k <= l.periods; ++k) {
        Sum current, previous, change;
        for (int u = 1; u <= l.units; ++u) {
            const int row = l.row(item, u);
            const double cur = v.value(item, u, k);
            t.set(row, l.periodColumn(k), MatrixValue(cur));
            current.add(cur);
            // Periods run newest first, so k + 1 is the older neighbour. The oldest period has
            // none, and the test keeps the lookup within the periods.
            if (l.growth && k < l.periods) {
                const double prev = v.value(item, u, k + 1);
                t.set(row, l.growthColumn(k), MatrixValue(cur - prev));
                t.set(row, l.growthColumn(k) + 1, rate(cur - prev, prev));
                previous.add(prev);
                // The changes are rounded on their own, so their sum can differ from the
                // difference of the two amount sums: 1.004 less 0.996 counts as 0.01 although both
                // amounts round to 1.00.
                change.add(cur - prev);
            }
        }
        if (!l.subtotal) continue;
        const int row = l.subtotalRow(item);
        t.set(row, l.periodColumn(k), current.value());
        if (l.growth && k < l.periods) {
            t.set(row, l.growthColumn(k), change.value());
            // The subtotal's rate comes from the sums, not from the units' rates: changes of 10
            // and 30 on bases of 100 each give 40 / 200 = 20%.
            t.set(row, l.growthColumn(k) + 1, rate(change.total, previous.total));
        }
    }
}

// The forecast is the plain mean of the unit's periods, so at least one period is needed. No
// subtotal is written, as the layout gives no forecast to a group with subtotals.
void setForecast(CellTable& t, const UserTableLayout& l, const UserTableValues& v, int item) {
    for (int u = 1; u <= l.units; ++u) {
        double sum = 0;
        for (int k = 1; k <= l.periods; ++k)
            sum += v.value(item, u, k);
        t.set(l.row(item, u), l.forecastColumn(), MatrixValue(sum / l.periods));
    }
}

void setBudget(CellTable& t, const UserTableLayout& l, const UserTableValues& v, int item) {
    const int m = l.budgetColumn();
    Sum budget, difference;
    // This sum serves only the subtotal's ratio and needs no flag of its own: budget.complete
    // already tells whether a unit was left out.
    double actual = 0;
    for (int u = 1; u <= l.units; ++u) {
        const int row = l.row(item, u);
        const UnitBudget& b = v.budgets.at(u - 1);
        if (!b.present) {
            for (int c = 0; c < 3; ++c)
                t.set(row, m + c, MatrixValue());
            budget.complete = difference.complete = false;
            continue;
        }
        const double a = b.actual.at(item - 1), u0 = b.budget.at(item - 1);
        // A zero budget, of either sign, reads "0".
        t.set(row, m, BudgetFigure{u0 == 0 ? 0.0 : u0});
        t.set(row, m + 1, MatrixValue(a - u0));
        // Unlike a growth rate, this ratio keeps the budget's sign: an actual of 50 against a
        // budget of -100 gives -0.5.
        t.set(row, m + 2, u0 == 0 ? MatrixValue() : MatrixValue(a / u0));
        budget.add(u0);
        difference.add(a - u0);
        actual += shown(a);
    }
    if (!l.subtotal) return;
    const int row = l.subtotalRow(item);
    t.set(row, m, budget.value());
    t.set(row, m + 1, difference.value());
    // Budgets of 100 and -100 add up to 0 although neither is zero, so the total needs its own
    // test before the division.
    t.set(row, m + 2,
          !budget.complete || budget.total == 0 ? MatrixValue() : MatrixValue(actual / budget.total));
}

void setCumulative(CellTable& t, const UserTableLayout& l, const UserTableValues& v, int item) {
    const int first = l.cumulativeColumn();
    Sum thisYear, lastYear;
    for (int u = 1; u <= l.units; ++u) {
        const UnitCumulative& c = v.cumulative.at(u - 1);
        const int row = l.row(item, u);
        // Each column has its own Sum, so a unit without last year's values voids only that
        // subtotal and leaves this year's intact.
        const auto cell = [&](const std::optional<QList<double>>& values, int column, Sum& sum) {
            if (!values) {
                t.set(row, column, MatrixValue());
                sum.complete = false;
                return;
            }
            const double value = values->at(item - 1);
            t.set(row, column, MatrixValue(value));
            sum.add(value);
        };
        cell(c.thisYear, first, thisYear);
        cell(c.lastYear, first + 1, lastYear);
    }
    if (!l.subtotal) return;
    t.set(l.subtotalRow(item), first, thisYear.value());
    t.set(l.subtotalRow(item), first + 1, lastYear.value());
}

} // namespace

CellTable userTableFrame(const RunState& state, const UserTableLayout& l, const UserTableSubject& s) {
    CellTable t(l.rowCount(int(s.items.size())), l.columnCount());
    t.set(1, 1, QStringLiteral("指标名称"));
    if (l.group) t.set(1, 2, QStringLiteral("单位名称"));
    for (int k = 1; k <= l.periods; ++k) {
        t.set(1, l.periodColumn(k), periodLabel(state, k, PeriodHeader::Day));
        if (l.growth && k < l.periods) {
            t.set(1, l.growthColumn(k), QStringLiteral("增长额"));
            t.set(1, l.growthColumn(k) + 1, QStringLiteral("增长率"));
        }
    }
    if (l.budget) {
        const int m = l.budgetColumn();
        t.set(1, m, state.CompareFullYearBudget ? QStringLiteral("全年预算") : QStringLiteral("本期预算"));
        t.set(1, m + 1, QStringLiteral("实际-预算"));
        t.set(1, m + 2, QStringLiteral("实际/预算"));
    }
    if (l.cumulative) {
        t.set(1, l.cumulativeColumn(), QStringLiteral("本年累计"));
        t.set(1, l.cumulativeColumn() + 1, QStringLiteral("去年同期累计"));
    }
    if (l.forecast) t.set(1, l.forecastColumn(), QStringLiteral("预测数"));

    for (int i = 1; i <= s.items.size(); ++i) {
        const QString name = UserTableNames::trimBlanks(s.items.at(i - 1));
        if (!l.group) {
            t.set(l.row(i), 1, name);
            continue;
        }
        // The block's last row carries the name; merging the block keeps it as the block's one label.
        t.set(1 + i * l.rowsPerItem(), 1, name);
        for (int u = 1; u <= l.units; ++u)
            t.set(l.row(i, u), 2, s.units.units.at(u - 1).name);
        if (l.subtotal) t.set(l.subtotalRow(i), 2, Subtotal);
    }
    return t;
}

CellTable userTableValueCells(const UserTableLayout& l, const UserTableValues& v) {
    // The size matches the frame's only if v.items equals the subject's number of items.
    CellTable t(l.rowCount(v.items), l.columnCount());
    for (int item = 1; item <= v.items; ++item) {
        setPeriods(t, l, v, item);
        // Forecast and budget start at the same column, the one after the last period;
        // UserTableLayout::of never switches on both, so neither overwrites the other.
        if (l.forecast) setForecast(t, l, v, item);
        if (l.budget) setBudget(t, l, v, item);
        if (l.cumulative) setCumulative(t, l, v, item);
    }
    return t;
}

void mergeItemBlocks(Table& t, const UserTableLayout& l, int items) {
    if (!l.group) return;
    // With three units and subtotals a block has four rows, so item 2 is merged from row 6 to row
    // 9, the row where the frame put its name.
    for (int i = 1; i <= items; ++i)
        t.mergeVertically(1, l.row(i, 1), 1 + i * l.rowsPerItem());
}
