/*
 * Exercises Database against real SQLite files: binding, transactions, identifier checks, the
 * choice between creating and refusing a file, and the reuse of prepared statements. Most tests
 * start from a TestProgram, whose database already holds the schema and the built-in rows; the
 * file tests open a Database on a path in a temporary directory. The DatabaseStatements tests run
 * the same SQL text repeatedly, because a statement is kept under its text and could carry over
 * values, columns or locks from an earlier use. Failures are expected as DbError, except in
 * openFile, which returns false and fills the error text.
 */
#include "common/Database.h"
#include "common/PasswordHash.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Database, BindsValuesSoQuotesAreData) {
    TestProgram p;
    // The name holds both kinds of quote and a statement separator, so pasting it into the SQL
    // would end the literal early. Bound as a value it must come back unchanged, with the
    // corporation table still there.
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
        // The nested transaction finishes normally, yet its row 997 has to vanish with the outer
        // one. An inner call that committed by itself would leave the count one too high.
        p.db.transaction([&] {
            p.db.exec("INSERT INTO industry (industry_id, industry_name) VALUES (?, ?)", {997, "乙"});
        });
        p.db.exec("INSERT INTO no_such_table VALUES (1)");
    }),
                 DbError);
    EXPECT_EQ(p.db.count("SELECT count(*) FROM industry"), before);
    // After a rollback a new transaction must be able to begin and commit; the count then goes
    // from before to before + 1.
    p.db.transaction([&] {
        p.db.exec("INSERT INTO industry (industry_id, industry_name) VALUES (?, ?)", {998, "甲"});
    });
    EXPECT_EQ(p.db.count("SELECT count(*) FROM industry"), before + 1);
}

TEST(Database, IdentifiersAreCheckedAgainstTheSchemaAndQuoted) {
    TestProgram p;
    EXPECT_EQ(p.db.checkedTable("资产负债表"), "\"资产负债表\"");
    // The name has to match a table of the schema as a whole, so text that merely begins with a
    // real table name throws.
    EXPECT_THROW(p.db.checkedTable("corporation; drop table user"), DbError);
    EXPECT_EQ(p.db.checkedColumn("corporation", "corp_name"), "\"corp_name\"");
    EXPECT_THROW(p.db.checkedColumn("corporation", "corp_name\" or 1=1"), DbError);
    // A quote inside an identifier is doubled and the whole is wrapped in quotes: a"b becomes
    // "a""b".
    EXPECT_EQ(Database::quoteIdentifier("a\"b"), "\"a\"\"b\"");
}

TEST(Database, AdminPasswordIsStoredHashed) {
    TestProgram p;
    const QString stored =
        p.db.scalar("SELECT user_password FROM \"user\" WHERE user_name = 'admin'").toString();
    EXPECT_TRUE(stored.startsWith("$argon2id$"));
    // The hash is checked through verify rather than against a fixed text, because an encoded
    // Argon2 string contains its own salt.
    EXPECT_TRUE(PasswordHash::verify("1", stored));
    // A trailing blank counts as part of the password, so nothing may trim the input before it is
    // verified.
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
    // SQLite does not examine a file's content until the first access, so openFile must actually
    // read from it to notice that this text is no database.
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
    // The single company row shows that the empty file received both the tables and the built-in
    // rows.
    EXPECT_EQ(db.count("SELECT count(*) FROM corporation"), 1);
}

TEST(Database, AnotherProgramsDatabaseIsRefusedAndLeftAlone) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/other.db";
    {
        Database other;
        ASSERT_TRUE(other.openFile(file));
        // The remaining tables tell this file from an empty one: it must be refused rather than
        // filled with the program's schema.
        other.exec("DROP TABLE corporation");
    }
    Database db;
    QString error;
    EXPECT_FALSE(db.openFile(file, &error));
    EXPECT_TRUE(QFile::exists(file));
}

