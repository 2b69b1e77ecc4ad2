/*
 * Moves values between the scratch fields of a kind's dictionary rows and its stored rows. Both
 * saves read the dictionary rows again through readValues, let check test them, and open a
 * transaction only when nothing is refused. fillFromRow goes the other way and puts a stored row's
 * fields into the scratch fields, where a later save picks them up.
 */
#include "statements/GridValues.h"

#include "common/Database.h"
#include "common/InputChecks.h"
#include "numbers/Amount.h"
#include "numbers/NumberFormat.h"
#include "statements/FinancingNeed.h"

using StatementData::DataTable;
using StatementData::RowKey;

namespace GridValues {

// Stops at the first refused item, so itemIndex points at the topmost one in grid order. *values
// is assigned only after the last item has passed; a refusal leaves the caller's list as it was.
std::optional<Refusal> check(const DataTable& table, const QList<ItemDictionary::Item>& items,
                             QList<StoredRows::ColumnValue>* values) {
    QList<StoredRows::ColumnValue> checked;
    for (int i = 0; i < items.size(); ++i) {
        const ItemDictionary::Item& item = items[i];
        const QString text = item.scratch.isNull() ? QString() : item.scratch.toString();
        if (text.trimmed().isEmpty()) {
            return Refusal{MessageService::Icon::Information,
                           table.holdsAmounts() ? QStringLiteral("录入数据不能为空,请重新录入")
                                                : QStringLiteral("录入信息不能为空,请重新录入"),
                           i};
        }
        if (!table.holdsAmounts()) {
            // Trimming served only the emptiness test: the text is stored as typed, outer blanks
            // included.
            checked.append({item.column, text});
            continue;
        }
        // A text must pass both the number check and the parse; either failure leaves amount empty
        // and gives the same refusal.
        const std::optional<Amount> amount =
            ValidateNumberText(text) == 0 ? Amount::parse(text) : std::optional<Amount>();
        if (!amount) {
            return Refusal{MessageService::Icon::Error,
                           QStringLiteral("录入的数据不是有效的金额表示格式，不能录入"), i};
        }
        if (!amount->isWithinLargest()) {
            return Refusal{MessageService::Icon::Error,
                           "录入的金额超出了系统能够汇总计算的范围（绝对值不能大于" +
                               formatAmount(Amount::largest()) + "），不能录入",
                           i};
        }
        checked.append({item.column, amount->toDb()});
    }
    if (values) *values = checked;
    return std::nullopt;
}

namespace {

// Reads the grid's values back and checks them all; a refusal ends the save before anything is written.
std::optional<Refusal> readValues(Database& db, const DataTable& table,
                                  QList<StoredRows::ColumnValue>* values) {
    const QList<ItemDictionary::Item> items = ItemDictionary::items(db, table.dictionary);
    // An empty list would pass check without a refusal, and the save would go on with no values.
    if (items.isEmpty()) throw DbError("no dictionary rows for " + table.dictionary);
    return check(table, items, values);
}

} // namespace

SaveResult saveEntry(Database& db, const DataTable& table, const RowKey& key) {
    QList<StoredRows::ColumnValue> values;
    if (auto refusal = readValues(db, table, &values)) return {SaveStatus::Refused, *refusal};
    SaveResult result;
    db.transaction([&] {
        // Counted in the same transaction as the insert. The return leaves only the lambda;
        // saveEntry hands KeyTaken on through the captured result.
        if (StoredRows::count(db, table, key) != 0) {
            result.status = SaveStatus::KeyTaken;
            return;
        }
        StoredRows::insert(db, table, key, values);
        // Must follow the insert, and inside the transaction, so that the new row is there to be
        // worked on.
        if (table.isFinancing())
            RecomputeFinancingNeed(db, StatementData::unitIdValue(table, key.unitId).toLongLong());
    });
    return result;
}

SaveResult saveModification(Database& db, const DataTable& table, const RowKey& key) {
    QList<StoredRows::ColumnValue> values;
    if (auto refusal = readValues(db, table, &values)) return {SaveStatus::Refused, *refusal};
    db.transaction([&] { StoredRows::update(db, table, key, values); });
    return {};
}

void fillFromRow(Database& db, const DataTable& table, const QSqlRecord& row) {
    const QList<ItemDictionary::Item> items = ItemDictionary::items(db, table.dictionary);
    db.transaction([&] {
        for (const ItemDictionary::Item& item : items) {
            // The field is looked up by column name, so the dictionary's order need not be the
            // table's column order.
            const int field = StoredRows::fieldIndex(row, item.column);
            if (field < 0) throw DbError("no column " + item.column + " in " + table.dataTable);
            ItemDictionary::writeScratch(db, 0, item.column,
                                         StoredRows::scratchText(table, row.value(field)));
        }
    });
}

} // namespace GridValues
