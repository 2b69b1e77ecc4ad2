#pragma once

#include <QString>
#include <QStringList>
#include <array>

class Database;
struct StatementDefinition;

// The four things one import can fill, in the order they are checked and written.
enum class ImportTarget { BalanceSheet = 0, Income = 1, CashFlow = 2, UserTable = 3 };
inline constexpr int ImportTargetCount = 4;
// Workbook columns B to F; column A holds the account names.
inline constexpr int ImportColumnCount = 5;
inline constexpr std::array<ImportTarget, ImportTargetCount> AllImportTargets = {
    ImportTarget::BalanceSheet, ImportTarget::Income, ImportTarget::CashFlow, ImportTarget::UserTable};

// The entry ahead of the worksheet names that means "no sheet".
inline const QString NoSheetEntry = QStringLiteral("不选");

// "B" for column index 0 up to "F" for 4.
QString importColumnLetter(int index);
// The worksheet column (2 for B) of a column index.
inline int importSheetColumn(int index) {
    return index + 2;
}

// Object names of the import dialog's controls of one target.
struct ImportTargetControls {
    QString sheetList;
    std::array<QString, ImportColumnCount> checks, years, months, days; // days empty without a day
};
const ImportTargetControls& importTargetControls(ImportTarget target);

// The statement definition of a statement target; nullptr for the user-defined table.
const StatementDefinition* importStatement(ImportTarget target);
// Whether the target's rows carry a day (balance sheet and user-defined table).
bool importTargetHasDay(ImportTarget target);

// The first six columns of a user-defined table are its key; the rest are its items.
inline constexpr int UserTableKeyColumnCount = 6;

// A user-defined table is known by its layout: the text key columns corp_id, year, month, day, period,
// ysorsj first, then at least one item. No system table is laid out so.
bool isUserDefinedTable(Database& db, const QString& table);
