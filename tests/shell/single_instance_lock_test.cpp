// A lock file that cannot be written is no second instance: the start says what is wrong instead. A lock no
// running program holds is taken over, whatever it names; what the start cannot take over is named.
#include "common/AppFolder.h"
#include "common/Database.h"
#include "shell/LockPlace.h"
#include "shell/ProgramStart.h"
#include "support/QtPrinters.h"
#include "support/RecordingMessageService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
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

namespace {

constexpr uid_t Nobody = 65534;
const QString SecondInstance = QStringLiteral("应用程序已经被启动，无法再次启动！");

bool runAsRoot() {
    return geteuid() == 0;
}

// The program's folder of a user without special rights. No mode bit stops root, so when the tests run as
// root the folder belongs to nobody and a case runs as nobody (TheUser), with root as the other user whose
// files a run with other rights leaves behind.
struct UserFolder {
    QTemporaryDir dir;
    AppFolder folder{dir.filePath(QStringLiteral("程序文件夹"))};
    UserFolder() {
        chmod(QFile::encodeName(dir.path()).constData(), 0755);
        EXPECT_TRUE(folder.ensureExists());
        if (!runAsRoot()) return;
        for (const QString& path : {folder.root(), folder.root() + "/db"}) {
            EXPECT_EQ(chown(QFile::encodeName(path).constData(), Nobody, Nobody), 0);
        }
    }
    QByteArray lockPath() const { return QFile::encodeName(folder.lockFile()); }
};

struct TheUser {
    TheUser() {
        if (runAsRoot()) {
            EXPECT_EQ(seteuid(Nobody), 0);
        }
    }
    ~TheUser() {
        if (getuid() == 0) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    TheUser(const TheUser&) = delete;
    TheUser& operator=(const TheUser&) = delete;
};

// What this process writes into a lock of its own: its id, program, host, machine and boot; the lines of
// a previous start in the same pid namespace.
QByteArray ownLockContent() {
    QTemporaryDir scratch;
    QLockFile lock(scratch.filePath(QStringLiteral("own.lock")));
    EXPECT_TRUE(lock.tryLock(0));
    QFile file(lock.fileName());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QByteArray withLine(QByteArray content, int index, const QByteArray& line) {
    QList<QByteArray> lines = content.split('\n');
    while (lines.size() <= index)
        lines.append(QByteArray());
    lines[index] = line;
    return lines.join('\n');
}

void writeFile(const QByteArray& path, const QByteArray& content, mode_t mode, qint64 ageSeconds) {
    QFile file(QFile::decodeName(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.flush(); // before the date is set: a later write would date the file anew
    if (ageSeconds > 0)
        file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
    file.close();
    ASSERT_EQ(chmod(path.constData(), mode), 0);
}

// Something a case keeps alive while the start looks at the lock: a running program's lock, a start that
// is writing one.
using Alive = std::shared_ptr<void>;

// A start between creating its lock file and writing its owner: the file is created and locked at once,
// its owner written a moment later, and held until the case ends.
struct StartWritingItsLock {
    int fd = -1;
    std::thread writer;
    explicit StartWritingItsLock(const QByteArray& path, bool writes) {
        fd = open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
        if (writes)
            writer = std::thread([fd = fd] {
                QThread::msleep(300);
                const QByteArray owner = "4242\nfinance-analysis\nhost\n";
                EXPECT_EQ(pwrite(fd, owner.constData(), owner.size(), 0), owner.size());
            });
    }
    ~StartWritingItsLock() {
        if (writer.joinable()) writer.join();
        close(fd);
    }
};

Alive runningProgram(const QString& lockFile, const std::function<void()>& afterwards = {}) {
    auto running = std::make_shared<QLockFile>(lockFile);
    EXPECT_TRUE(running->tryLock(0));
    if (afterwards) afterwards();
    return running;
}

} // namespace

// Each place a left lock can take, and what a start makes of it: what no running program holds is taken
// over, what one holds refuses the second start, what cannot be checked or removed is named.
TEST(ProgramStart, ALockNoRunningProgramHoldsIsTakenOverWhateverItNames) {
    const QByteArray own = ownLockContent();
    const QByteArray gone = withLine(own, 0, "999999999");
    const QByteArray elsewhere = withLine(withLine(own, 2, "another-host"), 3, "0123456789abcdef0123456789abcdef");
    enum class Maker { TheUser, Root };
    struct Case {
        const char* what;
        Maker maker; // who leaves the entry behind
        std::function<Alive(const UserFolder&)> leave;
        StartResult expected;
        QString said; // a part of the message of a refusal
    };
    const auto file = [](QByteArray content, mode_t mode, qint64 age) {
        return [content, mode, age](const UserFolder& f) -> Alive {
            writeFile(f.lockPath(), content, mode, age);
            return {};
        };
    };
    const Case cases[] = {
        {"naming the starting process (a pid namespace gives every start the same id)", Maker::TheUser,
         file(own, 0644, 60), StartResult::Ready, {}},
        {"naming the starting process, just written", Maker::TheUser, file(own, 0644, 0), StartResult::Ready, {}},
        {"naming the starting process, read-only", Maker::TheUser, file(own, 0444, 60), StartResult::Ready, {}},
        {"of a program that is gone, read-only (0444)", Maker::TheUser, file(gone, 0444, 60), StartResult::Ready,
         {}},
        {"of a program that ran with another user's rights", Maker::Root, file(gone, 0644, 60),
         StartResult::Ready, {}},
        {"of another machine", Maker::TheUser, file(elsewhere, 0644, 60), StartResult::Ready, {}},
        {"of another machine, written without a machine id", Maker::TheUser,
         file("4242\nfinance-analysis\nanother-host\n", 0644, 60), StartResult::Ready, {}},
        {"of another machine, read-only", Maker::TheUser, file(elsewhere, 0444, 60), StartResult::Ready, {}},
        {"empty", Maker::TheUser, file("", 0644, 60), StartResult::Ready, {}},
        {"garbage", Maker::TheUser, file("\x01\x02 not a lock \xff\n??\n", 0644, 60), StartResult::Ready, {}},
        {"empty, just created by a start cut short before it wrote its owner", Maker::TheUser, file("", 0644, 0),
         StartResult::Ready, {}},
        {"an empty folder", Maker::TheUser,
         [](const UserFolder& f) -> Alive {
             EXPECT_EQ(mkdir(f.lockPath().constData(), 0700), 0);
             return {};
         },
         StartResult::Ready, {}},
        {"a dangling link", Maker::TheUser,
         [](const UserFolder& f) -> Alive {
             EXPECT_EQ(symlink("nowhere/finance-analysis.lock", f.lockPath().constData()), 0);
             return {};
         },
         StartResult::Ready, {}},
        {"a link to a lock elsewhere", Maker::TheUser,
         [gone](const UserFolder& f) -> Alive {
             writeFile(QFile::encodeName(f.folder.root() + "/elsewhere.lock"), gone, 0644, 60);
             EXPECT_EQ(symlink("elsewhere.lock", f.lockPath().constData()), 0);
             return {};
         },
         StartResult::Ready, {}},
        {"a running program's", Maker::TheUser,
         [](const UserFolder& f) { return runningProgram(f.folder.lockFile()); }, StartResult::AlreadyRunning,
         SecondInstance},
        {"a running program's, made read-only", Maker::TheUser,
         [](const UserFolder& f) {
             return runningProgram(f.folder.lockFile(),
                                   [&f] { EXPECT_EQ(chmod(f.lockPath().constData(), 0444), 0); });
         },
         StartResult::AlreadyRunning, SecondInstance},
        {"a running program's, rewritten to name another machine", Maker::TheUser,
         [elsewhere](const UserFolder& f) {
             return runningProgram(f.folder.lockFile(), [&f, elsewhere] {
                 QFile rewrite(f.folder.lockFile());
                 EXPECT_TRUE(rewrite.open(QIODevice::WriteOnly | QIODevice::Truncate));
                 rewrite.write(elsewhere);
             });
         },
         StartResult::AlreadyRunning, SecondInstance},
        {"a start writing its owner right now", Maker::TheUser,
         [](const UserFolder& f) -> Alive { return std::make_shared<StartWritingItsLock>(f.lockPath(), true); },
         StartResult::AlreadyRunning, SecondInstance},
        {"a running start that never wrote its owner", Maker::TheUser,
         [](const UserFolder& f) -> Alive {
             auto start = std::make_shared<StartWritingItsLock>(f.lockPath(), false);
             const timespec minuteAgo[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
             EXPECT_EQ(utimensat(AT_FDCWD, f.lockPath().constData(), minuteAgo, 0), 0);
             return start;
         },
         StartResult::AlreadyRunning, SecondInstance},
        {"a folder with a file in it", Maker::TheUser,
         [](const UserFolder& f) -> Alive {
             EXPECT_EQ(mkdir(f.lockPath().constData(), 0700), 0);
             writeFile(f.lockPath() + "/kept.txt", "a user's file", 0644, 0);
             return {};
         },
         StartResult::LockUnavailable, QStringLiteral("它是一个文件夹，其中还有文件")},
        {"another user's that the user may not read", Maker::Root, file(gone, 0600, 60),
         StartResult::LockUnavailable, QStringLiteral("无法读取它，不能判断本程序是否正在运行")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.maker == Maker::Root && !runAsRoot()) {
            std::printf("[   NOTE   ] \"%s\" needs root to leave a file of another user: not tried\n", c.what);
            continue;
        }
        UserFolder f;
        Alive alive;
        {
            std::optional<TheUser> user;
            if (c.maker == Maker::TheUser) user.emplace();
            alive = c.leave(f);
        }
        struct stat before{};
        ASSERT_EQ(lstat(f.lockPath().constData(), &before), 0);

        QLockFile lock(f.folder.lockFile());
        RecordingMessageService messages;
        StartResult result;
        {
            const TheUser user;
            result = lockSingleInstance(lock, messages);
        }
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(lock.isLocked(), c.expected == StartResult::Ready);
        if (c.expected == StartResult::Ready) {
            EXPECT_TRUE(messages.empty()) << messages.texts().join("|").toStdString();
            qint64 pid = 0;
            QString host, application;
            EXPECT_TRUE(lock.getLockInfo(&pid, &host, &application)); // the next case runs either way
            EXPECT_EQ(pid, QCoreApplication::applicationPid());
            EXPECT_TRUE(QFileInfo(f.folder.lockFile()).isFile());
            EXPECT_FALSE(QFileInfo(f.folder.lockFile()).isSymLink());
            if (QFile::exists(f.folder.root() + "/elsewhere.lock")) { // a link's target stays as it was
                EXPECT_EQ(QFileInfo(f.folder.root() + "/elsewhere.lock").size(), gone.size());
            }
            continue;
        }
        // Refused: the entry stays as it was.
        struct stat after{};
        ASSERT_EQ(lstat(f.lockPath().constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(messages.messages.size(), 1);
        if (messages.empty()) continue;
        EXPECT_EQ(messages.last().title, QStringLiteral("系统启动"));
        EXPECT_EQ(messages.last().icon, MessageService::Icon::Error);
        if (c.expected == StartResult::AlreadyRunning) {
            EXPECT_EQ(messages.last().text, SecondInstance);
        } else {
            // Which file is in the way, and that it may go; never the box of a second instance.
            EXPECT_EQ(messages.last().text,
                      QStringLiteral("运行标记文件“%1”妨碍系统启动：%2。\n如果本程序没有在运行，可以删除或移走它，"
                                     "然后再次启动。")
                          .arg(QDir::toNativeSeparators(f.folder.lockFile()), c.said));
        }
    }
}

// A running program's lock, however old, stays its own.
TEST(ProgramStart, ARunningProgramsLockStaysItsOwnHoweverOld) {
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

    // The lock object that holds it asks again: its own file, naming this process, is not taken for a left one.
    EXPECT_EQ(lockSingleInstance(running, first), StartResult::Ready);
    EXPECT_TRUE(running.isLocked());
    EXPECT_TRUE(first.empty());
    QLockFile third(folder.lockFile());
    EXPECT_EQ(lockSingleInstance(third, messages), StartResult::AlreadyRunning);
}

// A left lock in a folder the user may not write cannot be taken over: that is said of the folder.
TEST(ProgramStart, ALeftLockInAFolderTheUserMayNotWriteNamesTheFolder) {
    UserFolder f;
    {
        const TheUser user;
        writeFile(f.lockPath(), withLine(ownLockContent(), 0, "999999999"), 0644, 60);
        ASSERT_EQ(chmod(QFile::encodeName(f.folder.root()).constData(), 0500), 0);
    }
    QLockFile lock(f.folder.lockFile());
    RecordingMessageService messages;
    StartResult result;
    {
        const TheUser user;
        result = lockSingleInstance(lock, messages);
        chmod(QFile::encodeName(f.folder.root()).constData(), 0700);
    }
    EXPECT_EQ(result, StartResult::LockUnavailable);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.last().text,
              QStringLiteral("无法在程序文件夹“%1”中建立运行标记文件：没有写入权限。\n系统无法正常启动！")
                  .arg(QDir::toNativeSeparators(f.folder.root())));
    EXPECT_TRUE(QFile::exists(f.folder.lockFile()));
}

// A program folder the user may not write (another user's, or one that cannot be made) is named with the
// cause, before any lock or database is touched; it is no failing database.
TEST(ProgramStart, AProgramFolderTheUserMayNotWriteIsNamed) {
    struct Case {
        const char* what;
        bool needsRoot;
        std::function<QString(const QTemporaryDir&)> make; // the program folder
    };
    const Case cases[] = {
        {"another user's folder", true,
         [](const QTemporaryDir& dir) {
             const QString root = dir.filePath(QStringLiteral("程序文件夹"));
             EXPECT_TRUE(QDir().mkpath(root + "/db")); // made by root
             return root;
         }},
        {"below a folder the user may not write", false,
         [](const QTemporaryDir& dir) {
             const QString parent = dir.filePath(QStringLiteral("只读"));
             EXPECT_TRUE(QDir().mkpath(parent));
             if (runAsRoot()) {
                 EXPECT_EQ(chown(QFile::encodeName(parent).constData(), Nobody, Nobody), 0);
             }
             EXPECT_EQ(chmod(QFile::encodeName(parent).constData(), 0555), 0);
             return parent + QStringLiteral("/程序文件夹");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !runAsRoot()) {
            std::printf("[   NOTE   ] \"%s\" needs root to make another user's folder: not tried\n", c.what);
            continue;
        }
        QTemporaryDir dir;
        chmod(QFile::encodeName(dir.path()).constData(), 0755);
        const AppFolder folder(c.make(dir));
        QLockFile lock(folder.lockFile());
        Database db;
        RecordingMessageService messages;
        StartResult result;
        {
            const TheUser user;
            result = startProgram(folder, lock, db, messages, dir.filePath(QStringLiteral("分析报告")));
        }
        EXPECT_EQ(result, StartResult::LockUnavailable);
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.last().text,
                  QStringLiteral("无法在程序文件夹“%1”中建立运行标记文件：没有写入权限。\n系统无法正常启动！")
                      .arg(QDir::toNativeSeparators(folder.root())));
        EXPECT_EQ(messages.last().title, QStringLiteral("系统启动"));
        EXPECT_FALSE(db.isOpen());
        EXPECT_FALSE(QFile::exists(folder.databaseFile()));
        EXPECT_FALSE(QFile::exists(folder.lockFile()));
    }
}

// Where the file system keeps no locks of its own, only the lines of the lock are left to judge by; the
// system's lock, where there is one, decides whatever the lines say.
TEST(LockPlace, TheJudgementOfEachPlace) {
    using Entry = LockPlace::Entry;
    const StartingProcess self{4242, QStringLiteral("here"), "machine-here"};
    const LockOwner sameProcessId{4242, QStringLiteral("here"), "machine-here"};
    const LockOwner otherProcess{77, QStringLiteral("here"), "machine-here"};
    const LockOwner otherMachine{4242, QStringLiteral("here"), "machine-there"}; // a home folder moved
    const LockOwner otherHostOnly{77, QStringLiteral("there"), {}};
    const LockOwner sameHostOnly{77, QStringLiteral("here"), {}};
    constexpr qint64 Window = 1000;
    struct Case {
        const char* what;
        LockPlace place;
        LockVerdict verdict;
    };
    const auto file = [](FileLockHolder holder, std::optional<LockOwner> owner, bool exists, qint64 age) {
        return LockPlace{Entry::File, holder, std::move(owner), exists, age};
    };
    const auto entry = [](Entry e) { return LockPlace{e, FileLockHolder::Unknown, std::nullopt, false, 0}; };
    const Case cases[] = {
        {"gone meanwhile", entry(Entry::Missing), LockVerdict::GoneMeanwhile},
        {"a folder", entry(Entry::Folder), LockVerdict::LeftOver},
        {"a link or other entry", entry(Entry::Other), LockVerdict::LeftOver},
        {"unreadable", entry(Entry::UnreadableFile), LockVerdict::Unreadable},
        {"ownerless, in the write window", file(FileLockHolder::Unknown, {}, false, 10), LockVerdict::BeingWritten},
        {"ownerless, in the write window, held", file(FileLockHolder::SomeProcess, {}, false, 999),
         LockVerdict::BeingWritten},
        {"ownerless, past the window, held", file(FileLockHolder::SomeProcess, {}, false, 1000),
         LockVerdict::Running},
        {"ownerless, past the window, free", file(FileLockHolder::Nobody, {}, false, 5000), LockVerdict::LeftOver},
        {"ownerless, dated ahead, free", file(FileLockHolder::Nobody, {}, false, -5000), LockVerdict::LeftOver},
        {"held, naming the starting id", file(FileLockHolder::SomeProcess, sameProcessId, true, 0),
         LockVerdict::Running},
        {"held, of another machine", file(FileLockHolder::SomeProcess, otherMachine, false, 9999),
         LockVerdict::Running},
        {"free, naming a live process", file(FileLockHolder::Nobody, otherProcess, true, 9999),
         LockVerdict::LeftOver},
        {"free, of another machine", file(FileLockHolder::Nobody, otherMachine, false, 9999),
         LockVerdict::LeftOver},
        {"no system lock, ownerless", file(FileLockHolder::Unknown, {}, false, 5000), LockVerdict::WithoutOwner},
        {"no system lock, naming the starting id", file(FileLockHolder::Unknown, sameProcessId, true, 5000),
         LockVerdict::LeftOver},
        {"no system lock, a live process", file(FileLockHolder::Unknown, otherProcess, true, 5000),
         LockVerdict::Running},
        {"no system lock, a process that is gone", file(FileLockHolder::Unknown, otherProcess, false, 5000),
         LockVerdict::LeftOver},
        {"no system lock, another machine id", file(FileLockHolder::Unknown, otherMachine, true, 5000),
         LockVerdict::OfAnotherMachine},
        {"no system lock, another host and no machine id", file(FileLockHolder::Unknown, otherHostOnly, true, 5000),
         LockVerdict::OfAnotherMachine},
        {"no system lock, this host and no machine id", file(FileLockHolder::Unknown, sameHostOnly, true, 5000),
         LockVerdict::Running},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(judgeLockPlace(c.place, self, Window), c.verdict);
    }
}
