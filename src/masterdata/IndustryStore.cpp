/*
 * Keeps the industry table and its standards rows in tradeindex in step. The two tables are linked
 * by the industry's name, not its id, so adding, renaming and deleting each touch both inside one
 * transaction. Database exceptions are turned into result values, except in isUsed, which lets
 * them through to its caller.
 */
#include "masterdata/IndustryStore.h"

#include "common/Database.h"
#include "masterdata/TradeIndexColumns.h"

#include <exception>

namespace IndustryStore {

namespace {

bool exists(Database& db, const QString& name) {
    return db.count("SELECT count(*) FROM industry WHERE industry_name = ?", {name}) != 0;
}

// Both standards rows of a new industry: "无" where an indicator has no standard, 0 elsewhere.
void insertStandards(Database& db, const QString& name) {
    // The three lists grow together, one entry per column, so each mark lines up with its value.
    // The first two entries are fixed because the second insert changes values[1], the isdefault
    // value, by position.
    QStringList columns = {"trade", "isdefault"};
    QStringList marks = {"?", "?"};
    QVariantList values = {name, 0};
    for (const TradeIndexColumn& c : TradeIndexColumns::all()) {
        columns.append(Database::quoteIdentifier(c.name));
        marks.append("?");
        values.append(c.kind == TradeIndexKind::Text ? QVariant(QStringLiteral("无")) : QVariant(0.0));
    }
    const QString sql =
        "INSERT INTO tradeindex (" + columns.join(", ") + ") VALUES (" + marks.join(", ") + ")";
    db.exec(sql, values);
    values[1] = 1;
    db.exec(sql, values);
}

} // namespace

AddResult add(Database& db, const QString& name) {
    qint64 id = 0;
    try {
        if (exists(db, name)) return AddResult::Exists;
        // On an empty table coalesce gives 0 and the first id is 1; with a highest id of 16 the
        // new one is 17.
        id = db.count("SELECT coalesce(max(industry_id), 0) FROM industry") + 1;
    } catch (const std::exception&) {
        return AddResult::QueryFailed;
    }
    try {
        db.transaction([&] {
            db.exec("INSERT INTO industry (industry_id, industry_name) VALUES (?, ?)", {id, name});
            insertStandards(db, name);
        });
    } catch (const std::exception&) {
        return AddResult::InsertFailed;
    }
    return AddResult::Added;
}

bool isUsed(Database& db, const QString& name) {
    return db.count("SELECT count(*) FROM corporation WHERE corp_trade = ?", {name}) != 0;
}

RenameResult rename(Database& db, int industryId, const QString& oldName, const QString& newName) {
    try {
        // The test does not exclude the industry being renamed, so submitting its present name
        // also returns Exists.
        if (exists(db, newName)) return RenameResult::Exists;
    } catch (const std::exception&) {
        return RenameResult::QueryFailed;
    }
    try {
        db.transaction([&] {
            db.exec("UPDATE industry SET industry_name = ? WHERE industry_id = ?", {newName, industryId});
            // The standards rows are found by the old name, which is why the caller must pass it
            // along with the id.
            db.exec("UPDATE tradeindex SET trade = ? WHERE trade = ?", {newName, oldName});
        });
    } catch (const std::exception&) {
        return RenameResult::UpdateFailed;
    }
    return RenameResult::Renamed;
}

bool remove(Database& db, int industryId, const QString& name) {
    try {
        db.transaction([&] {
            db.exec("DELETE FROM industry WHERE industry_id = ?", {industryId});
            // Runs after the delete, which frees the id: removing 5 turns 6 into 5 and 7 into 6,
            // leaving no gap.
            db.exec("UPDATE industry SET industry_id = industry_id - 1 WHERE industry_id > ?", {industryId});
            db.exec("DELETE FROM tradeindex WHERE trade = ?", {name});
        });
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace IndustryStore
