#include "shell/DatabaseBackup.h"
#include "shell/frmMain.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString copyPath(const TestProgram& p) {
    return p.folder.backupFolder() + "/VOLP.db";
}

qint64 countIn(const QString& file, const QString& sql) {
    Database copy;
    QString error;
    if (!copy.openFile(file, &error)) {
        ADD_FAILURE() << "the copy does not open: " << error.toStdString();
        return -1;
    }
    return copy.count(sql);
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

TEST(DatabaseBackup, MenuItemWritesACopyThatOpensWithTheSameRows) {
    TestProgram p;
    p.loginDemo();
    frmMain w(p.ctx);
    w.findChild<QAction*>("mnuSj_bf")->trigger();

    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text,
              QStringLiteral("数据库备份文件在Quorvane决策分析系统安装目录下\n           数据库备份完毕！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("数据库备份"));
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Information);

    for (const QString& table : p.db.tables()) {
        const QString sql = "SELECT count(*) FROM " + Database::quoteIdentifier(table);
        EXPECT_EQ(countIn(copyPath(p), sql), p.db.count(sql)) << table.toStdString();
    }
    EXPECT_GT(p.db.tables().size(), 0);
    EXPECT_EQ(QDir(p.folder.backupFolder()).entryList(QDir::Files), QStringList{"VOLP.db"});
    // The copy holds the same financial data and password hashes: as private as the database.
    EXPECT_EQ(QFile::permissions(p.folder.backupFolder()), QFile::ReadOwner | QFile::WriteOwner |
                                                               QFile::ExeOwner | QFile::ReadUser |
                                                               QFile::WriteUser | QFile::ExeUser);
    EXPECT_EQ(QFile::permissions(copyPath(p)),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST(DatabaseBackup, SecondBackupReplacesTheFirstAndEverythingPutBesideIt) {
    TestProgram p;
    ASSERT_TRUE(backupDatabase(p.db, p.folder));
    writeFile(p.folder.backupFolder() + QStringLiteral("/说明.txt"), "put there by hand");
    writeFile(p.folder.backupFolder() + QStringLiteral("/.hidden"), "hidden");
    ASSERT_TRUE(QDir(p.folder.backupFolder()).mkpath(QStringLiteral("旧备份/2013")));
    writeFile(p.folder.backupFolder() + QStringLiteral("/旧备份/2013/VOLP.db"), "old");

    p.db.exec("INSERT INTO corporation VALUES (2, '乙公司', '制造业')");
    ASSERT_TRUE(backupDatabase(p.db, p.folder));

    EXPECT_EQ(countIn(copyPath(p), "SELECT count(*) FROM corporation WHERE corp_name = '乙公司'"), 1);
    // The folder holds exactly the one copy: no partial copy, nothing that was put there.
    EXPECT_EQ(QDir(p.folder.backupFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"VOLP.db"});
}

TEST(DatabaseBackup, ReadOnlyFileInTheFolderStopsTheBackupBeforeAnythingChanges) {
    for (const char* readOnly : {"说明.txt", "VOLP.db", "旧备份/说明.txt"}) {
        SCOPED_TRACE(readOnly);
        TestProgram p;
        ASSERT_TRUE(backupDatabase(p.db, p.folder));
        const qint64 units = countIn(copyPath(p), "SELECT count(*) FROM corporation");
        ASSERT_TRUE(QDir(p.folder.backupFolder()).mkpath(QStringLiteral("旧备份")));
        const QString path = p.folder.backupFolder() + "/" + QString::fromUtf8(readOnly);
        if (!QFile::exists(path)) writeFile(path, "protected");
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));

        p.db.exec("INSERT INTO corporation VALUES (2, '乙公司', '制造业')");
        runDatabaseBackup(p.db, p.folder, p.messages);

        ASSERT_EQ(p.messages.messages.size(), 1);
        EXPECT_EQ(p.messages.last().text, QStringLiteral("数据库备份异常"));
        EXPECT_EQ(p.messages.last().title, QStringLiteral("数据库备份异常"));
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(countIn(copyPath(p), "SELECT count(*) FROM corporation"), units); // no new copy
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

TEST(DatabaseBackup, FailureKeepsThePreviousCopyAndShowsTheFailure) {
    TestProgram p;
    ASSERT_TRUE(backupDatabase(p.db, p.folder));
    const qint64 units = countIn(copyPath(p), "SELECT count(*) FROM corporation");

    p.db.close(); // nothing to copy from
    runDatabaseBackup(p.db, p.folder, p.messages);
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("数据库备份异常"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("数据库备份异常"));
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Information);
    EXPECT_EQ(countIn(copyPath(p), "SELECT count(*) FROM corporation"), units);
    EXPECT_EQ(QDir(p.folder.backupFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"VOLP.db"});
}

TEST(DatabaseBackup, BackupFolderThatIsAFileIsAFailure) {
    TestProgram p;
    writeFile(p.folder.backupFolder(), "not a folder");
    QString error;
    EXPECT_FALSE(backupDatabase(p.db, p.folder, &error));
    EXPECT_FALSE(error.isEmpty());
    QFile f(p.folder.backupFolder());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "not a folder");
}
