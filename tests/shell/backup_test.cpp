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
}

TEST(DatabaseBackup, SecondBackupReplacesTheFirstAndLeavesOtherFilesAlone) {
    TestProgram p;
    ASSERT_TRUE(backupDatabase(p.db, p.folder));
    writeFile(p.folder.backupFolder() + QStringLiteral("/说明.txt"), "kept by hand");

    p.db.exec("INSERT INTO corporation VALUES (2, '乙公司', '制造业')");
    ASSERT_TRUE(backupDatabase(p.db, p.folder));

    EXPECT_EQ(countIn(copyPath(p), "SELECT count(*) FROM corporation WHERE corp_name = '乙公司'"), 1);
    QFile kept(p.folder.backupFolder() + QStringLiteral("/说明.txt"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept by hand");
    QStringList files = QDir(p.folder.backupFolder()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    EXPECT_EQ(files, (QStringList{"VOLP.db", QStringLiteral("说明.txt")})); // no partial copy left behind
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
