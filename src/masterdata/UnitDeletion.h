#pragma once

#include <QString>
#include <QStringList>

class Database;
struct RunState;

// Deleting a unit: its rows go from every table that carries its id, and every later unit moves down by
// one in all of them, so that the unit ids stay 1 to N. Everything runs in one transaction, the later
// units in ascending id order, so a failure leaves the database as it was and no two units ever share an id.
namespace UnitDeletion {

// The tables with a numeric corp_id besides corporation, in the order the deletion visits them.
const QStringList& fixedTables();

struct UnitData {
    QStringList fixedTablesWithRows; // subset of fixedTables()
    QStringList userTablesWithRows;  // user-defined tables holding the unit's rows (corp_id as text)
    bool hasImportedData() const { return !fixedTablesWithRows.isEmpty(); }
};
// Where the unit has rows. Throws DbError.
UnitData inspect(Database& db, int corpId);

enum class Result { Deleted, DataDeleteFailed, DeleteFailed };
struct Outcome {
    Result result = Result::Deleted;
    bool groupCleared = false; // the group held the unit or a later one and was emptied
};
// Deletes the unit, its rows and renumbers the later units. On success CorpId follows the logged-in unit
// and a group holding a renumbered (or the deleted) unit is cleared; on failure nothing changes.
Outcome remove(Database& db, RunState& state, int corpId);

} // namespace UnitDeletion
