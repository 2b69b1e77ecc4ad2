/*
 * Derives the program's paths from one cleaned root folder and restricts folders and files to
 * their owner. Computing a path creates nothing; ensureExists() makes the root and db folders and
 * must succeed before a database is opened there.
 */
#include "common/AppFolder.h"

#include <QDir>
#include <QFile>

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
    return makePrivateFolder(root_) && makePrivateFolder(root_ + "/db");
}

bool AppFolder::makePrivateFolder(const QString& path) {
    // mkpath also succeeds for an existing folder, so its permissions are set again on each call.
    return QDir().mkpath(path) &&
           QFile::setPermissions(path,
                                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool AppFolder::makePrivateFile(const QString& file) {
    return QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
