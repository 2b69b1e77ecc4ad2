/*
 * Exercises the database backup, once through the main window's menu action and otherwise through
 * backupDatabase and runDatabaseBackup. The first returns a result that tells a damaged database
 * from other failures, and the second turns a failure into one message for the user. The tests
 * then open the copy as a database of its own and compare row counts, or compare its bytes. A
 * successful backup must leave VOLP.db as the only entry in the backup folder, and a failed one
 * must leave an earlier copy as it was.
 */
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

// Opens the copy through a separate Database, so the answer comes from the file and not from the
// program's connection. On failure it records a test failure and returns -1, which no row count
// can equal.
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
    // WriteOnly truncates, so content already in the file is replaced. A failed ASSERT leaves only
    // this helper, not the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty bytes, so a missing copy can be compared like an
    // existing one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Overwrites the root page of a table with bytes no page holds, as a failing disk or a crash in the middle
// of a write leaves a file, and opens the database again as the program has it.
void damageTablePage(Database& db, const QString& table) {
    // Page size and root page have to be asked for while the database is still open.
    const qint64 pageSize = db.count(QStringLiteral("PRAGMA page_size"));
    const qint64 rootPage =
        db.count(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"), {table});
    // Page 1 holds the SQLite file header and the schema. Overwriting it would keep the file from
    // opening at all, instead of damaging one table.
    ASSERT_GT(rootPage, 1);
    const QString file = db.fileName();
    // Closing drops the pages cached by the connection, so later reads have to take the damaged
    // bytes from the file.
    db.close();
    QFile f(file);
    // ReadWrite keeps the existing content, where WriteOnly alone would empty the file.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // SQLite numbers its pages from 1: with pages of 4096 bytes, root page 5 starts at byte 16384.
    // Writing exactly one page leaves its neighbours and the file length alone.
    ASSERT_TRUE(f.seek((rootPage - 1) * pageSize));
    ASSERT_EQ(f.write(QByteArray(static_cast<int>(pageSize), '\xa5')), pageSize);
    f.close();
    ASSERT_TRUE(db.openFile(file));
}

} // namespace

TEST(DatabaseBackup, MenuItemWritesACopyThatOpensWithTheSameRows) {
    TestProgram p;
    p.loginDemo();
    frmMain w(p.ctx);
    // The action is looked up by its object name. Renaming it would make findChild return null and
    // this line crash.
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
    // Without this check the loop above would also pass for a database with no tables.
    EXPECT_GT(p.db.tables().size(), 0);
    EXPECT_EQ(QDir(p.folder.backupFolder()).entryList(QDir::Files), QStringList{"VOLP.db"});
    // The copy holds the same financial data and password hashes: as private as the database.
    EXPECT_EQ(QFile::permissions(p.folder.backupFolder()), QFile::ReadOwner | QFile::WriteOwner |
                                                               QFile::ExeOwner | QFile::ReadUser |
                                                               QFile::WriteUser | QFile::ExeUser);
    // Qt reports the rights of the current user beside those of the owner, hence the paired flags.
    // Any right for group or others would make the comparison fail.
    EXPECT_EQ(QFile::permissions(copyPath(p)),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST(DatabaseBackup, SecondBackupReplacesTheFirstAndEverythingPutBesideIt) {
    TestProgram p;
    ASSERT_TRUE(backupDatabase(p.db, p.folder));
    // A plain file, a hidden file and a nested folder holding another VOLP.db: the second backup
    // has to clear all three.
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
    // The protected file is in turn a neighbour of the copy, the copy itself, and a file one
    // folder down, so a check of the top level alone would not be enough.
    for (const char* readOnly : {"说明.txt", "VOLP.db", "旧备份/说明.txt"}) {
        SCOPED_TRACE(readOnly);
        TestProgram p;
        ASSERT_TRUE(backupDatabase(p.db, p.folder));
        const qint64 units = countIn(copyPath(p), "SELECT count(*) FROM corporation");
        ASSERT_TRUE(QDir(p.folder.backupFolder()).mkpath(QStringLiteral("旧备份")));
        const QString path = p.folder.backupFolder() + "/" + QString::fromUtf8(readOnly);
        // VOLP.db is already there from the first backup and must keep its content, since its rows
        // are counted again below. Only its permissions change.
        if (!QFile::exists(path)) writeFile(path, "protected");
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));

        // A new row makes the database differ from the copy: a backup that went through would
        // raise the count to units + 1.
        p.db.exec("INSERT INTO corporation VALUES (2, '乙公司', '制造业')");
        runDatabaseBackup(p.db, p.folder, p.messages);

        ASSERT_EQ(p.messages.messages.size(), 1);
        EXPECT_EQ(p.messages.last().text, QStringLiteral("数据库备份异常"));
        EXPECT_EQ(p.messages.last().title, QStringLiteral("数据库备份异常"));
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(countIn(copyPath(p), "SELECT count(*) FROM corporation"), units); // no new copy
        // Gives write permission back before this pass ends, since some platforms refuse to delete
        // a read-only file.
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
    // A plain file takes the path where the backup folder belongs, so the folder cannot be
    // created. The backup must report this and not remove the file to make room.
    writeFile(p.folder.backupFolder(), "not a folder");
    const BackupResult result = backupDatabase(p.db, p.folder);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.failure, BackupResult::Failure::Other);
    EXPECT_FALSE(result.reason.isEmpty());
    QFile f(p.folder.backupFolder());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "not a folder");
}

TEST(DatabaseBackup, DamagedDatabaseNeverReplacesTheLastGoodCopy) {
    const QString told = QStringLiteral("数据库文件已损坏（完整性检查未通过），本次没有备份。\n"
                                        "备份文件夹中原有的备份没有改动。");
    for (const bool earlierCopy : {true, false}) {
        SCOPED_TRACE(earlierCopy ? "after a good backup" : "first backup");
        TestProgram p;
        if (earlierCopy) {
            ASSERT_TRUE(backupDatabase(p.db, p.folder));
        }
        // Read before the damage is done. In the first-backup pass there is no copy, so this is
        // empty, and the comparison below then expects that still no copy can be read.
        const QByteArray good = readFile(copyPath(p));
        damageTablePage(p.db, QStringLiteral("资产负债表"));

        // Called directly to see the kind of failure, which the message does not carry as a value.
        // This call shows nothing to the user, so the single message counted below comes from
        // runDatabaseBackup.
        EXPECT_EQ(backupDatabase(p.db, p.folder).failure, BackupResult::Failure::DatabaseDamaged);
        runDatabaseBackup(p.db, p.folder, p.messages);

        ASSERT_EQ(p.messages.messages.size(), 1);
        EXPECT_EQ(p.messages.last().text, told);
        EXPECT_EQ(p.messages.last().title, QStringLiteral("数据库备份异常"));
        EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Information);
        // The earlier copy byte for byte, and no partial copy beside it.
        EXPECT_EQ(readFile(copyPath(p)), good);
        EXPECT_EQ(QDir(p.folder.backupFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  earlierCopy ? QStringList{"VOLP.db"} : QStringList{});
        if (earlierCopy) {
            // The table damaged in the database must still be readable in the copy. A copy that
            // does not open would give -1 and fail here too.
            EXPECT_GT(countIn(copyPath(p), "SELECT count(*) FROM \"资产负债表\""), 0);
        }
    }
}
