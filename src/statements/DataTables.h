#pragma once

#include "common/StandardAccounts.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

class Database;

// The table choices of the data dialogs (entry, modification, deletion, queries) and what each one means:
// which database table holds its rows, which item dictionary lists its items and how a row is keyed.
namespace StatementData {

// The three statements the table lists start with.
QStringList fixedTableTexts();
// The choice that works on the financing table `rze` (offered only when a user-defined table bears it).
inline const QString FinancingTableText = QStringLiteral("融资分析表");

enum class DataKind { BalanceSheet, Income, CashFlow, Financing, UserTable };

struct DataTable {
    DataKind kind = DataKind::UserTable;
    QString text;                                   // the table choice as the user picked it
    QString dataTable;                              // the table holding the rows
    QString dictionary;                             // `statement_name` of its rows in fieldsattribute
    const StatementDefinition* statement = nullptr; // null for a user-defined table

    // Statement kinds hold amounts (INTEGER ten-thousandths); user-defined tables hold texts.
    bool holdsAmounts() const { return kind != DataKind::UserTable; }
    bool isFinancing() const { return kind == DataKind::Financing; }
    // Keyed by year and month (and day); the financing table is keyed by the unit alone.
    bool hasDate() const { return kind != DataKind::Financing; }
    bool hasDay() const { return kind == DataKind::BalanceSheet || kind == DataKind::UserTable; }
    // Key columns in table order (corp_id first).
    QStringList keyColumns() const;
};

DataTable dataTableOf(const QString& text);

// The key of one stored row as the dialogs take it from their boxes (texts used as they stand).
struct RowKey {
    QString unitId;
    QString year;
    QString month;
    QString day;
    QString period;
    QString ysorsj;
};

// A WHERE clause with its bound values.
struct SqlCondition {
    QString sql; // " WHERE ..."
    QVariantList params;
};

// The condition selecting the rows of a key: unit id (a number in the statements and rze, a text in a
// user-defined table), then year, month, day, period kind and figure kind where the table has them.
SqlCondition keyCondition(const DataTable& table, const RowKey& key);
// The unit id as bound to a column of the table (integer in the statements and rze).
QVariant unitIdValue(const DataTable& table, const QString& unitId);
// The quoted name of the data table; a user-defined table must exist (throws DbError).
QString quotedDataTable(Database& db, const DataTable& table);

// Unit entries "<corp_id> <corp_name>": the id is the text before the first blank, the name after it.
QString unitIdOfEntry(const QString& entry);
QString unitNameOfEntry(const QString& entry);

} // namespace StatementData
