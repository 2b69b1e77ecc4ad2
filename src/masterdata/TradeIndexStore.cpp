/*
 * Copies the default values of an industry over its row in force, for one industry or for all.
 * Both restores read the column list first, then the default row, then write, and they turn errors
 * into a RestoreResult that tells a failed read from a failed write. restoreColumns() differs in
 * that it lets its errors out to the caller.
 */
#include "masterdata/TradeIndexStore.h"

#include "common/Database.h"

#include <QSqlRecord>
#include <exception>

namespace TradeIndexStore {

namespace {

// Not derived from std::exception, so it passes the general handlers and needs its own catch
// clause.
struct Failed {
    RestoreResult result;
};

// The default row's values of the columns; throws Failed{ExtractFailed} when there is none.
QVariantList defaultValues(Database& db, const QStringList& columns, const QString& trade) {
    const DbRows rows = db.query("SELECT * FROM tradeindex WHERE trade = ? AND isdefault = 1", {trade});
    if (rows.isEmpty()) throw Failed{RestoreResult::ExtractFailed};
    QVariantList values;
    for (const QString& c : columns)
        values.append(rows.first().value(c));
    return values;
}

// Column names can't be bound, so they are quoted into the text. For columns a and b the bound
// values are those of a, of b and then the industry, matching the placeholders in order; the list
// is taken by value, so the caller's copy doesn't grow.
void writeInForce(Database& db, const QStringList& columns, const QString& trade, QVariantList values) {
    QStringList sets;
    for (const QString& c : columns)
        sets.append(Database::quoteIdentifier(c) + " = ?");
    values << trade;
    db.exec("UPDATE tradeindex SET " + sets.join(", ") + " WHERE trade = ? AND isdefault = 0", values);
}

} // namespace

QStringList restoreColumns(Database& db) {
    if (db.count("SELECT count(*) FROM tradeindex WHERE trade = ? AND isdefault = 1",
                 {QStringLiteral("制造业")}) == 0)
        throw DbError("the default standards of 制造业 are missing");
    QStringList columns = db.columns("tradeindex");
    columns.removeAll("trade");
    columns.removeAll("isdefault");
    return columns;
}

RestoreResult restore(Database& db, const QString& trade) {
    QStringList columns;
    QVariantList values;
    try {
        columns = restoreColumns(db);
        values = defaultValues(db, columns, trade);
    } catch (const Failed& f) {
        return f.result;
    } catch (const std::exception&) {
        return RestoreResult::ExtractFailed;
    }
    try {
        writeInForce(db, columns, trade, values);
    } catch (const std::exception&) {
        return RestoreResult::UpdateFailed;
    }
    return RestoreResult::Restored;
}

RestoreResult restoreAll(Database& db) {
    QStringList columns;
    QStringList trades;
    try {
        columns = restoreColumns(db);
        for (const QSqlRecord& r :
             db.query("SELECT trade FROM tradeindex WHERE isdefault = 0 ORDER BY rowid"))
            trades.append(r.value(0).toString());
    } catch (const std::exception&) {
        return RestoreResult::ExtractFailed;
    }
    try {
        db.transaction([&] {
            for (int i = 0; i < trades.size(); ++i) {
                QVariantList values;
                try {
                    // A std::exception from this read is not a Failed, so it skips the inner
                    // handler and ends as UpdateFailed even for the first industry.
                    values = defaultValues(db, columns, trades[i]);
                } catch (const Failed&) {
                    // Only a missing first row is an extraction failure; later ones fail the update.
                    throw Failed{i == 0 ? RestoreResult::ExtractFailed : RestoreResult::UpdateFailed};
                }
                writeInForce(db, columns, trades[i], values);
            }
        });
    } catch (const Failed& f) {
        return f.result;
    } catch (const std::exception&) {
        return RestoreResult::UpdateFailed;
    }
    return RestoreResult::Restored;
}

} // namespace TradeIndexStore
