/*
 * Tells which tables hold rows of a unit, and deletes a unit while renumbering those after it.
 * inspect() only reads; remove() clears the unit's rows, deletes the unit and moves each later id
 * down by one, all in one transaction. The run state is touched only once that transaction has
 * succeeded, so a failure leaves the current unit and the group as they were.
 */
#include "masterdata/UnitDeletion.h"

#include "common/Database.h"
#include "common/RunState.h"
#include "common/UserTables.h"

#include <exception>

namespace UnitDeletion {

namespace {

// Thrown inside the transaction to tell the window which step failed.
struct StepFailed {
    Result result;
};

qint64 rowsOf(Database& db, const QString& table, const QVariant& id) {
    return db.count("SELECT count(*) FROM " + Database::quoteIdentifier(table) + " WHERE corp_id = ?", {id});
}

// The user-defined tables that can hold a unit's rows: those with a corp_id column.
QStringList userTablesWithUnits(Database& db) {
    QStringList tables;
    for (const QString& table : UserDefinedTables(db))
        if (db.columns(table).contains("corp_id")) tables.append(table);
    return tables;
}

} // namespace

const QStringList& fixedTables() {
    static const QStringList tables = {QStringLiteral("资产负债表"), QStringLiteral("利润表"),
                                       QStringLiteral("现金流量表"), "rze", "memory"};
    return tables;
}

// Ids are bound as numbers for the fixed tables and as text for the user-defined ones, here and in
// remove(). Database errors are not caught and reach the caller.
UnitData inspect(Database& db, int corpId) {
    UnitData data;
    for (const QString& table : fixedTables())
        if (rowsOf(db, table, corpId) != 0) data.fixedTablesWithRows.append(table);
    for (const QString& table : userTablesWithUnits(db))
        if (rowsOf(db, table, QString::number(corpId)) != 0) data.userTablesWithRows.append(table);
    return data;
}

Outcome remove(Database& db, RunState& state, int corpId) {
    Outcome outcome;
    // Collected here and copied to the state after the commit, so a renumbering that fails halfway
    // can't leave the session on an id that was never stored.
    QString newCorpId = state.CorpId;
    try {
        db.transaction([&] {
            QStringList userTables;
            try {
                // The list is read once and kept for the second step, so deletion and renumbering
                // cover the same user-defined tables.
                userTables = userTablesWithUnits(db);
                for (const QString& table : userTables)
                    db.exec("DELETE FROM " + Database::quoteIdentifier(table) + " WHERE corp_id = ?",
                            {QString::number(corpId)});
                for (const QString& table : fixedTables())
                    db.exec("DELETE FROM " + Database::quoteIdentifier(table) + " WHERE corp_id = ?",
                            {corpId});
            } catch (const std::exception&) {
                throw StepFailed{Result::DataDeleteFailed};
            }
            try {
                db.exec("DELETE FROM corporation WHERE corp_id = ?", {corpId});
                // Ascending order: the id a unit moves onto was freed by the deletion or by the unit before.
                const DbRows later =
                    db.query("SELECT corp_id FROM corporation WHERE corp_id > ? ORDER BY corp_id", {corpId});
                // With units 1, 2, 3, 5 and 8 and corpId 3, unit 5 becomes 4 and unit 8 becomes 7:
                // each later id drops by one and existing gaps stay. The rows of a unit move
                // together with its entry in corporation.
                for (const QSqlRecord& row : later) {
                    const qint64 from = row.value(0).toLongLong();
                    const qint64 to = from - 1;
                    for (const QString& table : fixedTables())
                        db.exec("UPDATE " + Database::quoteIdentifier(table) +
                                    " SET corp_id = ? WHERE corp_id = ?",
                                {to, from});
                    for (const QString& table : userTables)
                        db.exec("UPDATE " + Database::quoteIdentifier(table) +
                                    " SET corp_id = ? WHERE corp_id = ?",
                                {QString::number(to), QString::number(from)});
                    db.exec("UPDATE corporation SET corp_id = ? WHERE corp_id = ?", {to, from});
                    if (!state.CorpId.isEmpty() && state.CorpId.toLongLong() == from)
                        newCorpId = QString::number(to);
                }
            } catch (const std::exception&) {
                throw StepFailed{Result::DeleteFailed};
            }
        });
    } catch (const StepFailed& failed) {
        outcome.result = failed.result;
        return outcome;
    } catch (const std::exception&) {
        outcome.result = Result::DeleteFailed; // the commit itself failed
        return outcome;
    }

    state.CorpId = newCorpId;
    // A group is cleared as a whole as soon as one member has the deleted id or a later one, since
    // its stored ids are then out of date. For corpId 3 a group of 1 and 2 stays, one of 2 and 5
    // goes.
    bool touchesGroup = false;
    for (int i = 0; i < state.GroupCorpCount && i < state.GroupCorps.size(); ++i)
        if (state.GroupCorps[i].CorpId.toLongLong() >= corpId) touchesGroup = true;
    if (state.GroupCorpCount > 0 && touchesGroup) {
        for (GroupCorp& entry : state.GroupCorps)
            entry = GroupCorp{};
        state.GroupCorpCount = 0;
        outcome.groupCleared = true;
    }
    return outcome;
}

} // namespace UnitDeletion
