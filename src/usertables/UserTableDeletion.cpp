#include "usertables/UserTableDeletion.h"

#include "common/Database.h"
#include "common/StandardAccounts.h"
#include "common/UserTables.h"

#include <QSqlRecord>
#include <algorithm>

namespace UserTableDeletion {

QStringList deletableTables(Database& db) {
    const QStringList builtIn = StandardAccounts::builtInUniversalTables();
    QStringList tables;
    for (const QString& table : UserDefinedTables(db))
        if (!builtIn.contains(table)) tables.append(table);
    return tables;
}

Check check(Database& db, const QString& name) {
    if (name.isEmpty()) return Check::Empty;
    if (!db.tables().contains(name)) return Check::Missing;
    return deletableTables(db).contains(name) ? Check::Deletable : Check::Protected;
}

void remove(Database& db, const QString& name) {
    db.transaction([&] {
        if (check(db, name) != Check::Deletable) throw DbError("not a deletable user-defined table: " + name);
        QList<qint64> ids;
        for (const QSqlRecord& r :
             db.query("SELECT DISTINCT field_id FROM fieldsattribute WHERE statement_name = ?", {name}))
            ids.append(r.value(0).toLongLong());
        std::sort(ids.begin(), ids.end(), std::greater<>());

        db.exec("DROP TABLE " + Database::quoteIdentifier(name));
        db.exec("DELETE FROM fieldsattribute WHERE statement_name = ?", {name});
        // Highest deleted id first: each step lowers the rows above one freed id, so a row ends lowered
        // by the number of freed ids below it, whether the table's ids formed one block or not.
        for (const qint64 id : ids)
            db.exec("UPDATE fieldsattribute SET field_id = field_id - 1 WHERE field_id > ?", {id});
    });
}

} // namespace UserTableDeletion
