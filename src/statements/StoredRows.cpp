/*
 * Builds and runs the SQL that counts, reads, inserts, updates and deletes rows of a data table,
 * and turns stored values into display text. Table and column names are put into the statement
 * text through the quoting and checking helpers, while values travel as positional parameters.
 * Each parameter list must therefore keep the order of the question marks in its statement. Reads,
 * updates and deletions share keyCondition() for their WHERE part; an insertion spells out the key
 * columns itself.
 */
#include "statements/StoredRows.h"

#include "numbers/Amount.h"
#include "numbers/UnreadableStoredAmount.h"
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
    // There is no ORDER BY, so with several rows under one key the database decides which one
    // comes back.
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
    // These must follow the order of keyColumns() after its first entry, the unit, which is added
    // separately below. For a table with a day the order is year, month, day, period, ysorsj.
    QStringList keyValues = {key.year, key.month};
    if (table.hasDay()) keyValues << key.day;
    keyValues << key.period << key.ysorsj;
    columns << Database::quoteIdentifier(keyColumns.first());
    params << StatementData::unitIdValue(table, key.unitId);
    if (table.hasDate()) {
        // keyValues has no unit, hence the shift by one: keyColumns[1] takes keyValues[0], the
        // year. A table without a date skips the loop and is keyed by the unit alone.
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
    // An empty list would leave SET with nothing after it, which is not valid SQL.
    if (values.isEmpty()) return 0;
    const QString quoted = StatementData::quotedDataTable(db, table);
    QStringList sets;
    QVariantList params;
    for (const ColumnValue& v : values) {
        sets << db.checkedColumn(table.dataTable, v.column) + " = ?";
        params << v.value;
    }
    const auto c = StatementData::keyCondition(table, key);
    // The new values come first because their question marks stand in SET, ahead of those in the
    // key condition.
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

namespace {

// An amount column's value that no sum may take, as it is stored, so that the user sees what to mend: a
// whole number as the amount of its ten-thousandths, anything else as its text.
QString unreadableText(const QVariant& stored) {
    if (stored.typeId() != QMetaType::LongLong) return stored.toString();
    const qlonglong units = stored.toLongLong();
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart in
    // qlonglong.
    const qulonglong magnitude = units < 0 ? 0 - qulonglong(units) : qulonglong(units);
    const qulonglong scale = qulonglong(Amount::Scale);
    QString text = QString::number(magnitude / scale);
    if (const qulonglong rest = magnitude % scale; rest != 0) {
        // Padding to four digits keeps the place value. With a scale of 10000, -12345000 gives
        // 1234 and 5000, then "-1234.5" once the zeros are cut; 50 gives "0.005". As rest is not 0
        // here, the trimming stops before it reaches the point.
        text += QStringLiteral(".%1").arg(rest, 4, 10, QChar('0'));
        while (text.endsWith('0'))
            text.chop(1);
    }
    return units < 0 ? QStringLiteral("-") + text : text;
}

} // namespace

QString scratchText(const DataTable& table, const QVariant& stored) {
    if (stored.isNull()) return {};
    // A table that holds no amounts keeps its text untouched, even where it looks like a number.
    if (!table.holdsAmounts()) return stored.toString();
    try {
        const auto amount = Amount::fromDb(stored);
        return amount ? amount->toShortString() : QString();
    } catch (const UnreadableStoredAmount&) {
        // The modify and query windows show it, and a save refuses it as the entry does.
        return unreadableText(stored);
    }
}

} // namespace StoredRows
