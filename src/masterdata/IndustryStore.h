#pragma once

#include <QString>

class Database;

// The work behind the industry windows. An industry comes with its two standards rows in `tradeindex`
// (the row in force and the default row); renaming and deleting carry over to them.
namespace IndustryStore {

enum class AddResult { Added, Exists, QueryFailed, InsertFailed };
// Adds the industry (name as typed) with both standards rows ("无" in text columns, 0 in number columns),
// all in one transaction.
AddResult add(Database& db, const QString& name);

// Whether any unit belongs to the industry. Throws DbError.
bool isUsed(Database& db, const QString& name);

enum class RenameResult { Renamed, Exists, QueryFailed, UpdateFailed };
// Renames the industry and its standards rows in one transaction; the new name must be new.
RenameResult rename(Database& db, int industryId, const QString& oldName, const QString& newName);

// Deletes the industry and its standards rows and moves every later industry down by one, in one
// transaction. False when the database refuses (nothing changes then).
bool remove(Database& db, int industryId, const QString& name);

} // namespace IndustryStore
