#include "shell/ProgramStart.h"

#include "common/AppFolder.h"
#include "common/Database.h"
#include "common/MessageService.h"
#include "office/DeliveryNaming.h"

#include <QLockFile>

bool lockSingleInstance(QLockFile& lock, MessageService& messages) {
    // A lock is stale only when its process is gone, never because of its age: a program may run for days.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) return true;
    messages.error(QStringLiteral("应用程序已经被启动，无法再次启动！"), QStringLiteral("系统启动"));
    return false;
}

StartResult startProgram(const AppFolder& folder, QLockFile& lock, Database& db, MessageService& messages,
                         const QString& reportsFolder) {
    const QString connectionFailed = QStringLiteral("数据库连接失败！\n系统无法正常启动！");
    if (!folder.ensureExists()) {
        messages.error(connectionFailed, QStringLiteral("数据库连接"));
        return StartResult::ConnectionFailed;
    }
    if (!lockSingleInstance(lock, messages)) return StartResult::AlreadyRunning;
    // A leftover that cannot be removed does no harm; the start goes on without a word.
    removeInterruptedSaves(reportsFolder);
    if (!db.open(folder)) {
        messages.error(connectionFailed, QStringLiteral("数据库连接"));
        return StartResult::ConnectionFailed;
    }
    return StartResult::Ready;
}
