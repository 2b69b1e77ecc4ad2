/*
 * Keeps a unit's remembered account matches in the table memory: reads them in stored order,
 * clears them, or replaces the pair of one account.
 */
#include "statements/MatchMemory.h"

#include "common/Database.h"

namespace MatchMemory {

QList<Pair> pairs(Database& db, qlonglong unitId) {
    QList<Pair> list;
    for (const QSqlRecord& r :
         db.query("SELECT dbacc, exacc FROM memory WHERE corp_id = ? ORDER BY rowid", {unitId}))
        list.append({r.value(0).toString().trimmed(), r.value(1).toString().trimmed()});
    return list;
}

void clear(Database& db, qlonglong unitId) {
    db.exec("DELETE FROM memory WHERE corp_id = ?", {unitId});
}

void remember(Database& db, qlonglong unitId, const QString& account, const QString& workbookText) {
    if (db.count("SELECT count(*) FROM memory WHERE corp_id = ? AND dbacc = ? AND exacc = ?",
                 {unitId, account, workbookText}) > 0)
        return;
    // A savepoint keeps the delete and the insert together, inside an import's transaction or alone.
    db.exec("SAVEPOINT match_memory");
    try {
        // Deletes by account whatever its text, so the insert leaves one pair for it.
        db.exec("DELETE FROM memory WHERE corp_id = ? AND dbacc = ?", {unitId, account});
        db.exec("INSERT INTO memory (corp_id, dbacc, exacc) VALUES (?, ?, ?)",
                {unitId, account, workbookText});
    } catch (...) {
        try {
            db.exec("ROLLBACK TO match_memory");
            // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE ends it. A
            // failure of either is swallowed so that the first error is the one rethrown.
            db.exec("RELEASE match_memory");
        } catch (...) {
        }
        throw;
    }
    db.exec("RELEASE match_memory");
}

} // namespace MatchMemory
