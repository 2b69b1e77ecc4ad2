#pragma once

#include "numbers/Amount.h"
#include "common/Database.h"
#include "common/StandardAccounts.h"
#include "office/Document.h"
#include "office/Table.h"
#include "support/TestProgram.h"

#include <QHash>
#include <QSqlRecord>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

// Copies every statement row of the demonstration unit to the unit `id`, each amount column scaled by a
// factor of its own, so that the second unit's ratios differ from the first one's, and all by `scale`.
inline void copyDemoStatementsTo(Database& db, const QString& id, double scale = 1.0) {
    for (StatementKind kind : {StatementKind::BalanceSheet, StatementKind::Income, StatementKind::CashFlow}) {
        const StatementDefinition& def = StandardAccounts::statement(kind);
        const QStringList columns = def.allColumns();
        QStringList quoted, marks;
        for (const QString& c : columns) {
            quoted << Database::quoteIdentifier(c);
            marks << QStringLiteral("?");
        }
        const DbRows rows = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE corp_id = 1")
                                         .arg(quoted.join(','), Database::quoteIdentifier(def.tableName)));
        for (const QSqlRecord& r : rows) {
            QVariantList values;
            for (int i = 0; i < columns.size(); ++i) {
                const QVariant v = r.value(i);
                if (columns[i] == QLatin1String("corp_id"))
                    values << id.toInt();
                else if (i < def.keyColumns.size() || v.isNull())
                    values << v;
                else
                    values << QVariant::fromValue<qlonglong>(
                        qRound64(double(v.toLongLong()) * (0.7 + 0.05 * (i % 9)) * scale));
            }
            db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(Database::quoteIdentifier(def.tableName), quoted.join(','), marks.join(',')),
                    values);
        }
    }
}

// Statements of test units for the indicator reports: every amount column not named holds 0.
struct ReportFixture {
    using Items = std::initializer_list<std::pair<const char16_t*, double>>;

    explicit ReportFixture(TestProgram& p) : p(p) {}
    TestProgram& p;

    void unit(const QString& id, const QString& name, const QString& trade) {
        p.db.exec("INSERT INTO corporation (corp_id, corp_name, corp_trade) VALUES (?, ?, ?)",
                  {id.toInt(), name, trade});
    }

    // Inserts a statement of the unit for a year's December in the period kind of the state.
    void statement(StatementKind kind, const QString& corpId, const QString& year, Items items = {}) {
        const StatementDefinition& def = StandardAccounts::statement(kind);
        QStringList columns, marks;
        QVariantList values;
        for (const QString& column : def.keyColumns) {
            columns << Database::quoteIdentifier(column);
            marks << "?";
            if (column == "corp_id")
                values << corpId.toInt();
            else if (column == def.yearColumn)
                values << year;
            else if (column == def.monthColumn)
                values << "12";
            else if (column == def.dayColumn)
                values << "31";
            else if (column == "period")
                values << p.state.PeriodType;
            else
                values << "实际数";
        }
        for (const auto& [column, value] : items) {
            columns << Database::quoteIdentifier(QString::fromUtf16(column));
            marks << "?";
            const std::optional<Amount> amount = Amount::fromDouble(value);
            values << (amount ? amount->toDb() : QVariant()); // NaN stores Null
        }
        p.db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(Database::quoteIdentifier(def.tableName), columns.join(','), marks.join(',')),
                  values);
    }

    // Balance sheet and income statement (and cash flow when asked) of every year given.
    void periods(const QString& corpId, const QStringList& years, bool cashFlow = true) {
        for (const QString& y : years) {
            statement(StatementKind::BalanceSheet, corpId, y);
            statement(StatementKind::Income, corpId, y);
            if (cashFlow) statement(StatementKind::CashFlow, corpId, y);
        }
    }

    // Analysis periods: the given years' Decembers, newest first.
    void analyse(const QStringList& years) {
        p.state.PeriodCount = QString::number(years.size());
        for (int i = 0; i < years.size(); ++i) {
            AnalysisPeriod& a = p.state.PeriodTable[i];
            a.ZcfzYear = a.SXYear = years[i];
            a.ZcfzMonth = a.SXMonth = "12";
            a.ZcfzDate = "31";
            a.Ysorsj = "实际数";
        }
    }

    void group(const QList<GroupCorp>& units) {
        p.state.GroupCorpCount = int(units.size());
        for (int i = 0; i < units.size(); ++i)
            p.state.GroupCorps[i] = units[i];
    }

    // The test group of the reports' golden files: the demonstration unit and a second unit "2 第二公司" of
    // another industry whose statements are scaled copies of the demonstration unit's.
    void testGroup() {
        unit("2", QStringLiteral("第二公司"), QStringLiteral("建筑业"));
        copyDemoStatementsTo(p.db, QStringLiteral("2"));
        group({{"1", QStringLiteral("演示公司"), QStringLiteral("制造业"), {}},
               {"2", QStringLiteral("第二公司"), QStringLiteral("建筑业"), {}}});
    }

    // The test group as the golden files show it: compared with the industry standards, with the
    // self-defined index "货币资金比" (cash over total assets) under each topic given.
    void goldenTestGroup(const QStringList& selfDefTopics) {
        testGroup();
        p.state.RefTradeIndex = true;
        for (const QString& topic : selfDefTopics)
            selfDef(QStringLiteral("货币资金比"), topic, QStringLiteral("资产负债表"),
                    QStringLiteral("货币资金"), QStringLiteral("资产负债表"), QStringLiteral("资产总计"));
    }

    void selfDef(const QString& name, const QString& topic, const QString& numeTable, const QString& numeAcct,
                 const QString& denoTable, const QString& denoAcct) {
        p.db.exec(
            "INSERT INTO selfdefindex (index_name, index_type, nume_table_type, nume_acct, deno_table_type, "
            "deno_acct, isselfdef) VALUES (?, ?, ?, ?, ?, ?, 1)",
            {name, topic, numeTable, numeAcct, denoTable, denoAcct});
    }

    void standard(const QString& trade, const QString& column, const QVariant& value) {
        p.db.exec(QStringLiteral("UPDATE tradeindex SET %1 = ? WHERE trade = ? AND isdefault = 0")
                      .arg(Database::quoteIdentifier(column)),
                  {value, trade});
    }
};

// The cells of a table, row by row, each a list of cell texts.
inline QList<QStringList> tableCells(const Table& t) {
    QList<QStringList> rows;
    for (int r = 1; r <= t.rowCount(); ++r) {
        QStringList row;
        for (int c = 1; c <= t.columnCount(); ++c)
            row << t.text(r, c);
        rows << row;
    }
    return rows;
}

// The rows of the document's only table; none when it holds no table or more than one.
inline QList<QStringList> tableRows(const Document& d) {
    const QList<const Table*> tables = d.tables();
    if (tables.size() != 1) return {};
    return tableCells(*tables.first());
}

// A test with the demonstration unit logged in and the statements fixture at hand; Base is ::testing::Test or
// a ::testing::TestWithParam.
template <class Base = ::testing::Test> class DemoReportTest : public Base {
  protected:
    void SetUp() override { p.loginDemo(); }
    TestProgram p;
    ReportFixture f{p};
};
