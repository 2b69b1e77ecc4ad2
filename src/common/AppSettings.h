#pragma once

#include <QString>

// Settings kept outside the database (QSettings). The administrator's default password is one: it seeds the
// admin row of a new database and prefills the login box, so no secret is fixed in the code.
namespace AppSettings {
QString defaultPassword();
void setDefaultPassword(const QString& password);
} // namespace AppSettings