// Statements kept by their text run with the values of each call.
TEST(DatabaseStatements, AKeptStatementRunsWithTheValuesOfEachCall) {
    TestProgram p;
    for (int id = 900; id < 905; ++id)
        p.db.exec("INSERT INTO industry (industry_id, industry_name) VALUES (?, ?)",
                  {id, QStringLiteral("行业%1").arg(id)});
    const QString byId = "SELECT industry_name FROM industry WHERE industry_id = ?";
    // Reading backwards makes a value left from the previous call visible: id 903 must give 行业903,
    // not the 行业904 read just before.
    for (int id = 904; id >= 900; --id)
        EXPECT_EQ(p.db.scalar(byId, {id}).toString(), QStringLiteral("行业%1").arg(id));
    // No matching row gives an invalid QVariant, not the result of the last successful call.
    EXPECT_FALSE(p.db.scalar(byId, {42}).isValid());
    // More texts than are kept: the oldest are prepared again when they come back.
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT ? + %1").arg(i), {1}).toInt(), i + 1);
    // By now 300 other texts have been run, so this one must work even if its statement had to be
    // prepared anew.
    EXPECT_EQ(p.db.scalar(byId, {902}).toString(), "行业902");
    // A short list of values fails rather than running with the values of the last call.
    EXPECT_EQ(p.db.scalar("SELECT ? * ?", {6, 7}).toInt(), 42);
    EXPECT_THROW(p.db.scalar("SELECT ? * ?", {6}), DbError);
    // The failed call must leave the text usable: 2 and 3 give 6, with nothing left of 6 and 7.
    EXPECT_EQ(p.db.scalar("SELECT ? * ?", {2, 3}).toInt(), 6);
}

TEST(DatabaseStatements, TheSameTextUsedWhileItsRowsAreReadGetsAStatementOfItsOwn) {
    TestProgram p;
    for (int id = 900; id < 904; ++id)
        p.db.exec("INSERT INTO industry (industry_id, industry_name) VALUES (?, ?)", {id, "甲"});
    const QString from = "SELECT industry_id FROM industry WHERE industry_id >= ? ORDER BY industry_id";
    QList<int> outer, inner;
    p.db.read(from, {900}, [&](DbCursor& rows) {
        while (rows.next()) {
            const int id = rows.value(0).toInt();
            outer << id;
            // The outer cursor is still in the middle of its rows here. If both used one
            // statement, this query would reset it and the outer loop would lose its place, so the
            // inner call needs a second statement.
            inner << int(p.db.query(from, {id}).size());
        }
    });
    EXPECT_EQ(outer, QList<int>({900, 901, 902, 903}));
    // The inner query counts the rows from the current id up to 903: four from 900, down to one
    // from 903.
    EXPECT_EQ(inner, QList<int>({4, 3, 2, 1}));
    // A cursor on the same text inside a cursor.
    QList<int> nested;
    p.db.read(from, {902}, [&](DbCursor& rows) {
        while (rows.next())
            p.db.read(from, {rows.value(0)}, [&](DbCursor& more) {
                int n = 0;
                while (more.next())
                    ++n;
                nested << n;
            });
    });
    // The outer cursor visits 902 and 903, and the inner one finds two rows from 902 and one from
    // 903.
    EXPECT_EQ(nested, QList<int>({2, 1}));
    // The outer statement is free again afterwards.
    EXPECT_EQ(p.db.query(from, {902}).size(), 2);
}

TEST(DatabaseStatements, AKeptStatementFollowsAChangedTableAndDoesNotHoldItLocked) {
    TestProgram p;
    p.db.exec("CREATE TABLE t (a INTEGER)");
    p.db.exec("INSERT INTO t VALUES (1)");
    const QString all = "SELECT * FROM t";
    // column() returns a negative number for a name the result does not have. This call also makes
    // the statement a kept one, prepared while the table has one column.
    p.db.read(all, {}, [](DbCursor& rows) { EXPECT_LT(rows.column("b"), 0); });
    // A kept statement that is not being read stands in the way of no change to its table.
    p.db.exec("DROP TABLE t");
    // The kept statement refers to a table that is gone, so running it must report an error
    // instead of old rows.
    EXPECT_THROW(p.db.query(all), DbError);
    p.db.exec("CREATE TABLE t (a INTEGER, b TEXT, c TEXT, d TEXT)");
    p.db.exec("INSERT INTO t VALUES (2, 'x', 'y', 'z')");
    p.db.read(all, {}, [](DbCursor& rows) {
        // The column is looked up before the first next(), so the result's layout must already be
        // that of the new four-column table. SELECT * is expanded when a statement is prepared,
        // which is why the old one cannot simply be run again.
        const int b = rows.column("b");
        ASSERT_GE(b, 0);
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.value(b).toString(), "x");
        EXPECT_FALSE(rows.next());
    });
}

