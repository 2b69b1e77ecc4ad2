#pragma once

#include <QString>
#include <QStringList>

class Database;

// Restoring industry standards: the row in force (isdefault 0) of an industry takes the values of its
// default row (isdefault 1) in every indicator column.
namespace TradeIndexStore {

// The indicator columns the restores copy: every column but `trade` and `isdefault`. The default row of
// "制造业" must exist (it is the reference row of the table). Throws DbError otherwise.
QStringList restoreColumns(Database& db);

enum class RestoreResult { Restored, ExtractFailed, UpdateFailed };
// One industry's row in force from its default row.
RestoreResult restore(Database& db, const QString& trade);
// Every industry's row in force, in one transaction: all or nothing.
RestoreResult restoreAll(Database& db);

} // namespace TradeIndexStore
