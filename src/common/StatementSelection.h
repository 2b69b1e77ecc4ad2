#pragma once

#include "common/StandardAccounts.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class Database;
class DbCursor;
struct RunState;

// corp_id is a whole number: a numeric id text is bound as a number, anything else as text (matches no row).
QVariant corpIdParameter(const QString& corpId);

// The units a report analyses: the group's units when it has more than one, its one unit, else the
// logged-in unit.
QStringList analysedCorpIds(const RunState& state);

// The rows of one statement table (balance sheet, income or cash-flow statement) for a list of units and the
// analysis periods first to last of the run-time state, read in one query rather than one per unit and
// period: the units go in as one bound list, the periods' keys as alternatives. Each row read is handed on
// with the units and periods whose key it carries, so the caller sees exactly what a keyed look-up of every
// unit and period would have found.
class StatementSelection {
  public:
    StatementSelection(const RunState& state, StatementKind kind, const QStringList& corpIds, int firstPeriod,
                       int lastPeriod);

    // Runs "SELECT <columns> FROM <table> WHERE <units and periods> <tail>" and calls `row` for every unit
    // (position in corpIds) and period (first to last) each result row belongs to. The columns must include
    // the key columns (keyColumns() or "*").
    void read(Database& db, const QString& columns, const QString& tail,
              const std::function<void(const DbCursor& row, int unit, int period)>& row) const;

    // The key columns, quoted and separated by commas (for a select list or GROUP BY).
    QString keyColumns() const;

  private:
    // One distinct period key (year, month, the balance sheet's day, ysorsj) and the periods that have it.
    struct PeriodKey {
        QStringList values;
        QList<QByteArray> utf8; // the values as SQLite stores them
        QList<int> periods;
    };

    const StatementDefinition& def_;
    QVariantList params_;
    QString where_;
    // Which requested units a row's corp_id stands for: whole numbers, and ids that are no number.
    QHash<qint64, QList<int>> numberUnits_;
    QHash<QString, QList<int>> textUnits_;
    QList<PeriodKey> periods_;
};
