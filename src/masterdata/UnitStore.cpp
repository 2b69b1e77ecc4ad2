/*
 * Runs the database work behind the unit windows on the corporation and industry tables. The two
 * writing operations first ask exists() whether the name and industry pair is taken, then run one
 * statement and turn exceptions into result codes; the two reading ones let exceptions through to
 * the caller. After a successful update, modify() also carries the new texts into the group list
 * in RunState.
 */
#include "masterdata/UnitStore.h"

#include "common/Database.h"
#include "common/RunState.h"

#include <exception>

namespace UnitStore {

namespace {
bool exists(Database& db, const QString& name, const QString& trade) {
    return db.count("SELECT count(*) FROM corporation WHERE corp_name = ? AND corp_trade = ?",
                    {name, trade}) != 0;
}
} // namespace

QStringList industryNames(Database& db) {
    QStringList names;
    for (const QSqlRecord& r : db.query("SELECT industry_name FROM industry ORDER BY rowid"))
        names.append(r.value(0).toString());
    return names;
}

AddResult add(Database& db, const QString& name, const QString& trade, int* newId) {
    qint64 id = 0;
    try {
        if (exists(db, name, trade)) return AddResult::Duplicate;
        // Highest id plus one: with ids 1 to 4 the new unit gets 5, and an empty table gives 0 and
        // so id 1.
        id = db.count("SELECT coalesce(max(corp_id), 0) FROM corporation") + 1;
    } catch (const std::exception&) {
        return AddResult::QueryFailed;
    }
    try {
        db.exec("INSERT INTO corporation (corp_id, corp_name, corp_trade) VALUES (?, ?, ?)",
                {id, name, trade});
    } catch (const std::exception&) {
        return AddResult::InsertFailed;
    }
    if (newId) *newId = static_cast<int>(id);
    return AddResult::Added;
}

bool hasStatements(Database& db, int corpId) {
    for (const char* table : {"资产负债表", "利润表", "现金流量表"}) {
        const QString sql = "SELECT count(*) FROM " + Database::quoteIdentifier(QString::fromUtf8(table)) +
                            " WHERE corp_id = ?";
        if (db.count(sql, {corpId}) != 0) return true;
    }
    return false;
}

ModifyResult modify(Database& db, RunState& state, int corpId, const QString& name, const QString& trade) {
    try {
        if (exists(db, name, trade)) return ModifyResult::Duplicate;
    } catch (const std::exception&) {
        return ModifyResult::QueryFailed;
    }
    try {
        db.exec("UPDATE corporation SET corp_name = ?, corp_trade = ? WHERE corp_id = ?",
                {name, trade, corpId});
    } catch (const std::exception&) {
        return ModifyResult::UpdateFailed;
    }
    // A group holding the unit shows its new name and industry in the next group report.
    const QString id = QString::number(corpId);
    // Ids are compared as text because GroupCorp keeps them so. The loop is bounded by both the
    // count and the list size, so a count larger than the list cannot index past its end.
    for (int i = 0; i < state.GroupCorpCount && i < state.GroupCorps.size(); ++i) {
        GroupCorp& entry = state.GroupCorps[i];
        if (entry.CorpId == id) {
            entry.CorpName = name;
            entry.CorpTrade = trade;
            break;
        }
    }
    return ModifyResult::Modified;
}

} // namespace UnitStore
