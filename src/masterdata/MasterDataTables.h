#pragma once

#include <QString>
#include <QStringList>

class Database;

// Names the master-data rules are built on.
namespace MasterData {

// The demonstration unit ships with the database; no unit of this name can be modified or deleted.
inline const QString ReservedUnitName = QStringLiteral("演示公司");
// The built-in administrator: can be neither renamed nor deleted, and may modify every user.
inline const QString AdminUserName = QStringLiteral("admin");

// The tables that are not user-defined tables.
const QStringList& systemTableNames();
// Every user-defined table of the database (all tables but the system tables), in the database's order.
// Only tables that carry a corp_id column are listed. Throws DbError.
QStringList userDefinedTables(Database& db);

// The sixteen industries that ship with the database, in the order of the unit windows' lists.
const QStringList& builtInIndustries();
bool isBuiltInIndustry(const QString& name);

} // namespace MasterData
