#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class Database;

// The item dictionary `fieldsattribute`: one row per data column of every statement kind and user-defined
// table. Its scratch columns field_tmp_value .. field_tmp_value4 are the buffer through which the entry,
// modification and query grids show and take values; every user resets or fills the rows it shows first.
namespace ItemDictionary {

struct Item {
    qint64 fieldId = 0;
    QString column;   // field_name_abbr: the data table's column
    QString caption;  // field_name_cn
    QVariant scratch; // field_tmp_value
};

// The scratch column of query time k (0 = field_tmp_value, 1..4 = field_tmp_value1..4).
QString scratchColumn(int k);

// The dictionary's rows in field_id order (the order every grid lists them). Throws DbError.
QList<Item> items(Database& db, const QString& dictionary);
// Sets field_tmp_value to "0" on every row of the dictionary. Throws DbError.
void resetScratch(Database& db, const QString& dictionary);
// Writes one scratch value into every dictionary row whose field_name_abbr is the column name.
void writeScratch(Database& db, int k, const QString& column, const QString& value);
// A fixed filter on fieldsattribute that selects exactly these rows (by their integer ids), so a grid
// never carries a table name typed by a user in its SQL.
QString rowFilter(const QList<Item>& items);

} // namespace ItemDictionary
