#include "common/Database.h"
#include "common/UserTables.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

// Which tables are the user's: everything but the program's own tables, names compared exactly.

TEST(UserTables, NewDatabaseListsOnlyTheShippedUserTables) {
    TestProgram p;
    const QStringList tables = UserDefinedTables(p.db);
    EXPECT_EQ(tables.size(), 2) << tables.join(", ").toStdString();
    EXPECT_TRUE(tables.contains(QStringLiteral("产品主要原材料成本差异分析")));
    EXPECT_TRUE(tables.contains(QStringLiteral("销售收入及销售毛利差异分析")));
    for (const QString& system : SystemTableNames())
        EXPECT_FALSE(tables.contains(system)) << system.toStdString();
}

TEST(UserTables, ReservedNamesExactlyEngineTablesNeverOthersAlways) {
    TestProgram p;
    struct Case {
        const char* table;
        bool listed;
    };
    const Case cases[] = {
        {"glfy", false},      // a system name even though the program never creates it
        {"yyfy", false},      //
        {"GLFY2", true},      // not a system name
        {"Glfy ", true},      // letter case and blanks count
        {"自定义表甲", true}, //
        {"with_id", true},    // AUTOINCREMENT makes SQLite's own sqlite_sequence, which is never listed
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.table);
        const QString extra =
            name == "with_id" ? QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT, ") : QString();
        p.db.exec("CREATE TABLE " + Database::quoteIdentifier(name) + " (" + extra + "corp_id TEXT)");
    }
    p.db.exec("INSERT INTO with_id (corp_id) VALUES ('1')");
    ASSERT_TRUE(p.db.tables().contains("sqlite_sequence"));

    const QStringList tables = UserDefinedTables(p.db);
    for (const Case& c : cases)
        EXPECT_EQ(tables.contains(QString::fromUtf8(c.table)), c.listed) << c.table;
    EXPECT_FALSE(tables.contains("sqlite_sequence"));
}
