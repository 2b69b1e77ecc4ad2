/*
 * Sorts the database's tables into the program's own and the user's by a fixed list of names, so a
 * table not on the list counts as user-defined unless SQLite owns it.
 */
#include "common/UserTables.h"

#include "common/Database.h"

const QStringList& SystemTableNames() {
    // Built on the first call and kept, so the returned reference stays valid. A new program table
    // has to be added here, or UserDefinedTables would list it.
    static const QStringList names = {"basicindex",
                                      "corporation",
                                      "fieldsattribute",
                                      "glfy",
                                      "industry",
                                      "memory",
                                      "rze",
                                      "selfdefindex",
                                      QStringLiteral("利润表"),
                                      "tradeindex",
                                      "user",
                                      QStringLiteral("现金流量表"),
                                      "yyfy",
                                      QStringLiteral("资产负债表")};
    return names;
}

QStringList UserDefinedTables(Database& db) {
    QStringList tables;
    for (const QString& table : db.tables()) {
        // sqlite_sequence and the like belong to the database engine, not to the user.
        if (SystemTableNames().contains(table) || table.startsWith("sqlite_")) continue;
        tables.append(table);
    }
    return tables;
}
