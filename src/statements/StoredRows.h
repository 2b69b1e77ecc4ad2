#pragma once

#include "statements/DataTables.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <optional>

class Database;

// Reading and writing the stored rows of a data table by key. Values are always bound; the table must be
// a statement, rze or an existing user-defined table, and every column is checked against the table.
namespace StoredRows {

struct ColumnValue {
    QString column;
    QVariant value; // as stored: Amount::toDb() in the statements and rze, text in a user-defined table
};

qint64 count(Database& db, const StatementData::DataTable& table, const StatementData::RowKey& key);
// The first row with the key as the database returns it; nullopt when there is none.
std::optional<QSqlRecord> firstRow(Database& db, const StatementData::DataTable& table,
                                   const StatementData::RowKey& key);
// A new row with the key and the values (other columns take their defaults).
void insert(Database& db, const StatementData::DataTable& table, const StatementData::RowKey& key,
            const QList<ColumnValue>& values);
// Sets the values in every row with the key; returns the number of rows changed.
int update(Database& db, const StatementData::DataTable& table, const StatementData::RowKey& key,
           const QList<ColumnValue>& values);
int remove(Database& db, const StatementData::DataTable& table, const StatementData::RowKey& key);

// The field of a stored row named exactly as the column, -1 when there is none. Item names of a
// user-defined table may differ only in blanks or in a letter's case outside ASCII, which a trimmed or
// case-blind lookup (QSqlRecord::indexOf) would take for another item's column.
int fieldIndex(const QSqlRecord& row, const QString& column);

// A stored value as the grids' scratch text: an amount as its plain number ("1234.5"), a text as it is,
// Null as the empty text. An amount no sum may take (another program's) is shown as stored, to be mended.
QString scratchText(const StatementData::DataTable& table, const QVariant& stored);

} // namespace StoredRows
