#include "shell/DatabaseBackup.h"

#include "common/AppFolder.h"
#include "common/Database.h"
#include "common/MessageService.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QTemporaryFile>
#include <cstdio>
#include <sqlite3.h>

namespace {

sqlite3* sqliteHandle(const Database& db) {
    if (!db.isOpen()) return nullptr;
    const QVariant v = db.handle().driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

// Copies every page of the source into the file at target (an empty file); busy pages are retried briefly
// in case a grid window's own connection is writing at that moment.
bool copyInto(sqlite3* source, const QString& target, QString* error) {
    sqlite3* dest = nullptr;
    const QByteArray path = QFile::encodeName(target);
    if (sqlite3_open_v2(path.constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const QString why = dest ? QString::fromUtf8(sqlite3_errmsg(dest)) : QStringLiteral("out of memory");
        sqlite3_close(dest);
        return fail(error, why);
    }
    sqlite3_backup* backup = sqlite3_backup_init(dest, "main", source, "main");
    if (!backup) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(dest));
        sqlite3_close(dest);
        return fail(error, why);
    }
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt < 50; ++attempt) {
        rc = sqlite3_backup_step(backup, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) break;
        sqlite3_sleep(100);
    }
    sqlite3_backup_finish(backup);
    const int finished = sqlite3_errcode(dest);
    const QString why = QString::fromUtf8(sqlite3_errmsg(dest));
    if (sqlite3_close(dest) != SQLITE_OK) return fail(error, QStringLiteral("cannot close the copy"));
    if (rc != SQLITE_DONE) return fail(error, QString::fromUtf8(sqlite3_errstr(rc)));
    if (finished != SQLITE_OK) return fail(error, why);
    return true;
}

constexpr QDir::Filters EveryEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// A file or folder the user made read-only is not forced away; the backup then fails before changing
// anything.
bool holdsReadOnlyEntry(const QString& dir) {
    QDirIterator it(dir, EveryEntry, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (!info.isSymLink() && !(info.permissions() & QFileDevice::WriteOwner)) return true;
    }
    return false;
}

// The backup folder holds the one copy and nothing else.
bool removeAllBut(const QString& dir, const QString& keep) {
    bool ok = true;
    for (const QFileInfo& info : QDir(dir).entryInfoList(EveryEntry)) {
        if (info.fileName() == keep) continue;
        if (info.isDir() && !info.isSymLink())
            ok = QDir(info.filePath()).removeRecursively() && ok;
        else
            ok = QFile::remove(info.filePath()) && ok;
    }
    return ok;
}

} // namespace

bool backupDatabase(Database& db, const AppFolder& folder, QString* error) {
    sqlite3* source = sqliteHandle(db);
    if (!source) return fail(error, QStringLiteral("the database is not open"));

    const QString dir = folder.backupFolder();
    if (!AppFolder::makePrivateFolder(dir)) return fail(error, "cannot create " + dir);
    if (holdsReadOnlyEntry(dir)) return fail(error, dir + " holds a read-only entry");
    const QString copyName = QFileInfo(db.fileName()).fileName();
    const QString finalPath = dir + QLatin1Char('/') + copyName;

    QTemporaryFile partial(dir + QLatin1Char('/') + copyName + QStringLiteral(".XXXXXX.part"));
    if (!partial.open()) return fail(error, "cannot write into " + dir);
    const QString partialPath = partial.fileName();
    partial.close();

    if (!copyInto(source, partialPath, error)) return false; // the temporary file removes itself

    // rename() replaces the previous copy in one step.
    if (std::rename(QFile::encodeName(partialPath).constData(), QFile::encodeName(finalPath).constData()) !=
        0)
        return fail(error, "cannot replace " + finalPath);
    partial.setAutoRemove(false);
    if (!removeAllBut(dir, copyName)) return fail(error, "cannot empty " + dir + " of other files");
    return true;
}

void runDatabaseBackup(Database& db, const AppFolder& folder, MessageService& messages) {
    if (!backupDatabase(db, folder)) {
        messages.info(QStringLiteral("数据库备份异常"), QStringLiteral("数据库备份异常"));
        return;
    }
    messages.info(
        QStringLiteral("数据库备份文件在Quorvane决策分析系统安装目录下\n           数据库备份完毕！"),
        QStringLiteral("数据库备份"));
}
