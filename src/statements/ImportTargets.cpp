/*
 * Describes the import's targets: the dialog controls that belong to them, the statement
 * definition behind them, and whether their rows carry a day. The lookups depend on the
 * ImportTarget value alone; only the test for a user-defined table asks the database, comparing a
 * table's leading columns with the universal key.
 */
#include "statements/ImportTargets.h"

#include "common/Database.h"
#include "common/StandardAccounts.h"

QString importColumnLetter(int index) {
    return QString(QChar('B' + index));
}

namespace {

ImportTargetControls statementControls(const QString& letter, const QString& list, bool withDay) {
    ImportTargetControls c;
    c.sheetList = list;
    for (int i = 0; i < ImportColumnCount; ++i) {
        const QString col = importColumnLetter(i);
        // For letter S and index 1 the column is C, which gives chkSC, txtSCYear and cmbSCMonth.
        c.checks[i] = "chk" + letter + col;
        c.years[i] = "txt" + letter + col + "Year";
        c.months[i] = "cmb" + letter + col + "Month";
        if (withDay) c.days[i] = "cmb" + letter + col + "Date";
    }
    return c;
}

ImportTargetControls userTableControls() {
    // Column B carries the highest numbers, as the dialog has always named them.
    ImportTargetControls c;
    c.sheetList = "List1";
    for (int i = 0; i < ImportColumnCount; ++i) {
        // The numbers run downwards: index 0 (column B) gives Check5, Text5, Combo10 and Combo9,
        // index 4 (column F) gives Check1, Text1, Combo2 and Combo1.
        c.checks[i] = QString("Check%1").arg(5 - i);
        c.years[i] = QString("Text%1").arg(5 - i);
        c.months[i] = QString("Combo%1").arg(10 - 2 * i);
        c.days[i] = QString("Combo%1").arg(9 - 2 * i);
    }
    return c;
}

} // namespace

const ImportTargetControls& importTargetControls(ImportTarget target) {
    // Built once, on the first call. The entries must stand in the order of the ImportTarget
    // values, because the value is the index.
    static const std::array<ImportTargetControls, ImportTargetCount> controls = {
        statementControls("Z", "lstZTableName", true), statementControls("S", "lstSTableName", false),
        statementControls("X", "lstXTableName", false), userTableControls()};
    return controls[static_cast<int>(target)];
}

const StatementDefinition* importStatement(ImportTarget target) {
    switch (target) {
    case ImportTarget::BalanceSheet:
        return &StandardAccounts::statement(StatementKind::BalanceSheet);
    case ImportTarget::Income:
        return &StandardAccounts::statement(StatementKind::Income);
    case ImportTarget::CashFlow:
        return &StandardAccounts::statement(StatementKind::CashFlow);
    case ImportTarget::UserTable:
        break;
    }
    return nullptr;
}

bool importTargetHasDay(ImportTarget target) {
    return target == ImportTarget::BalanceSheet || target == ImportTarget::UserTable;
}

bool isUserDefinedTable(Database& db, const QString& table) {
    const QStringList columns = db.columns(table);
    // The strict comparison demands at least one item after the six keys, and the keys must match
    // in order as well as in name.
    return columns.size() > UserTableKeyColumnCount &&
           columns.mid(0, UserTableKeyColumnCount) == StandardAccounts::universalTableKeyColumns();
}
