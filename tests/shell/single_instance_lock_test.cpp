// A lock file that cannot be written is no second instance: the start says what is wrong instead.
#include "common/AppFolder.h"
#include "common/Database.h"
#include "shell/ProgramStart.h"
#include "support/RecordingMessageService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Undoes a restriction when the case ends, whatever it asserted.
struct Restriction {
    explicit Restriction(std::function<void()> undoing) : undo(std::move(undoing)) {}
    ~Restriction() { undo(); }
    Restriction(const Restriction&) = delete;
    Restriction& operator=(const Restriction&) = delete;

    std::function<void()> undo;
};

Restriction restoring(std::function<void()> undo) {
    return Restriction(std::move(undo));
}

// A full disk: no file of this process may grow by a byte (the kernel's signal for it is ignored, so the
// write fails as on a full disk).
Restriction diskFull(const QString&) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit none{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    return restoring([before, previousHandler] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousHandler);
    });
}

// A folder the user may not write into. No mode bit stops root, so root acts as a user without rights to
// the folder for the time of the case.
Restriction noWritePermission(const QString& folder) {
    if (geteuid() == 0) {
        EXPECT_EQ(seteuid(65534), 0);
        return restoring([] { EXPECT_EQ(seteuid(0), 0); });
    }
    const QByteArray path = QFile::encodeName(folder);
    EXPECT_EQ(chmod(path.constData(), 0500), 0);
    return restoring([path] { chmod(path.constData(), 0700); });
}

} // namespace

TEST(ProgramStart, LockFileThatCannotBeWrittenIsReportedAsSuchAndNotAsASecondInstance) {
    struct Case {
        const char* what;
        Restriction (*restrict)(const QString& folder);
        QString cause;
    };
    const Case cases[] = {
        {"full disk", diskFull, QStringLiteral("无法写入文件，磁盘可能已满")},
        {"no write permission", noWritePermission, QStringLiteral("没有写入权限")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const AppFolder folder(dir.path());
        ASSERT_TRUE(folder.ensureExists());
        QLockFile lock(folder.lockFile());
        RecordingMessageService messages;
        StartResult result;
        {
            const Restriction restricted = c.restrict(folder.root());
            result = lockSingleInstance(lock, messages);
        }
        EXPECT_EQ(result, StartResult::LockUnavailable);
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.last().text,
                  QStringLiteral("无法在程序文件夹“%1”中建立运行标记文件：%2。\n系统无法正常启动！")
                      .arg(QDir::toNativeSeparators(folder.root()), c.cause));
        EXPECT_EQ(messages.last().title, QStringLiteral("系统启动"));
        EXPECT_EQ(messages.last().icon, MessageService::Icon::Error);
        EXPECT_FALSE(lock.isLocked());
        EXPECT_FALSE(QFile::exists(folder.lockFile())); // nothing left that a later start takes for a lock

        // Once the disk has room again (or the folder its rights) the start goes on as usual.
        messages.clear();
        EXPECT_EQ(lockSingleInstance(lock, messages), StartResult::Ready);
        EXPECT_TRUE(messages.empty());
    }
}

TEST(ProgramStart, FullDiskEndsTheStartBeforeTheDatabaseIsTouched) {
    QTemporaryDir dir;
    const AppFolder folder(dir.path());
    ASSERT_TRUE(folder.ensureExists());
    QLockFile lock(folder.lockFile());
    Database db;
    RecordingMessageService messages;
    StartResult result;
    {
        const Restriction full = diskFull(folder.root());
        result = startProgram(folder, lock, db, messages, dir.filePath(QStringLiteral("分析报告")));
    }
    EXPECT_EQ(result, StartResult::LockUnavailable);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_NE(messages.last().text, QStringLiteral("应用程序已经被启动，无法再次启动！"));
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(QFile::exists(folder.databaseFile()));
}

// A lock left behind is taken over: an empty one (a start killed between creating the file and writing its
// owner), one of garbage, one naming a process that is gone. One held by a running program is not, and
// neither is a file a start may be writing this very moment.
TEST(ProgramStart, ALockWithoutALiveOwnerIsTakenOverAndALiveOnesIsNot) {
    struct Case {
        const char* what;
        QByteArray content;
        bool old; // dated before the moment a start needs to write its owner
        StartResult expected;
    };
    const Case cases[] = {
        {"empty", "", true, StartResult::Ready},
        {"garbage", "\x01\x02 not a lock \xff\n??\n", true, StartResult::Ready},
        {"a process that is gone", "999999999\nfinance-analysis\n" + QSysInfo::machineHostName().toUtf8() + "\n",
         true, StartResult::Ready},
        {"empty, just created", "", false, StartResult::AlreadyRunning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const AppFolder folder(dir.path());
        ASSERT_TRUE(folder.ensureExists());
        {
            QFile file(folder.lockFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
            file.flush(); // before the date is set: a later write would date the file anew
            if (c.old)
                file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
        }
        QLockFile lock(folder.lockFile());
        RecordingMessageService messages;
        EXPECT_EQ(lockSingleInstance(lock, messages), c.expected);
        EXPECT_EQ(lock.isLocked(), c.expected == StartResult::Ready);
        if (c.expected == StartResult::Ready) {
            EXPECT_TRUE(messages.empty());
            qint64 pid = 0;
            QString host, application;
            ASSERT_TRUE(lock.getLockInfo(&pid, &host, &application));
            EXPECT_EQ(pid, QCoreApplication::applicationPid());
        } else {
            ASSERT_EQ(messages.messages.size(), 1);
            EXPECT_EQ(messages.last().text, QStringLiteral("应用程序已经被启动，无法再次启动！"));
            EXPECT_TRUE(QFile::exists(folder.lockFile()));
        }
    }

    // A running program's lock, however old, stays its own.
    QTemporaryDir dir;
    const AppFolder folder(dir.path());
    ASSERT_TRUE(folder.ensureExists());
    QLockFile running(folder.lockFile());
    RecordingMessageService first;
    ASSERT_EQ(lockSingleInstance(running, first), StartResult::Ready);
    {
        QFile file(folder.lockFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }
    QLockFile second(folder.lockFile());
    RecordingMessageService messages;
    EXPECT_EQ(lockSingleInstance(second, messages), StartResult::AlreadyRunning);
    EXPECT_TRUE(running.isLocked());
    EXPECT_TRUE(QFile::exists(folder.lockFile()));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("应用程序已经被启动，无法再次启动！"));
}
