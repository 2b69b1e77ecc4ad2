#include "common/AppFolder.h"

#include <QDir>

AppFolder::AppFolder(QString root) : root_(QDir::cleanPath(std::move(root))) {}

QString AppFolder::databaseFile() const {
    return root_ + "/db/VOLP.db";
}
QString AppFolder::backupFolder() const {
    return root_ + QStringLiteral("/数据库备份");
}
QString AppFolder::helpFile() const {
    return root_ + "/help/index.html";
}
QString AppFolder::lockFile() const {
    return root_ + "/finance-analysis.lock";
}

bool AppFolder::ensureExists() const {
    return QDir().mkpath(root_ + "/db");
}
