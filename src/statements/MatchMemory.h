#pragma once

#include <QList>
#include <QString>

class Database;

// The remembered matches of a unit: which workbook text (exacc) names a database account (dbacc).
// At most one pair per unit and account.
namespace MatchMemory {

struct Pair {
    QString account;      // dbacc, trimmed
    QString workbookText; // exacc, trimmed
};

// Every pair of the unit, in stored order.
QList<Pair> pairs(Database& db, qlonglong unitId);
// Deletes every pair of the unit.
void clear(Database& db, qlonglong unitId);
// Remembers the pair, replacing the unit's earlier pair of the account; an identical pair is left alone.
// The replacement is atomic: on failure (DbError) the unit's memory is as it was.
void remember(Database& db, qlonglong unitId, const QString& account, const QString& workbookText);

} // namespace MatchMemory
