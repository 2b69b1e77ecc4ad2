#pragma once

#include <QString>
#include <QStringList>

// Names the master-data rules are built on.
namespace MasterData {

// The demonstration unit ships with the database; no unit of this name can be modified or deleted.
inline const QString ReservedUnitName = QStringLiteral("演示公司");
// The built-in administrator: can be neither renamed nor deleted, and may modify every user.
inline const QString AdminUserName = QStringLiteral("admin");

// The sixteen industries that ship with the database, in the order of the unit windows' lists.
const QStringList& builtInIndustries();
bool isBuiltInIndustry(const QString& name);

} // namespace MasterData
