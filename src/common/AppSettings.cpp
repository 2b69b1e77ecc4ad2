/*
 * Keeps the default password in QSettings under "login/defaultPassword"; until one is stored, "1"
 * is returned.
 */
#include "common/AppSettings.h"

#include <QSettings>

namespace AppSettings {

QString defaultPassword() {
    return QSettings().value("login/defaultPassword", QStringLiteral("1")).toString();
}

void setDefaultPassword(const QString& password) {
    QSettings().setValue("login/defaultPassword", password);
}

} // namespace AppSettings
