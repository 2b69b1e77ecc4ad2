#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The fixed statements of the database and their standard accounts, in column order. The import, the
// account matching, the statement model, manual entry and the self-defined indices all read this one list,
// so a column name or caption is spelled in exactly one place.

enum class StatementKind { BalanceSheet, Income, CashFlow, Financing };

struct StandardAccount {
    QString column;  // the amount column in the statement's table
    QString caption; // the line caption a workbook's column A carries and the user reads
};

struct StatementDefinition {
    StatementKind kind;
    QString code;        // "BS", "IC", "CF", "RZ": `statement_name` of its item dictionary rows
    QString tableName;   // the database table
    QString displayName; // what the data dialogs call it
    // Key columns in table order: corp_id, year, month, (day,) period, ysorsj; only corp_id for RZ.
    QStringList keyColumns;
    QString yearColumn;  // empty for RZ
    QString monthColumn; // empty for RZ
    QString dayColumn;   // the balance sheet's only; empty otherwise
    QList<StandardAccount> accounts;

    int accountCount() const { return static_cast<int>(accounts.size()); }
    // Account numbers run from 1, as the item lists and the matching dialog show them.
    const StandardAccount* account(int number) const;
    // The account number of a caption or column name, 0 when the statement has none such.
    int numberOfCaption(QStringView caption) const;
    int numberOfColumn(QStringView column) const;
    QStringList accountColumns() const;
    QStringList accountCaptions() const;
    // Every column of the table in order: the key columns, then the amounts.
    QStringList allColumns() const { return keyColumns + accountColumns(); }
    // Where an amount is stored, enough to find it in any tool: the table, the row by its key columns as
    // stored (keyValues in keyColumns order) and the account (from 0): "数据库表“利润表”中corp_id=1，…的行的
    // “一、营业收入”".
    QString storedPlace(const QStringList& keyValues, int account) const;
};

namespace StandardAccounts {

// The four statements in the order BS, IC, CF, RZ.
const QList<StatementDefinition>& all();
const StatementDefinition& statement(StatementKind kind);
const StatementDefinition* byCode(QStringView code);
const StatementDefinition* byTableName(QStringView tableName);
QStringList keyColumns(StatementKind kind);

// The key columns that every user-defined table starts with, in order; all of them text.
QStringList universalTableKeyColumns();
// The two user-defined tables that ship with the database and can never be dropped.
QStringList builtInUniversalTables();

} // namespace StandardAccounts
