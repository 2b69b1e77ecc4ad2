#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Database;
struct RunState;
struct UserTableSubject;

// One unit's budget comparison of period 1: the budget row (exactly one, else none), and the actual
// figures it is compared with.
struct UnitBudget {
    bool present = false;    // exactly one budget row
    QList<double> budget;
    QList<double> actual;
};

// One unit's cumulative rows of period 1's date: this year's and last year's, each when there is exactly
// one.
struct UnitCumulative {
    std::optional<QList<double>> thisYear;
    std::optional<QList<double>> lastYear;
};

// Which actual row the budget comparison needs: always (a missing one fails the analysis), or only when the
// unit has its budget row.
enum class ComparisonRow { Always, WithBudget };

// The figures of a user-defined table that an analysis shows, read once: every unit's item values of every
// analysis period and, where the analysis shows them, the budget comparison and the cumulative rows. Items,
// units and periods count from 1.
struct UserTableValues {
    int items = 0;
    int units = 0;
    int periods = 0;
    QList<double> values; // item, unit, period
    QList<UnitBudget> budgets;
    QList<UnitCumulative> cumulative;

    double value(int item, int unit, int period) const {
        return values.at(((item - 1) * units + (unit - 1)) * periods + (period - 1));
    }
};

// The period values of every unit. Throws DbError for a failing read, NotANumber for an item that is no
// number (a lone "." or "-" passes the data checks but is none).
UserTableValues readPeriodValues(Database& db, const RunState& state, const UserTableSubject& subject);

// The budget comparison of every unit: the budget row by the full-year or same-period rule of the run, and
// the actual row of period 1's income-statement year and month. Throws DbError for a missing actual row
// that is needed, NotANumber for an item of either row that is no number.
void readBudgets(UserTableValues& values, Database& db, const RunState& state,
                 const UserTableSubject& subject, ComparisonRow comparison);

// The cumulative rows ("累计") of period 1's date this year and last year, of every unit.
void readCumulative(UserTableValues& values, Database& db, const RunState& state,
                    const UserTableSubject& subject);
