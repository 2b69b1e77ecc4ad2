#include "shell/ProgramStart.h"

#include "common/AppFolder.h"
#include "common/Database.h"
#include "common/MessageService.h"
#include "office/DeliveryNaming.h"
#include "shell/DatabaseBackup.h"
#include "shell/LockPlace.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A start writes its process id into the lock file a moment after it creates the file. A file younger than
// this without an owner may be in that moment; an older one was left by a start cut short there (a kill,
// a power cut).
constexpr qint64 OwnerWriteWindowMs = 1000;
// Looks at the lock again this often while a start may be writing it.
constexpr int LookAgainMs = 20;
// Starts at the same instant take the place from each other; this many turns end any such chase.
constexpr int MostTurns = 200;

const QString StartTitle = QStringLiteral("系统启动");
const QString NoWritePermission = QStringLiteral("没有写入权限");
const QString DiskFull = QStringLiteral("无法写入文件，磁盘可能已满");

QString shown(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Whether the user may create files in an existing folder (rights, a read-only or immutable folder).
bool mayWriteInto(const QString& folder) {
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

// Why the program's folder cannot be made ready: a folder (or the one that is to hold it) that is not the
// user's to write and keep private, else the disk.
QString folderCause(const QString& root) {
    QString existing = root;
    while (!QFileInfo::exists(existing) && QFileInfo(existing).absolutePath() != existing)
        existing = QFileInfo(existing).absolutePath();
    struct stat entry{};
    const bool own = ::stat(QFile::encodeName(existing).constData(), &entry) == 0 &&
                     (entry.st_uid == ::geteuid() || ::geteuid() == 0);
    return own && mayWriteInto(existing) ? DiskFull : NoWritePermission;
}

StartResult folderRefused(const QString& folder, const QString& cause, MessageService& messages) {
    messages.error(QStringLiteral("无法在程序文件夹“%1”中建立运行标记文件：%2。\n系统无法正常启动！")
                       .arg(QDir::toNativeSeparators(folder), cause),
                   StartTitle);
    return StartResult::LockUnavailable;
}

StartResult alreadyRunning(MessageService& messages) {
    messages.error(QStringLiteral("应用程序已经被启动，无法再次启动！"), StartTitle);
    return StartResult::AlreadyRunning;
}

// A place the start cannot take over by itself: the user is told which file it is and that it may go.
StartResult inTheWay(const QString& lockFile, const QString& why, MessageService& messages) {
    messages.error(QStringLiteral("运行标记文件“%1”妨碍系统启动：%2。\n如果本程序没有在运行，可以删除或移走它，"
                                  "然后再次启动。")
                       .arg(shown(lockFile), why),
                   StartTitle);
    return StartResult::LockUnavailable;
}

QString whyNotRemoved(const LockPlace& place, int error) {
    if (place.entry == LockPlace::Entry::Folder && (error == ENOTEMPTY || error == EEXIST))
        return QStringLiteral("它是一个文件夹，其中还有文件");
    return QStringLiteral("它是已经结束的程序留下的，但是无法删除");
}

} // namespace

StartResult lockSingleInstance(QLockFile& lock, MessageService& messages) {
    // A lock is stale when no program runs behind it, never because of its age: a program may run for days.
    lock.setStaleLockTime(0);
    // Held already: the file names this very process and must not be judged as a left one.
    if (lock.isLocked()) return StartResult::Ready;
    const QString folder = QFileInfo(lock.fileName()).absolutePath();
    const StartingProcess self = StartingProcess::current();
    // A start that may be writing its lock is given its window, from now on at the latest.
    const QDeadlineTimer patience(OwnerWriteWindowMs + 2 * LookAgainMs);
    for (int turn = 0; turn < MostTurns; ++turn) {
        if (lock.tryLock(0)) return StartResult::Ready;
        if (lock.error() != QLockFile::LockFailedError) {
            // The lock file could not even be written: no other instance is involved.
            const bool rights = lock.error() == QLockFile::PermissionError || !mayWriteInto(folder);
            return folderRefused(folder, rights ? NoWritePermission : DiskFull, messages);
        }
        const LockPlaceInspection at(lock.fileName(), OwnerWriteWindowMs);
        switch (judgeLockPlace(at.place(), self, OwnerWriteWindowMs)) {
        case LockVerdict::GoneMeanwhile:
            continue;
        case LockVerdict::LeftOver:
            if (at.remove()) continue;
            if (const int error = errno; mayWriteInto(folder))
                return inTheWay(lock.fileName(), whyNotRemoved(at.place(), error), messages);
            return folderRefused(folder, NoWritePermission, messages);
        case LockVerdict::BeingWritten:
            if (patience.hasExpired()) return alreadyRunning(messages);
            break;
        case LockVerdict::Running:
            return alreadyRunning(messages);
        case LockVerdict::Unreadable:
            return inTheWay(lock.fileName(), QStringLiteral("无法读取它，不能判断本程序是否正在运行"), messages);
        case LockVerdict::OfAnotherMachine:
            return inTheWay(lock.fileName(),
                            QStringLiteral("它来自另一台计算机（%1），无法判断那里的程序是否仍在运行")
                                .arg(at.place().owner->host),
                            messages);
        case LockVerdict::WithoutOwner:
            return inTheWay(lock.fileName(), QStringLiteral("它没有记录所属的程序，无法判断本程序是否正在运行"),
                            messages);
        }
        // The look took no lock on a file in its write window, so the writing start can lock it meanwhile.
        QThread::msleep(LookAgainMs);
    }
    return alreadyRunning(messages);
}

StartResult startProgram(const AppFolder& folder, QLockFile& lock, Database& db, MessageService& messages,
                         const QString& reportsFolder) {
    // A folder the user may not write (or not keep private) is named, as a lock that cannot be written is.
    if (!folder.ensureExists()) return folderRefused(folder.root(), folderCause(folder.root()), messages);
    if (const StartResult locked = lockSingleInstance(lock, messages); locked != StartResult::Ready)
        return locked;
    // A leftover that cannot be removed does no harm; the start goes on without a word.
    removeInterruptedSaves(reportsFolder);
    removeInterruptedBackups(folder);
    if (!db.open(folder)) {
        messages.error(QStringLiteral("数据库连接失败！\n系统无法正常启动！"), QStringLiteral("数据库连接"));
        return StartResult::ConnectionFailed;
    }
    return StartResult::Ready;
}
