#pragma once

#include "MemoryWorkbook.h"
#include "XlsxMaker.h"
#include "numbers/Amount.h"
#include "common/Database.h"
#include "common/StandardAccounts.h"
#include "statements/ImportPlan.h"

#include <QStringList>
#include <functional>

// Workbooks and import conditions shared by the import tests.
namespace ImportTest {

inline QStringList captions(StatementKind kind) {
    return StandardAccounts::statement(kind).accountCaptions();
}

// The unit the tests import into: a two-digit id, so that ids are never taken for one digit.
inline const QString UnitEntry = QStringLiteral("12 十二公司");
inline void addUnit(Database& db) {
    db.exec("INSERT INTO corporation (corp_id, corp_name, corp_trade) VALUES (12, '十二公司', '制造业')");
}

// Rows of a statement sheet: its captions in order from row 1, the balance sheet with two blank rows
// after account 31, and per period p (1 for column B) the amount fixtureAmount(k, p).
struct SheetRow {
    int row;
    int account; // 1-based
};
inline QList<SheetRow> layout(StatementKind kind) {
    QList<SheetRow> rows;
    int row = 1;
    for (int k = 1; k <= captions(kind).size(); ++k) {
        rows.append({row++, k});
        if (kind == StatementKind::BalanceSheet && k == 31) row += 2;
    }
    return rows;
}

inline void fillStatement(MemoryWorkbook& wb, int sheet, StatementKind kind, int periods) {
    for (const SheetRow& r : layout(kind)) {
        wb.text(sheet, r.row, 1, captions(kind)[r.account - 1]);
        for (int p = 1; p <= periods; ++p)
            wb.number(sheet, r.row, 1 + p, fixtureAmount(r.account, p));
    }
}

// The three statements, each on a sheet named like its table, for three periods.
inline MemoryWorkbook statementsWorkbook() {
    MemoryWorkbook wb;
    for (StatementKind kind : {StatementKind::BalanceSheet, StatementKind::Income, StatementKind::CashFlow})
        fillStatement(wb, wb.addSheet(StandardAccounts::statement(kind).tableName), kind, 3);
    return wb;
}

// The same as an .xlsx file; amount, when given, gives the number of a statement's account (1-based) in
// period p (1 for column B) instead of fixtureAmount.
using FixtureAmount = std::function<double(StatementKind kind, int account, int p)>;
inline void writeStatementsXlsx(const QString& path, const FixtureAmount& amount = {}) {
    XlsxMaker maker;
    for (StatementKind kind : {StatementKind::BalanceSheet, StatementKind::Income, StatementKind::CashFlow}) {
        const QString sheet = StandardAccounts::statement(kind).tableName;
        for (const SheetRow& r : layout(kind)) {
            maker.set(sheet, r.row, 1, captions(kind)[r.account - 1]);
            for (int p = 1; p <= 3; ++p)
                maker.set(sheet, r.row, 1 + p, amount ? amount(kind, r.account, p) : fixtureAmount(r.account, p));
        }
    }
    maker.save(path);
}

// Conditions with the test unit chosen, "年" and "实际数", and nothing else.
inline ImportConditions baseConditions() {
    ImportConditions c;
    c.unitCount = 2;
    c.unit = UnitEntry;
    c.periodKind = QStringLiteral("年");
    c.figureKind = QStringLiteral("实际数");
    return c;
}

// Chooses a sheet for a target and ticks columns B, C, D ... dated year, month, day.
struct Dated {
    QString year, month, day;
};
inline void choose(ImportConditions& c, ImportTarget t, const QString& sheet, const QList<Dated>& columns) {
    ImportTargetInput& in = c.targets[static_cast<int>(t)];
    in.sheet = sheet;
    for (int i = 0; i < columns.size(); ++i)
        in.columns[i] = {true, columns[i].year, columns[i].month, columns[i].day};
}

// Balance sheet, income and cash-flow statements for the years 2005 to 2007, columns B to D.
inline ImportConditions threeStatements() {
    ImportConditions c = baseConditions();
    choose(c, ImportTarget::BalanceSheet, QStringLiteral("资产负债表"),
           {{"2005", "12", "31"}, {"2006", "12", "31"}, {"2007", "12", "31"}});
    choose(c, ImportTarget::Income, QStringLiteral("利润表"),
           {{"2005", "12", ""}, {"2006", "12", ""}, {"2007", "12", ""}});
    choose(c, ImportTarget::CashFlow, QStringLiteral("现金流量表"),
           {{"2005", "12", ""}, {"2006", "12", ""}, {"2007", "12", ""}});
    return c;
}

// The stored amount of an account column of the unit's row of a statement, or nullopt without one row.
inline std::optional<Amount> stored(Database& db, StatementKind kind, int account, const QString& year,
                                    const QString& unitId = "12") {
    const StatementDefinition& def = StandardAccounts::statement(kind);
    const DbRows rows = db.query("SELECT " + Database::quoteIdentifier(def.account(account)->column) +
                                     " FROM " + Database::quoteIdentifier(def.tableName) +
                                     " WHERE corp_id = ? AND " + def.yearColumn + " = ?",
                                 {unitId.toLongLong(), year});
    if (rows.size() != 1) return std::nullopt;
    return Amount::fromDb(rows.first().value(0));
}

inline qint64 rowsOfUnit(Database& db, const QString& table, const QVariant& unitId = 12) {
    return db.count("SELECT count(*) FROM " + Database::quoteIdentifier(table) + " WHERE corp_id = ?",
                    {unitId});
}

} // namespace ImportTest
