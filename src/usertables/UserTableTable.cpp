#include "usertables/UserTableTable.h"

#include "numbers/NumberFormat.h"
#include "common/RunState.h"
#include "office/Table.h"
#include "usertables/UserTableChecks.h"
#include "usertables/UserTableLayout.h"
#include "usertables/UserTableNames.h"
#include "usertables/UserTableValues.h"

#include <cmath>

namespace {

const QString Subtotal = QStringLiteral("小计");

double shown(double value) {
    return roundHalfAway(value, 2);
}

QString rateText(double change, double base) {
    return base == 0 ? InvalidValueMark : formatGroupedPercent(change / std::fabs(base));
}

// The sums of one item's subtotal row in one column group, and whether every unit had its row there.
struct Sum {
    double total = 0;
    bool complete = true;

    void add(double value) { total += shown(value); }
    QString text() const { return complete ? formatGeneral(total) : InvalidValueMark; }
};

void writePeriods(Table& t, const UserTableLayout& l, const UserTableValues& v, int item) {
    for (int k = 1; k <= l.periods; ++k) {
        Sum current, previous, change;
        for (int u = 1; u <= l.units; ++u) {
            const int row = l.row(item, u);
            const double cur = v.value(item, u, k);
            t.setText(row, l.periodColumn(k), formatNumber(cur));
            current.add(cur);
            if (l.growth && k < l.periods) {
                const double prev = v.value(item, u, k + 1);
                t.setText(row, l.growthColumn(k), formatNumber(cur - prev));
                t.setText(row, l.growthColumn(k) + 1, rateText(cur - prev, prev));
                previous.add(prev);
                change.add(cur - prev);
            }
        }
        if (!l.subtotal) continue;
        const int row = l.subtotalRow(item);
        t.setText(row, l.periodColumn(k), current.text());
        if (l.growth && k < l.periods) {
            t.setText(row, l.growthColumn(k), change.text());
            t.setText(row, l.growthColumn(k) + 1, rateText(change.total, previous.total));
        }
    }
}

void writeForecast(Table& t, const UserTableLayout& l, const UserTableValues& v, int item) {
    for (int u = 1; u <= l.units; ++u) {
        double sum = 0;
        for (int k = 1; k <= l.periods; ++k)
            sum += v.value(item, u, k);
        t.setText(l.row(item, u), l.forecastColumn(), formatNumber(sum / l.periods));
    }
}

void writeBudget(Table& t, const UserTableLayout& l, const UserTableValues& v, int item) {
    const int m = l.budgetColumn();
    Sum budget, difference;
    double actual = 0;
    for (int u = 1; u <= l.units; ++u) {
        const int row = l.row(item, u);
        const UnitBudget& b = v.budgets.at(u - 1);
        if (!b.present) {
            for (int c = 0; c < 3; ++c)
                t.setText(row, m + c, InvalidValueMark);
            budget.complete = difference.complete = false;
            continue;
        }
        const double a = b.actual.at(item - 1), u0 = b.budget.at(item - 1);
        t.setText(row, m, u0 == 0 ? QStringLiteral("0") : formatNumber(u0));
        t.setText(row, m + 1, formatNumber(a - u0));
        t.setText(row, m + 2, u0 == 0 ? InvalidValueMark : formatNumber(a / u0));
        budget.add(u0);
        difference.add(a - u0);
        actual += shown(a);
    }
    if (!l.subtotal) return;
    const int row = l.subtotalRow(item);
    t.setText(row, m, budget.text());
    t.setText(row, m + 1, difference.text());
    t.setText(row, m + 2,
              !budget.complete || budget.total == 0 ? InvalidValueMark : formatNumber(actual / budget.total));
}

void writeCumulative(Table& t, const UserTableLayout& l, const UserTableValues& v, int item) {
    const int first = l.cumulativeColumn();
    Sum thisYear, lastYear;
    for (int u = 1; u <= l.units; ++u) {
        const UnitCumulative& c = v.cumulative.at(u - 1);
        const int row = l.row(item, u);
        const auto cell = [&](const std::optional<QList<double>>& values, int column, Sum& sum) {
            if (!values) {
                t.setText(row, column, InvalidValueMark);
                sum.complete = false;
                return;
            }
            const double value = values->at(item - 1);
            t.setText(row, column, formatNumber(value));
            sum.add(value);
        };
        cell(c.thisYear, first, thisYear);
        cell(c.lastYear, first + 1, lastYear);
    }
    if (!l.subtotal) return;
    t.setText(l.subtotalRow(item), first, thisYear.text());
    t.setText(l.subtotalRow(item), first + 1, lastYear.text());
}

} // namespace

QString periodHeaderWithDay(const RunState& state, int period) {
    const AnalysisPeriod& p = state.PeriodTable.at(period - 1);
    return p.ZcfzYear + QStringLiteral("年") + p.ZcfzMonth + QStringLiteral("月") + p.ZcfzDate +
           QStringLiteral("日");
}

void writeUserTableFrame(Table& t, const UserTableLayout& l, const UserTableSubject& s,
                         const QStringList& periodHeaders, bool fullYearBudget) {
    t.setText(1, 1, QStringLiteral("指标名称"));
    if (l.group) t.setText(1, 2, QStringLiteral("单位名称"));
    for (int k = 1; k <= l.periods; ++k) {
        t.setText(1, l.periodColumn(k), periodHeaders.value(k - 1));
        if (l.growth && k < l.periods) {
            t.setText(1, l.growthColumn(k), QStringLiteral("增长额"));
            t.setText(1, l.growthColumn(k) + 1, QStringLiteral("增长率"));
        }
    }
    if (l.budget) {
        const int m = l.budgetColumn();
        t.setText(1, m, fullYearBudget ? QStringLiteral("全年预算") : QStringLiteral("本期预算"));
        t.setText(1, m + 1, QStringLiteral("实际-预算"));
        t.setText(1, m + 2, QStringLiteral("实际/预算"));
    }
    if (l.cumulative) {
        t.setText(1, l.cumulativeColumn(), QStringLiteral("本年累计"));
        t.setText(1, l.cumulativeColumn() + 1, QStringLiteral("去年同期累计"));
    }
    if (l.forecast) t.setText(1, l.forecastColumn(), QStringLiteral("预测数"));

    for (int i = 1; i <= s.items.size(); ++i) {
        const QString name = UserTableNames::trimBlanks(s.items.at(i - 1));
        if (!l.group) {
            t.setText(l.row(i), 1, name);
            continue;
        }
        // The block's last row carries the name; merging the block keeps it as the block's one label.
        t.setText(1 + i * l.rowsPerItem(), 1, name);
        for (int u = 1; u <= l.units; ++u)
            t.setText(l.row(i, u), 2, s.units.units.at(u - 1).name);
        if (l.subtotal) t.setText(l.subtotalRow(i), 2, Subtotal);
    }
}

void writeUserTableValues(Table& t, const UserTableLayout& l, const UserTableValues& v) {
    for (int item = 1; item <= v.items; ++item) {
        writePeriods(t, l, v, item);
        if (l.forecast) writeForecast(t, l, v, item);
        if (l.budget) writeBudget(t, l, v, item);
        if (l.cumulative) writeCumulative(t, l, v, item);
    }
}

void mergeItemBlocks(Table& t, const UserTableLayout& l, int items) {
    if (!l.group) return;
    for (int i = 1; i <= items; ++i)
        t.mergeVertically(1, l.row(i, 1), 1 + i * l.rowsPerItem());
}
