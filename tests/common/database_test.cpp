#include "common/Database.h"
#include "common/PasswordHash.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Database, BindsValuesSoQuotesAreData) {
    TestProgram p;
    const QString name = "o'brien\"; drop table corporation; --";
    EXPECT_EQ(p.db.count("SELECT count(*) FROM \"user\" WHERE user_name = ?", {name}), 0);
    p.db.exec("INSERT INTO industry (industry_id, industry_name) VALUES (?, ?)", {999, name});
    EXPECT_EQ(p.db.scalar("SELECT industry_name FROM industry WHERE industry_id = 999").toString(), name);
    EXPECT_TRUE(p.db.tableExists("corporation"));
}

TEST(Database, TransactionRollsBackEverythingOnFailure) {
    TestProgram p;
    const qint64 before = p.db.count("SELECT count(*) FROM industry");
    EXPECT_THROW(p.db.transaction([&] {
        p.db.exec("INSERT INTO industry (industry_id, industry_name) VALUES (?, ?)", {998, "甲"});
        p.db.transaction([&] {
            p.db.exec("INSERT INTO industry (industry_id, industry_name) VALUES (?, ?)", {997, "乙"});
        });
        p.db.exec("INSERT INTO no_such_table VALUES (1)");
    }),
                 DbError);
    EXPECT_EQ(p.db.count("SELECT count(*) FROM industry"), before);
    p.db.transaction([&] {
        p.db.exec("INSERT INTO industry (industry_id, industry_name) VALUES (?, ?)", {998, "甲"});
    });
    EXPECT_EQ(p.db.count("SELECT count(*) FROM industry"), before + 1);
}

TEST(Database, IdentifiersAreCheckedAgainstTheSchemaAndQuoted) {
    TestProgram p;
    EXPECT_EQ(p.db.checkedTable("资产负债表"), "\"资产负债表\"");
    EXPECT_THROW(p.db.checkedTable("corporation; drop table user"), DbError);
    EXPECT_EQ(p.db.checkedColumn("corporation", "corp_name"), "\"corp_name\"");
    EXPECT_THROW(p.db.checkedColumn("corporation", "corp_name\" or 1=1"), DbError);
    EXPECT_EQ(Database::quoteIdentifier("a\"b"), "\"a\"\"b\"");
}

TEST(Database, AdminPasswordIsStoredHashed) {
    TestProgram p;
    const QString stored =
        p.db.scalar("SELECT user_password FROM \"user\" WHERE user_name = 'admin'").toString();
    EXPECT_TRUE(stored.startsWith("$argon2id$"));
    EXPECT_TRUE(PasswordHash::verify("1", stored));
    EXPECT_FALSE(PasswordHash::verify("1 ", stored));
    EXPECT_FALSE(PasswordHash::verify("", stored));
}

TEST(Database, RefusesAFileThatIsNotOurs) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/other.db";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a database at all, just some text that sqlite will refuse to read");
    }
    Database db;
    QString error;
    EXPECT_FALSE(db.openFile(file, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(Database, AFileLeftEmptyByAnInterruptedFirstStartIsCreatedAgain) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/db/VOLP.db";
    QDir().mkpath(dir.path() + "/db");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)); // an empty file is an empty SQLite database
    }
    Database db;
    QString error;
    ASSERT_TRUE(db.openFile(file, &error)) << error.toStdString();
    EXPECT_EQ(db.count("SELECT count(*) FROM corporation"), 1);
}

TEST(Database, AnotherProgramsDatabaseIsRefusedAndLeftAlone) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/other.db";
    {
        Database other;
        ASSERT_TRUE(other.openFile(file));
        other.exec("DROP TABLE corporation");
    }
    Database db;
    QString error;
    EXPECT_FALSE(db.openFile(file, &error));
    EXPECT_TRUE(QFile::exists(file));
}
