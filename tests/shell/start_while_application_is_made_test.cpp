// The start's steps taken on a thread of their own: the database they open is the main thread's to use, and
// a refusal's message waits for the main thread.
#include "common/AppFolder.h"
#include "common/Database.h"
#include "shell/Login.h"
#include "shell/StartWhileApplicationIsMade.h"
#include "support/RecordingMessageService.h"

#include <QLockFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Collects what Qt warns of while it lives, e.g. a connection used on a thread that does not own it.
struct QtWarnings {
    QtWarnings() { previous = qInstallMessageHandler(&record); }
    ~QtWarnings() { qInstallMessageHandler(previous); }
    static void record(QtMsgType, const QMessageLogContext&, const QString& text) { seen().append(text); }
    static QStringList& seen() {
        static QStringList texts;
        return texts;
    }
    QtMessageHandler previous;
};

struct StartFolder {
    QTemporaryDir dir;
    AppFolder folder{dir.path()};
    QString reports = dir.filePath(QStringLiteral("分析报告"));
};

TEST(StartWhileApplicationIsMade, OpensTheDatabaseForTheMainThreadToUse) {
    StartFolder f;
    QLockFile lock(f.folder.lockFile());
    Database db;
    RecordingMessageService messages;
    StartWhileApplicationIsMade start(f.folder, lock, db, f.reports);
    ASSERT_EQ(start.finish(messages), StartResult::Ready);
    EXPECT_TRUE(messages.empty());

    QtWarnings::seen().clear();
    const QtWarnings warnings;
    ASSERT_TRUE(db.isOpen());
    EXPECT_FALSE(loadUnitEntries(db).isEmpty()); // the new database's demonstration units
    EXPECT_GT(db.exec("UPDATE corporation SET corp_name = corp_name"), 0); // and writes
    EXPECT_TRUE(QtWarnings::seen().isEmpty()) << QtWarnings::seen().join('\n').toStdString();
    EXPECT_TRUE(lock.isLocked());
}

TEST(StartWhileApplicationIsMade, ARefusalShowsItsMessageWhenTheStartFinishes) {
    StartFolder f;
    ASSERT_TRUE(f.folder.ensureExists());
    QLockFile running(f.folder.lockFile());
    ASSERT_TRUE(running.tryLock(0));

    QLockFile second(f.folder.lockFile());
    Database db;
    StartWhileApplicationIsMade start(f.folder, second, db, f.reports);
    RecordingMessageService messages;
    EXPECT_EQ(start.finish(messages), StartResult::AlreadyRunning);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("应用程序已经被启动，无法再次启动！"));
    EXPECT_EQ(messages.last().title, QStringLiteral("系统启动"));
    EXPECT_EQ(messages.last().icon, MessageService::Icon::Error);
    EXPECT_FALSE(db.isOpen());
}

} // namespace
