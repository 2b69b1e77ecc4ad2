#pragma once

#include "common/MessageService.h"
#include "statements/DataTables.h"
#include "statements/ItemDictionary.h"
#include "statements/StoredRows.h"

#include <QList>
#include <QString>
#include <optional>

class Database;

// What the entry and modification grids save: the scratch values of the kind's dictionary rows, every one
// checked before anything is written, then written in one transaction.
namespace GridValues {

// A value the save refuses, with the message it shows (title "录入数据").
struct Refusal {
    MessageService::Icon icon;
    QString text;
    int itemIndex = -1; // the dictionary row (0-based, grid order) holding the value
};

inline const QString ValueTitle = QStringLiteral("录入数据");

// Checks every value: an empty value is refused, and in the statements and rze a text that is not a plain
// number or an amount beyond Amount::largest(). On success the values are ready to store (amounts as
// Amount::toDb()).
std::optional<Refusal> check(const StatementData::DataTable& table, const QList<ItemDictionary::Item>& items,
                             QList<StoredRows::ColumnValue>* values);

enum class SaveStatus { Saved, Refused, KeyTaken };
struct SaveResult {
    SaveStatus status = SaveStatus::Saved;
    Refusal refusal; // when Refused
};

// Manual entry: inserts the new row with every value in one transaction (and, for rze, its derived
// figures). KeyTaken when a row with the key exists by now. Database failures throw DbError.
SaveResult saveEntry(Database& db, const StatementData::DataTable& table, const StatementData::RowKey& key);
// Modification: writes every value into every row with the key in one transaction; derived rze figures
// keep what the grid shows. Database failures throw DbError.
SaveResult saveModification(Database& db, const StatementData::DataTable& table,
                            const StatementData::RowKey& key);

// Fills field_tmp_value of the kind's dictionary rows from a stored row (one transaction).
void fillFromRow(Database& db, const StatementData::DataTable& table, const QSqlRecord& row);

} // namespace GridValues
