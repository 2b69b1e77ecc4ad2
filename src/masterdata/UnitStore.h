#pragma once

#include <QString>
#include <QStringList>

class Database;
struct RunState;

// The work behind the unit windows: each operation returns a result the window turns into its message.
namespace UnitStore {

// Every industry name in table order (the industry lists of the unit windows). Throws DbError.
QStringList industryNames(Database& db);

enum class AddResult { Added, Duplicate, QueryFailed, InsertFailed };
// Adds a unit with the name exactly as typed (blanks kept) under the next id; the pair (name, industry)
// must be new. The caller has refused empty texts.
AddResult add(Database& db, const QString& name, const QString& trade, int* newId = nullptr);

// Whether the unit has a balance sheet, an income statement or a cash-flow statement. Throws DbError.
bool hasStatements(Database& db, int corpId);

enum class ModifyResult { Modified, Duplicate, QueryFailed, UpdateFailed };
// Gives the unit a new name and industry (its id, and so its data, stay). The pair must be new, the
// unit's own current pair included. On success the unit's group entry, if any, follows.
ModifyResult modify(Database& db, RunState& state, int corpId, const QString& name, const QString& trade);

} // namespace UnitStore