TEST(DatabaseStatements, ARolledBackTableChangeLeavesNoStatementOnTheWrongColumns) {
    TestProgram p;
    p.db.exec("CREATE TABLE t (a INTEGER)");
    p.db.exec("INSERT INTO t VALUES (1)");
    const QString all = "SELECT * FROM t";
    EXPECT_THROW(p.db.transaction([&] {
        p.db.exec("DROP TABLE t");
        p.db.exec("CREATE TABLE t (a INTEGER, b TEXT, c TEXT, d TEXT)");
        p.db.exec("INSERT INTO t VALUES (2, 'x', 'y', 'z')");
        // Running the text inside the transaction gets it prepared for the four-column table, the
        // layout that the rollback then takes away.
        EXPECT_EQ(p.db.query(all).first().count(), 4);
        throw DbError("stopped");
    }),
                 DbError);
    // The rollback restores the first table, so the same text must return one column with the
    // value 1 again, not four columns.
    const DbRows rows = p.db.query(all);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().count(), 1);
    EXPECT_EQ(rows.first().value(0).toInt(), 1);
}

TEST(DatabaseStatements, AFailureWhileRowsAreReadReleasesTheStatement) {
    TestProgram p;
    const QString names = "SELECT corp_name FROM corporation";
    // The callback throws before it reads a row. The exception must pass through read unchanged,
    // and the statement must be released on the way out.
    EXPECT_THROW(p.db.read(names, {}, [](DbCursor&) { throw DbError("stopped"); }), DbError);
    // Released: the table can be changed and the text runs again.
    p.db.transaction([&] { p.db.exec("UPDATE corporation SET corp_name = corp_name"); });
    EXPECT_EQ(p.db.query(names).size(), 1);
}

TEST(DatabaseStatements, ACursorGivesEachValueAsItIsStoredAndStopsAtTheEnd) {
    TestProgram p;
    // The column has no declared type, so SQLite stores each value in the kind it was bound with:
    // integer, real, text, null and blob.
    p.db.exec("CREATE TABLE t (a)");
    p.db.exec("INSERT INTO t VALUES (?), (?), (?), (?), (?)",
              {qlonglong(1) << 40, 2.5, QStringLiteral("甲乙"), QVariant(), QByteArray("\x01\x02", 2)});
    p.db.read("SELECT a FROM t ORDER BY rowid", {}, [](DbCursor& rows) {
        ASSERT_TRUE(rows.next());
        EXPECT_TRUE(rows.isInteger(0));
        // 1 shifted by 40 is 1099511627776, beyond 32 bits, so a cursor that narrowed the value to
        // int would be caught.
        EXPECT_EQ(rows.integer(0), qlonglong(1) << 40);
        EXPECT_EQ(rows.value(0), QVariant(qlonglong(1) << 40));
        ASSERT_TRUE(rows.next());
        EXPECT_FALSE(rows.isInteger(0));
        EXPECT_EQ(rows.value(0).toDouble(), 2.5);
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.value(0).toString(), QStringLiteral("甲乙"));
        EXPECT_EQ(rows.utf8(0), QByteArrayView(QStringLiteral("甲乙").toUtf8()));
        ASSERT_TRUE(rows.next());
        // For a stored null, value() is a null QVariant and utf8() is empty. The empty view alone
        // does not tell null from an empty text, which is what isNull is for.
        EXPECT_TRUE(rows.isNull(0));
        EXPECT_TRUE(rows.value(0).isNull());
        EXPECT_TRUE(rows.utf8(0).isEmpty());
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.value(0).toByteArray(), QByteArray("\x01\x02", 2));
        EXPECT_FALSE(rows.next());
        EXPECT_FALSE(rows.next()); // not run again from the start
    });
    // A placeholder without a value makes read itself throw, as does the unknown column name
    // below, although neither callback touches a row.
    EXPECT_THROW(p.db.read("SELECT a FROM t WHERE a = ?", {}, [](DbCursor&) {}), DbError);
    EXPECT_THROW(p.db.read("SELECT nothing FROM t", {}, [](DbCursor&) {}), DbError);
}
