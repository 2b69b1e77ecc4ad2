#include "statements/StoredRows.h"

#include "numbers/Amount.h"
#include "common/Database.h"

#include <QStringList>

using StatementData::DataTable;
using StatementData::RowKey;

namespace StoredRows {

qint64 count(Database& db, const DataTable& table, const RowKey& key) {
    const auto c = StatementData::keyCondition(table, key);
    return db.count("SELECT count(*) FROM " + StatementData::quotedDataTable(db, table) + c.sql, c.params);
}

std::optional<QSqlRecord> firstRow(Database& db, const DataTable& table, const RowKey& key) {
    const auto c = StatementData::keyCondition(table, key);
    const DbRows rows =
        db.query("SELECT * FROM " + StatementData::quotedDataTable(db, table) + c.sql + " LIMIT 1", c.params);
    if (rows.isEmpty()) return std::nullopt;
    return rows.first();
}

void insert(Database& db, const DataTable& table, const RowKey& key, const QList<ColumnValue>& values) {
    const QString quoted = StatementData::quotedDataTable(db, table);
    QStringList columns;
    QVariantList params;
    const QStringList keyColumns = table.keyColumns();
    QStringList keyValues = {key.year, key.month};
    if (table.hasDay()) keyValues << key.day;
    keyValues << key.period << key.ysorsj;
    columns << Database::quoteIdentifier(keyColumns.first());
    params << StatementData::unitIdValue(table, key.unitId);
    if (table.hasDate()) {
        for (int i = 1; i < keyColumns.size(); ++i) {
            columns << Database::quoteIdentifier(keyColumns[i]);
            params << keyValues[i - 1];
        }
    }
    for (const ColumnValue& v : values) {
        columns << db.checkedColumn(table.dataTable, v.column);
        params << v.value;
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << "?";
    db.exec("INSERT INTO " + quoted + " (" + columns.join(", ") + ") VALUES (" + marks.join(", ") + ")",
            params);
}

int update(Database& db, const DataTable& table, const RowKey& key, const QList<ColumnValue>& values) {
    if (values.isEmpty()) return 0;
    const QString quoted = StatementData::quotedDataTable(db, table);
    QStringList sets;
    QVariantList params;
    for (const ColumnValue& v : values) {
        sets << db.checkedColumn(table.dataTable, v.column) + " = ?";
        params << v.value;
    }
    const auto c = StatementData::keyCondition(table, key);
    return db.exec("UPDATE " + quoted + " SET " + sets.join(", ") + c.sql, params + c.params);
}

int remove(Database& db, const DataTable& table, const RowKey& key) {
    const auto c = StatementData::keyCondition(table, key);
    return db.exec("DELETE FROM " + StatementData::quotedDataTable(db, table) + c.sql, c.params);
}

int fieldIndex(const QSqlRecord& row, const QString& column) {
    for (int i = 0; i < row.count(); ++i)
        if (row.fieldName(i) == column) return i;
    return -1;
}

QString scratchText(const DataTable& table, const QVariant& stored) {
    if (stored.isNull()) return {};
    if (!table.holdsAmounts()) return stored.toString();
    const auto amount = Amount::fromDb(stored);
    return amount ? amount->toShortString() : stored.toString();
}

} // namespace StoredRows
