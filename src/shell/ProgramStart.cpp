#include "shell/ProgramStart.h"

#include "common/AppFolder.h"
#include "common/Database.h"
#include "common/MessageService.h"
#include "office/DeliveryNaming.h"
#include "shell/DatabaseBackup.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

// A start writes its process id into the lock file a moment after it creates the file. A lock older than
// this whose owner cannot be read was left by a start cut short there (a kill, a power cut).
constexpr qint64 OwnerWriteWindowMs = 1000;

// Removes a lock left without a readable owner. A running program holds the file locked as well, so the
// removal fails while one does, whatever the file says.
bool removeOwnerlessLock(QLockFile& lock) {
    qint64 pid = 0;
    QString host, application;
    if (lock.getLockInfo(&pid, &host, &application)) return false; // an owner: its process decides
    const QFileInfo file(lock.fileName());
    if (!file.exists()) return true; // gone meanwhile
    const qint64 age = file.lastModified().msecsTo(QDateTime::currentDateTime());
    if (age >= 0 && age < OwnerWriteWindowMs) return false; // a start may be writing it right now
    return lock.removeStaleLockFile();
}

} // namespace

StartResult lockSingleInstance(QLockFile& lock, MessageService& messages) {
    // A lock is stale when its process is gone, never because of its age: a program may run for days.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) return StartResult::Ready;
    if (lock.error() == QLockFile::LockFailedError && removeOwnerlessLock(lock) && lock.tryLock(0))
        return StartResult::Ready;
    const QString title = QStringLiteral("系统启动");
    if (lock.error() == QLockFile::LockFailedError) {
        messages.error(QStringLiteral("应用程序已经被启动，无法再次启动！"), title);
        return StartResult::AlreadyRunning;
    }
    // The lock file could not even be written: no other instance is involved.
    const QString cause = lock.error() == QLockFile::PermissionError
                              ? QStringLiteral("没有写入权限")
                              : QStringLiteral("无法写入文件，磁盘可能已满");
    const QString folder = QDir::toNativeSeparators(QFileInfo(lock.fileName()).absolutePath());
    messages.error(QStringLiteral("无法在程序文件夹“%1”中建立运行标记文件：%2。\n系统无法正常启动！")
                       .arg(folder, cause),
                   title);
    return StartResult::LockUnavailable;
}

StartResult startProgram(const AppFolder& folder, QLockFile& lock, Database& db, MessageService& messages,
                         const QString& reportsFolder) {
    const QString connectionFailed = QStringLiteral("数据库连接失败！\n系统无法正常启动！");
    if (!folder.ensureExists()) {
        messages.error(connectionFailed, QStringLiteral("数据库连接"));
        return StartResult::ConnectionFailed;
    }
    if (const StartResult locked = lockSingleInstance(lock, messages); locked != StartResult::Ready)
        return locked;
    // A leftover that cannot be removed does no harm; the start goes on without a word.
    removeInterruptedSaves(reportsFolder);
    removeInterruptedBackups(folder);
    if (!db.open(folder)) {
        messages.error(connectionFailed, QStringLiteral("数据库连接"));
        return StartResult::ConnectionFailed;
    }
    return StartResult::Ready;
}
