/*
 * Turns the rows of a user-defined table into the figures an analysis shows. readPeriodValues
 * comes first, since it returns a new object with the counts and the period values; readBudgets
 * and readCumulative then fill their lists in that object, one entry per unit in the order of the
 * subject's units. Budget and cumulative rows are taken when exactly one row has the key, while
 * period and actual rows are read without counting.
 */
#include "usertables/UserTableValues.h"

#include "common/RunState.h"
#include "usertables/UserTableChecks.h"
#include "usertables/UserTableSource.h"

namespace {

QList<double> numbersOf(const QStringList& texts) {
    QList<double> numbers;
    for (const QString& t : texts)
        numbers << itemNumber(t);
    return numbers;
}

// The unit's row with the key when there is exactly one.
std::optional<QList<double>> uniqueRow(const UserTableSource& source, const UserTableSource::Key& key) {
    if (source.count(key) != 1) return std::nullopt;
    return numbersOf(source.itemTexts(key));
}

} // namespace

UserTableValues readPeriodValues(Database& db, const RunState& state, const UserTableSubject& subject) {
    const UserTableSource source(db, subject.table);
    UserTableValues v;
    v.items = int(source.items().size());
    v.units = subject.unitCount();
    v.periods = subject.periods;
    // Sized before the loops because they assign by index: 3 items, 2 units and 4 periods need 24
    // places.
    v.values.resize(qsizetype(v.items) * v.units * v.periods);
    for (int u = 1; u <= v.units; ++u) {
        const QString& id = subject.units.units.at(u - 1).id;
        for (int k = 1; k <= v.periods; ++k) {
            const QList<double> row = numbersOf(source.itemTexts(UserTableSource::periodKey(state, id, k)));
            // The index must stay the one value() computes: with 2 units and 4 periods, item 2 of
            // unit 1 in period 3 lands at (1 * 2 + 0) * 4 + 2 = 10.
            for (int i = 1; i <= v.items; ++i)
                v.values[((i - 1) * v.units + (u - 1)) * v.periods + (k - 1)] = row.at(i - 1);
        }
    }
    return v;
}

void readBudgets(UserTableValues& values, Database& db, const RunState& state,
                 const UserTableSubject& subject, ComparisonRow comparison) {
    const UserTableSource source(db, subject.table);
    const AnalysisPeriod& first = state.PeriodTable.at(0);
    values.budgets.clear();
    for (const ReportUnit& unit : subject.units.units) {
        // The comparison takes period 1's income-statement year and month with its balance-sheet day.
        const UserTableSource::Key actualKey{unit.id,        first.SXYear,     first.SXMonth,
                                             first.ZcfzDate, state.PeriodType, first.Ysorsj};
        // The full-year budget is the annual row dated 31 December of that year; otherwise the key
        // differs from actualKey in its last field alone.
        const UserTableSource::Key budgetKey =
            state.CompareFullYearBudget
                ? UserTableSource::Key{unit.id,
                                       first.SXYear,
                                       QStringLiteral("12"),
                                       QStringLiteral("31"),
                                       QStringLiteral("年"),
                                       QStringLiteral("预算数")}
                : UserTableSource::Key{unit.id,        first.SXYear,     first.SXMonth,
                                       first.ZcfzDate, state.PeriodType, QStringLiteral("预算数")};
        UnitBudget b;
        // Read before the budget is looked for, so a missing actual row ends the analysis even for
        // a unit without a budget.
        if (comparison == ComparisonRow::Always) b.actual = numbersOf(source.itemTexts(actualKey));
        if (source.count(budgetKey) == 1) {
            b.present = true;
            b.budget = numbersOf(source.itemTexts(budgetKey));
            if (comparison == ComparisonRow::WithBudget) b.actual = numbersOf(source.itemTexts(actualKey));
        }
        values.budgets.append(b);
    }
}

void readCumulative(UserTableValues& values, Database& db, const RunState& state,
                    const UserTableSubject& subject) {
    const UserTableSource source(db, subject.table);
    const AnalysisPeriod& first = state.PeriodTable.at(0);
    // Years are texts in the keys: "2024" becomes "2023".
    const QString lastYear = QString::number(first.ZcfzYear.toInt() - 1);
    const QString cumulative = QStringLiteral("累计");
    values.cumulative.clear();
    for (const ReportUnit& unit : subject.units.units) {
        UnitCumulative c;
        // The two rows differ in the year alone, and either may be absent without affecting the
        // other.
        c.thisYear = uniqueRow(
            source, {unit.id, first.ZcfzYear, first.ZcfzMonth, first.ZcfzDate, cumulative, first.Ysorsj});
        c.lastYear =
            uniqueRow(source, {unit.id, lastYear, first.ZcfzMonth, first.ZcfzDate, cumulative, first.Ysorsj});
        values.cumulative.append(c);
    }
}
