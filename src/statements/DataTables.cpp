/*
 * Turns a table choice into a DataTable and a row key into a WHERE clause. dataTableOf decides the
 * kind once, and the functions after it follow that kind when they choose key columns, bind the
 * unit id and quote the table name.
 */
#include "statements/DataTables.h"

#include "common/Database.h"

namespace StatementData {

QStringList fixedTableTexts() {
    return {QStringLiteral("资产负债表"), QStringLiteral("利润表"), QStringLiteral("现金流量表")};
}

DataTable dataTableOf(const QString& text) {
    DataTable t;
    t.text = text;
    const auto fixed = [&](StatementKind kind, DataKind dataKind) {
        t.kind = dataKind;
        t.statement = &StandardAccounts::statement(kind);
        t.dataTable = t.statement->tableName;
        t.dictionary = t.statement->code;
    };
    if (text == QStringLiteral("资产负债表")) {
        fixed(StatementKind::BalanceSheet, DataKind::BalanceSheet);
    } else if (text == QStringLiteral("利润表")) {
        fixed(StatementKind::Income, DataKind::Income);
    } else if (text == QStringLiteral("现金流量表")) {
        fixed(StatementKind::CashFlow, DataKind::CashFlow);
    } else if (text == FinancingTableText) {
        fixed(StatementKind::Financing, DataKind::Financing);
    } else {
        // Any text that is not exactly one of the four names lands here, and statement stays null,
        // which makes keyColumns use the general key. The table name is kept as given, while the
        // dictionary name is trimmed.
        t.kind = DataKind::UserTable;
        t.dataTable = text;
        t.dictionary = text.trimmed();
    }
    return t;
}

QStringList DataTable::keyColumns() const {
    return statement ? statement->keyColumns : StandardAccounts::universalTableKeyColumns();
}

QVariant unitIdValue(const DataTable& table, const QString& unitId) {
    if (table.holdsAmounts()) {
        bool ok = false;
        const qlonglong id = unitId.toLongLong(&ok);
        if (ok) return id;
    }
    // Also reached by a statement whose unit id is not a number; the text is then bound as it is.
    return unitId;
}

SqlCondition keyCondition(const DataTable& table, const RowKey& key) {
    const QStringList columns = table.keyColumns();
    SqlCondition c;
    c.sql = " WHERE " + Database::quoteIdentifier(columns.first()) + " = ?";
    c.params << unitIdValue(table, key.unitId);
    if (!table.hasDate()) return c;
    // Columns after corp_id: year, month, (day,) period, ysorsj.
    QStringList values = {key.year, key.month};
    // The values must follow the order of the key columns. A balance sheet has the day in third
    // place; an income statement has none, so its period moves up there.
    if (table.hasDay()) values << key.day;
    values << key.period << key.ysorsj;
    // Column 0 is the unit id bound above, so column i takes value i - 1. The second limit stops
    // the loop when there are more columns than values.
    for (int i = 1; i < columns.size() && i - 1 < values.size(); ++i) {
        c.sql += " AND " + Database::quoteIdentifier(columns[i]) + " = ?";
        c.params << values[i - 1];
    }
    return c;
}

QString quotedDataTable(Database& db, const DataTable& table) {
    return table.holdsAmounts() ? Database::quoteIdentifier(table.dataTable)
                                : db.checkedTable(table.dataTable);
}

QString unitIdOfEntry(const QString& entry) {
    const int blank = entry.indexOf(' ');
    return blank < 0 ? entry : entry.left(blank);
}

// Only the first blank separates: "12 North Plant" gives the id "12" and the name "North Plant".
// Without a blank the whole entry is the id and the name is empty.
QString unitNameOfEntry(const QString& entry) {
    const int blank = entry.indexOf(' ');
    return blank < 0 ? QString() : entry.mid(blank + 1);
}

} // namespace StatementData
