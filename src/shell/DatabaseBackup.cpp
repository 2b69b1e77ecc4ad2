#include "shell/DatabaseBackup.h"

#include "common/AppFolder.h"
#include "common/Database.h"
#include "common/MessageService.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QTemporaryFile>
#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

sqlite3* sqliteHandle(const Database& db) {
    if (!db.isOpen()) return nullptr;
    const QVariant v = db.handle().driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

using Failure = BackupResult::Failure;

// A copy being written is named after the copy, six random letters or digits and this suffix; SQLite keeps
// its journal beside it, under that name and "-journal".
constexpr char kPartialSuffix[] = ".part";

BackupResult failed(Failure failure, const QString& why) {
    return {failure, why};
}

bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

// The verdict of SQLite's integrity check on one connection; failure None when the database is whole.
struct Integrity {
    Failure failure = Failure::None; // DatabaseDamaged, or Other when the check itself could not run
    QString detail;
};

Integrity failedCheck(sqlite3* db, int rc) {
    const QString why = QString::fromUtf8(sqlite3_errmsg(db));
    // A file too damaged to read its schema fails before the check can say so.
    const int primary = rc & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return {Failure::DatabaseDamaged, why};
    return {Failure::Other, why};
}

// Reads every page, the free-list and every index entry; the database is whole when the only answer is
// "ok".
Integrity checkIntegrity(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    if (rc != SQLITE_OK) return failedCheck(db, rc);
    QStringList answers;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        if (answers.size() < 5)
            answers << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return failedCheck(db, rc);
    if (answers == QStringList{QStringLiteral("ok")}) return {};
    return {Failure::DatabaseDamaged, answers.join(QLatin1Char('\n'))};
}

// The copy as the disk holds it, opened on its own.
Integrity checkCopy(const QString& path) {
    sqlite3* copy = nullptr;
    const QByteArray name = QFile::encodeName(path);
    Integrity verdict;
    if (sqlite3_open_v2(name.constData(), &copy, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        verdict = {Failure::Other, copy ? QString::fromUtf8(sqlite3_errmsg(copy)) : QStringLiteral("out of memory")};
    else
        verdict = checkIntegrity(copy);
    sqlite3_close(copy);
    return verdict;
}

// The file's (or folder's) contents are on the disk, not only in the page cache, before a rename makes them
// the backup.
bool flushToDisk(const QString& path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0) return false;
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return flushed;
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

BackupResult backupDatabase(Database& db, const AppFolder& folder) {
    sqlite3* source = sqliteHandle(db);
    if (!source) return failed(Failure::Other, QStringLiteral("the database is not open"));

    // A damaged database is refused before anything in the backup folder changes.
    const Integrity database = checkIntegrity(source);
    if (database.failure != Failure::None)
        return failed(database.failure, "the database fails its integrity check: " + database.detail);

    const QString dir = folder.backupFolder();
    if (!AppFolder::makePrivateFolder(dir)) return failed(Failure::Other, "cannot create " + dir);
    if (holdsReadOnlyEntry(dir)) return failed(Failure::Other, dir + " holds a read-only entry");
    const QString copyName = QFileInfo(db.fileName()).fileName();
    const QString finalPath = dir + QLatin1Char('/') + copyName;

    QTemporaryFile partial(dir + QLatin1Char('/') + copyName + QStringLiteral(".XXXXXX") +
                           QLatin1String(kPartialSuffix));
    if (!partial.open()) return failed(Failure::Other, "cannot write into " + dir);
    const QString partialPath = partial.fileName();
    partial.close();

    // On every failure below the temporary file removes itself and the previous copy stays.
    QString why;
    if (!copyInto(source, partialPath, &why)) return failed(Failure::Other, why);
    const Integrity copy = checkCopy(partialPath);
    if (copy.failure == Failure::DatabaseDamaged)
        return failed(Failure::CopyDamaged, "the copy fails its integrity check: " + copy.detail);
    if (copy.failure != Failure::None) return failed(Failure::Other, "cannot check the copy: " + copy.detail);
    if (!flushToDisk(partialPath, 0)) return failed(Failure::CopyDamaged, "cannot flush " + partialPath);

    // rename() replaces the previous copy in one step.
    if (std::rename(QFile::encodeName(partialPath).constData(), QFile::encodeName(finalPath).constData()) !=
        0)
        return failed(Failure::Other, "cannot replace " + finalPath);
    partial.setAutoRemove(false);
    flushToDisk(dir, O_DIRECTORY); // the rename itself; a file system that cannot sync a folder still renamed
    if (!removeAllBut(dir, copyName)) return failed(Failure::Other, "cannot empty " + dir + " of other files");
    return {};
}

int removeInterruptedBackups(const AppFolder& folder) {
    const QString copyName = QFileInfo(folder.databaseFile()).fileName();
    const QRegularExpression partial(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(copyName) + QStringLiteral("\\.[A-Za-z0-9]{6}") +
        QRegularExpression::escape(QLatin1String(kPartialSuffix)) + QStringLiteral("(-journal)?")));
    int removed = 0;
    const QFileInfoList files =
        QDir(folder.backupFolder()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& file : files)
        if (partial.match(file.fileName()).hasMatch() && QFile::remove(file.absoluteFilePath())) ++removed;
    return removed;
}

namespace {

QString failureText(Failure failure) {
    const QString unchanged = QStringLiteral("备份文件夹中原有的备份没有改动。");
    switch (failure) {
    case Failure::DatabaseDamaged:
        return QStringLiteral("数据库文件已损坏（完整性检查未通过），本次没有备份。\n") + unchanged;
    case Failure::CopyDamaged:
        return QStringLiteral("备份副本写入后检查未通过（磁盘可能已满或有故障），本次没有备份。\n") + unchanged;
    case Failure::None:
    case Failure::Other:
        break;
    }
    return QStringLiteral("数据库备份异常");
}

} // namespace

void runDatabaseBackup(Database& db, const AppFolder& folder, MessageService& messages) {
    const BackupResult result = backupDatabase(db, folder);
    if (!result) {
        messages.info(failureText(result.failure), QStringLiteral("数据库备份异常"));
        return;
    }
    messages.info(
        QStringLiteral("数据库备份文件在Quorvane决策分析系统安装目录下\n           数据库备份完毕！"),
        QStringLiteral("数据库备份"));
}
