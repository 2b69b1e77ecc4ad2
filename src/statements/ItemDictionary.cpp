/*
 * Reads and fills the rows of fieldsattribute that the grids show. Items are listed per
 * dictionary, their scratch columns reset or written, and the listed ids turned into a filter for
 * the same rows.
 */
#include "statements/ItemDictionary.h"

#include "common/Database.h"

#include <QSqlRecord>
#include <QStringList>

namespace ItemDictionary {

QString scratchColumn(int k) {
    return k == 0 ? QStringLiteral("field_tmp_value") : QStringLiteral("field_tmp_value%1").arg(k);
}

QList<Item> items(Database& db, const QString& dictionary) {
    QList<Item> list;
    const DbRows rows = db.query("SELECT field_id, field_name_abbr, field_name_cn, field_tmp_value "
                                 "FROM fieldsattribute WHERE statement_name = ? ORDER BY field_id",
                                 {dictionary});
    for (const QSqlRecord& r : rows)
        list.append({r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString(), r.value(3)});
    return list;
}

void resetScratch(Database& db, const QString& dictionary) {
    db.exec("UPDATE fieldsattribute SET field_tmp_value = '0' WHERE statement_name = ?", {dictionary});
}

void writeScratch(Database& db, int k, const QString& column, const QString& value) {
    // The scratch column's name goes into the SQL text, so k must stay within 0 to 4. The
    // condition names no dictionary: rows of other dictionaries with the same column name are
    // written too.
    db.exec("UPDATE fieldsattribute SET " + scratchColumn(k) + " = ? WHERE field_name_abbr = ?",
            {value, column});
}

QString rowFilter(const QList<Item>& items) {
    // A condition of 0 is false, so an empty list selects no row.
    if (items.isEmpty()) return QStringLiteral("0");
    QStringList ids;
    for (const Item& item : items)
        ids << QString::number(item.fieldId);
    return "field_id IN (" + ids.join(',') + ")";
}

} // namespace ItemDictionary
