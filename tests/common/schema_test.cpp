/*
 * Checks a newly created database in three layers: the columns of its tables, the built-in rows,
 * and the figures of the demonstration statements. The table layouts are read back from SQLite and
 * compared with StandardAccounts or with lists written out here. demoRows turns the stored
 * statement rows of company 1 into StatementRow objects, on which the arithmetic tests check
 * subtotals and the links between statements. Amounts stay in exact fixed-point form throughout,
 * so the sums are compared for equality without a tolerance.
 */
#include "numbers/Amount.h"
#include "common/Database.h"
#include "common/StandardAccounts.h"
#include "support/TestProgram.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

// The schema, built-in rows and demonstration statements of a new database, as the program's first start
// makes them.

// Amounts compared as their plain text, so a failure shows the figures.
#define EXPECT_AMOUNT_EQ(a, b) EXPECT_EQ((a).toPlainString().toStdString(), (b).toPlainString().toStdString())

namespace {

// One column as SQLite reports it: its name and its declared type in upper case, so that the type
// checks do not depend on how the schema spells it.
struct ColumnInfo {
    QString name;
    QString type;
};

QList<ColumnInfo> columnInfo(Database& db, const QString& table) {
    QList<ColumnInfo> list;
    for (const QSqlRecord& r : db.query("SELECT name, type FROM pragma_table_info(?) ORDER BY cid", {table}))
        list.append({r.value(0).toString(), r.value(1).toString().toUpper()});
    return list;
}

// One stored statement row: key texts and amounts by column name.
struct StatementRow {
    QString year;
    QString ysorsj;
    QMap<QString, Amount> amounts;
    // value() returns a default Amount for a name that is not in the map, so a misspelled column
    // reads as zero instead of stopping the test.
    Amount operator[](const QString& column) const { return amounts.value(column); }
    // Adds the accounts numbered from to to, both ends included. The number is looked up in the
    // statement definition and its column name then selects the amount. The pointer from
    // account(k) is used without a test, so the range must lie within the statement.
    Amount sum(const StatementDefinition& s, int from, int to) const {
        Amount total;
        for (int k = from; k <= to; ++k)
            total += amounts.value(s.account(k)->column);
        return total;
    }
};

// Loads the rows of company 1 in year order. The descending ysorsj gives a fixed order to the
// budget and actual rows of one year. Callers rely on the year order when they pair statements by
// index.
QList<StatementRow> demoRows(Database& db, StatementKind kind) {
    const StatementDefinition& s = StandardAccounts::statement(kind);
    QList<StatementRow> rows;
    // Table and column names cannot be bound as values, so they are quoted and joined into the
    // text.
    const QString sql = "SELECT * FROM " + Database::quoteIdentifier(s.tableName) +
                        " WHERE corp_id = 1 ORDER BY " + Database::quoteIdentifier(s.yearColumn) +
                        ", ysorsj DESC";
    for (const QSqlRecord& r : db.query(sql)) {
        StatementRow row;
        row.year = r.value(s.yearColumn).toString();
        row.ysorsj = r.value("ysorsj").toString();
        for (const StandardAccount& a : s.accounts) {
            const std::optional<Amount> v = Amount::fromDb(r.value(a.column));
            // ASSERT_TRUE cannot be used in a function that returns a value. A failed conversion
            // is therefore reported here, and a default Amount is stored so that loading can go
            // on.
            EXPECT_TRUE(v.has_value()) << a.column.toStdString();
            row.amounts.insert(a.column, v.value_or(Amount()));
        }
        rows.append(row);
    }
    return rows;
}

// GoogleTest builds a new fixture object for each test, so each one gets its own TestProgram, and
// rows inserted by one test do not reach another through p.
class Schema : public ::testing::Test {
  protected:
    TestProgram p;
    QStringList columns(const QString& table) { return p.db.columns(table); }
};

} // namespace

TEST_F(Schema, StatementTablesAreTheKeyColumnsThenTheStandardAccounts) {
    for (const StatementDefinition& s : StandardAccounts::all()) {
        const QList<ColumnInfo> info = columnInfo(p.db, s.tableName);
        QStringList names;
        for (const ColumnInfo& c : info)
            names << c.name;
        // Lists are compared, so the order counts as well as the names: key columns first, then
        // the accounts in the order of the definition.
        EXPECT_EQ(names, s.allColumns()) << s.code.toStdString();
        // corp_id and the amounts are integers (amounts in ten-thousandths), the other key columns texts.
        for (const ColumnInfo& c : info) {
            // corp_id is a key column too, but it is a number, so it is taken out of the text
            // group.
            const bool text = s.keyColumns.contains(c.name) && c.name != "corp_id";
            EXPECT_TRUE(c.type.startsWith(text ? "TEXT" : "INTEGER"))
                << c.name.toStdString() << " " << c.type.toStdString();
        }
    }
    // The comparison above would follow a change in StandardAccounts; these fixed counts do not,
    // so an account added or dropped there shows up here.
    EXPECT_EQ(columns("资产负债表").size(), 66);
    EXPECT_EQ(columns("利润表").size(), 28);
    EXPECT_EQ(columns("现金流量表").size(), 40);
}

TEST_F(Schema, MasterDataTablesHaveTheirColumnsInOrder) {
    const QMap<QString, QStringList> expected = {
        {"corporation", {"corp_id", "corp_name", "corp_trade"}},
        {"user", {"user_id", "user_name", "user_password"}},
        {"industry", {"industry_id", "industry_name"}},
        {"selfdefindex",
         {"index_name", "index_type", "nume_table_type", "nume_acct", "nume_chn_acct", "deno_table_type",
          "deno_acct", "deno_chn_acct", "isselfdef"}},
        {"memory", {"corp_id", "dbacc", "exacc"}},
        {"fieldsattribute",
         {"field_id", "id_in_table", "field_name_abbr", "field_name_cn", "statement_name", "field_tmp_value",
          "field_tmp_value1", "field_tmp_value2", "field_tmp_value3", "field_tmp_value4"}},
        {"basicindex", {"index_id", "index_name_cn", "index_type", "isabsval", "id_in_type"}},
    };
    // The map visits the tables in key order, which does not matter; the order inside each column
    // list does.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(columns(it.key()), it.value()) << it.key().toStdString();
}

TEST_F(Schema, TradeIndexHasTheIndicatorColumnsInOrderWithTheirKinds) {
    // Position 3 on: the indicator columns; true marks a number column, false a text column holding "无".
    const QList<QPair<QString, bool>> indicators = {
        {"主营业务利润", false},
        {"其它业务利润", false},
        {"营业利润", false},
        {"营业外利润", false},
        {"利润总额", false},
        {"净利润", false},
        {"营业净利率", true},
        {"营业利润率", true},
        {"主营业务利润率", true},
        {"营业毛利率", true},
        {"总资产净利率", true},
        {"无形资产净利率", true},
        {"固定资产净利率", true},
        {"长期股权投资净利率", true},
        {"非流动资产净利率", true},
        {"流动资产净利率", true},
        {"存货净利率", true},
        {"应收账款净利率", true},
        {"短期投资净利率", true},
        {"资产负债率", true},
        {"流动比率", true},
        {"速动比率", true},
        {"现金比率", true},
        {"利息保障系数", true},
        {"总资产周转率", true},
        {"总资产周转天数", true},
        {"无形资产周转率", true},
        {"无形资产周转天数", true},
        {"固定资产周转率", true},
        {"固定资产周转天数", true},
        {"长期股权投资周转率", true},
        {"长期股权投资周转天数", true},
        {"非流动资产周转率", true},
        {"非流动资产周转天数", true},
        {"流动资产周转率", true},
        {"流动资产周转天数", true},
        {"存货周转率", true},
        {"存货周转天数", true},
        {"应收账款周转率", true},
        {"应收账款周转天数", true},
        {"应付账款周转率", true},
        {"应付账款周转天数", true},
        {"现金周转天数", true},
        {"流动资产占总资产比例", true},
        {"非流动资产占总资产比例", true},
        {"货币资金占流动资产比例", true},
        {"应收账款占流动资产比例", true},
        {"存货占流动资产比例", true},
        {"固定资产占总资产比例", true},
        {"长期股权投资占总资产比例", true},
        {"无形资产占总资产比例", true},
        {"产权比例", true},
        {"流动负债占总负债比例", true},
        {"短期银行借款占流动负债比例", true},
        {"应付账款占流动负债比例", true},
        {"应付票据占流动负债比例", true},
        {"预收账款占流动负债比例", true},
        {"应付工资及福利费用占流动负债比例", true},
        {"应交税金占流动负债比例", true},
        {"长期借款占长期负债比例", true},
        {"应付债券占长期负债比例", true},
        {"实收资本占所有者权益比例", true},
        {"资本公积占所有者权益比例", true},
        {"未分配利润占所有者权益比例", true},
        {"营业收入", false},
        {"其他业务利润", false},
        {"营业外收入", false},
        {"投资收益", false},
        {"成本费用", false},
        {"营业成本", false},
        {"营业外支出", false},
        {"营业费用", false},
        {"管理费用", false},
        {"财务费用", false},
        {"净现金流量", false},
        {"经营活动现金净流量", false},
        {"经营活动现金流入", false},
        {"经营活动现金流出", false},
        {"投资活动现金净流量", false},
        {"投资活动现金流入", false},
        {"投资活动现金流出", false},
        {"筹资活动现金净流量", false},
        {"筹资活动现金流入", false},
        {"筹资活动现金流出", false},
        {"总现金流入流出比", true},
        {"经营活动现金流入流出比", true},
        {"投资活动现金流入流出比", true},
        {"筹资活动现金流入流出比", true},
        {"现金流动负债保障系数", true},
        {"现金长期负债保障系数", true},
        {"现金总负债保障系数", true},
        {"现金短期借款保障系数", true},
        {"现金工资福利保障系数", true},
        {"现金应付账款保障系数", true},
        {"现金应付票据保障系数", true},
        {"现金利息保障系数", true},
        {"盈亏平衡点营业收入", false},
        {"经营安全系数", true},
        {"经营杠杆系数", true},
        {"财务杠杆系数", true},
        {"市场规模增长率", true},
        {"总资产规模增长率", true},
        {"资本规模增长率", true},
        {"成本费用规模增长率", true},
    };
    // The list is written out by hand, so its length is checked first: 104 indicators plus trade
    // and isdefault make the 106 columns expected below.
    ASSERT_EQ(indicators.size(), 104);
    const QList<ColumnInfo> info = columnInfo(p.db, "tradeindex");
    ASSERT_EQ(info.size(), 106);
    EXPECT_EQ(info[0].name, "trade");
    EXPECT_EQ(info[1].name, "isdefault");
    // The two leading columns shift the index: indicator 0 is info[2], which the message counts as
    // position 3.
    for (int i = 0; i < indicators.size(); ++i) {
        EXPECT_EQ(info[i + 2].name, indicators[i].first) << "position " << i + 3;
        EXPECT_EQ(info[i + 2].type, indicators[i].second ? "REAL" : "TEXT")
            << indicators[i].first.toStdString();
    }

    // Every built-in industry has its row in force and its default row, found the way the reports ask.
    const QStringList industries = {"采矿冶金业",
                                    "房地产业",
                                    "纺织与服装",
                                    "建筑业",
                                    "交通运输",
                                    "旅游饭店",
                                    "能源及水的生产及供应业",
                                    "农林牧渔业",
                                    "软件电子信息业",
                                    "商业",
                                    "生物制药",
                                    "石油化工",
                                    "食品轻工酿酒",
                                    "文化、体育、娱乐业",
                                    "制造业",
                                    "其它行业"};
    // Sixteen industries with two rows each make 32. Together with the single matches counted in
    // the loop this leaves no room for rows of another industry.
    EXPECT_EQ(p.db.count("SELECT count(*) FROM tradeindex"), 32);
    for (const QString& trade : industries) {
        // SQLite reads false and true as 0 and 1, so isdefault is compared as a number.
        EXPECT_EQ(
            p.db.count("SELECT count(*) FROM tradeindex WHERE trade = ? AND isdefault = false", {trade}), 1);
        EXPECT_EQ(p.db.count("SELECT count(*) FROM tradeindex WHERE trade = ? AND isdefault = true", {trade}),
                  1);
    }
    // As a newly added industry gets them: "无" in the text columns, 0 in the number columns.
    for (const QSqlRecord& r : p.db.query("SELECT * FROM tradeindex")) {
        // The indicator list says for each column which kind of start value to expect, so a column
        // added to the table needs an entry there before its values are checked.
        for (const auto& [name, number] : indicators) {
            if (number)
                EXPECT_EQ(r.value(name).toDouble(), 0.0) << name.toStdString();
            else
                EXPECT_EQ(r.value(name).toString(), "无") << name.toStdString();
        }
    }
}

TEST_F(Schema, BuiltInRowsOfUnitsUsersIndustriesAndIndices) {
    const DbRows corp = p.db.query("SELECT * FROM corporation");
    // Stops the test if the row count is wrong, since corp[0] would otherwise reach into an empty
    // result.
    ASSERT_EQ(corp.size(), 1);
    EXPECT_EQ(corp[0].value("corp_id").toInt(), 1);
    EXPECT_EQ(corp[0].value("corp_name").toString(), "演示公司");
    EXPECT_EQ(corp[0].value("corp_trade").toString(), "制造业");

    const DbRows users = p.db.query("SELECT user_id, user_name FROM \"user\"");
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users[0].value(0).toInt(), 1);
    EXPECT_EQ(users[0].value(1).toString(), "admin");

    const DbRows industries =
        p.db.query("SELECT industry_id, industry_name FROM industry ORDER BY industry_id");
    ASSERT_EQ(industries.size(), 16);
    // The ids must run from 1 without a gap in the order of the names, so index 14 is id 15, 制造业,
    // and index 15 is id 16.
    for (int i = 0; i < industries.size(); ++i)
        EXPECT_EQ(industries[i].value(0).toInt(), i + 1);
    EXPECT_EQ(industries[0].value(1).toString(), "采矿冶金业");
    EXPECT_EQ(industries[14].value(1).toString(), "制造业");
    EXPECT_EQ(industries[15].value(1).toString(), "其它行业");

    // One row per name of the index calculator, ids 1 to 15.
    const QStringList names = {"营业净利率",
                               "总资产净利率",
                               "总资产周转率",
                               "流动资产周转率",
                               "存货周转率",
                               "应收账款周转率",
                               "非流动资产占总资产比例",
                               "存货占流动资产比例",
                               "产权比例",
                               "现金流动负债保障系数",
                               "现金利息保障系数",
                               "权益报酬率",
                               "净收益营运指数",
                               "权益乘数",
                               "负债净利率"};
    // The total equals the number of names and each name is found once, so the table can hold no
    // further row.
    EXPECT_EQ(p.db.count("SELECT count(*) FROM basicindex"), names.size());
    for (const QString& n : names)
        EXPECT_EQ(p.db.count("SELECT count(*) FROM basicindex WHERE index_name_cn = ?", {n}), 1)
            << n.toStdString();
    // Fifteen distinct ids between 1 and 15, in a table of fifteen rows, mean that each id is used
    // exactly once. Counting without DISTINCT would let a repeated id hide a gap.
    EXPECT_EQ(p.db.count("SELECT count(DISTINCT index_id) FROM basicindex WHERE index_id BETWEEN 1 AND 15"),
              15);
    // These tables begin empty: nothing built in fills them.
    EXPECT_EQ(p.db.count("SELECT count(*) FROM selfdefindex"), 0);
    EXPECT_EQ(p.db.count("SELECT count(*) FROM memory"), 0);
    EXPECT_EQ(p.db.count("SELECT count(*) FROM rze"), 0);
}

TEST_F(Schema, ItemDictionaryDescribesEveryStatementAndBuiltInTableInOneNumbering) {
    const DbRows rows = p.db.query(
        "SELECT field_id, id_in_table, field_name_abbr, field_name_cn, statement_name FROM fieldsattribute "
        "ORDER BY field_id");
    // field_id runs 1 to N without gaps, each kind a contiguous block in the order BS, IC, CF, RZ, then the
    // tables.
    QStringList blockOrder;
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].value(0).toInt(), i + 1);
        const QString kind = rows[i].value(4).toString();
        // A kind is added when it differs from the one before it. If a block were split, as in BS,
        // IC, BS, its kind would appear twice and the comparison with the expected order would
        // fail.
        if (blockOrder.isEmpty() || blockOrder.last() != kind) blockOrder << kind;
    }
    const QStringList userTables = StandardAccounts::builtInUniversalTables();
    EXPECT_EQ(blockOrder, QStringList({"BS", "IC", "CF", "RZ"}) + userTables);

    QMap<QString, QList<QPair<QString, QString>>> byKind;
    for (const QSqlRecord& r : rows) {
        const QString kind = r.value(4).toString();
        // id_in_table starts again at 1 for each kind. The size is read before the row is
        // appended: for the first row of a kind the list is empty, so 1 is expected, for the
        // second row 2.
        EXPECT_EQ(r.value(1).toInt(), byKind[kind].size() + 1) << r.value(2).toString().toStdString();
        byKind[kind].append({r.value(2).toString(), r.value(3).toString()});
    }
    for (const StatementDefinition& s : StandardAccounts::all()) {
        QList<QPair<QString, QString>> expected;
        for (const StandardAccount& a : s.accounts)
            expected.append({a.column, a.caption});
        // The dictionary must give the same column and caption pairs as the statement definition,
        // in the same order; a rename in one place alone fails here.
        EXPECT_EQ(byKind.value(s.code), expected) << s.code.toStdString();
        // The rest of the loop concerns the financing table rze, whose key is corp_id alone,
        // without the year and period columns.
        if (s.kind != StatementKind::Financing) continue;
        EXPECT_EQ(columns("rze"), QStringList({"corp_id"}) + s.accountColumns());
    }

    // A built-in user-defined table: six text key columns, then its items as its dictionary names them.
    for (const QString& table : userTables) {
        QStringList items;
        for (const auto& [abbr, cn] : byKind.value(table)) {
            // In these tables the column name and the displayed name are the same text, so
            // renaming an item means changing both.
            EXPECT_EQ(abbr, cn);
            items << abbr;
        }
        EXPECT_GE(items.size(), 4) << table.toStdString();
        const QList<ColumnInfo> info = columnInfo(p.db, table);
        QStringList names;
        for (const ColumnInfo& c : info) {
            names << c.name;
            // All columns are text here, the items included, unlike the statement tables, whose
            // amounts are integers.
            EXPECT_EQ(c.type, "TEXT") << c.name.toStdString();
        }
        EXPECT_EQ(names, StandardAccounts::universalTableKeyColumns() + items) << table.toStdString();
    }
}

TEST_F(Schema, DemonstrationStatementsHaveOneRowPerExpectedKey) {
    // The where text is joined to the condition on company 1, so it holds only the remaining key
    // columns of that table.
    struct Case {
        QString table;
        QString where;
        qint64 rows;
    };
    const QList<Case> cases = {
        {"资产负债表", "zcfz_month = '12' AND zcfz_date = '31' AND period = '年' AND ysorsj = '实际数'", 3},
        {"利润表", "sy_month = '12' AND period = '年' AND ysorsj = '实际数'", 3},
        {"利润表", "sy_year = '2013' AND sy_month = '12' AND period = '年' AND ysorsj = '预算数'", 1},
        {"现金流量表", "xjll_month = '12' AND period = '年' AND ysorsj = '实际数'", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p.db.count("SELECT count(*) FROM " + Database::quoteIdentifier(c.table) +
                             " WHERE corp_id = 1 AND " + c.where),
                  c.rows)
            << c.table.toStdString() << " " << c.where.toStdString();
    }
    // These totals have no condition. They equal the sums of the cases above, for instance 3
    // actual rows plus 1 budget row for 利润表, so no row lies outside the expected keys.
    EXPECT_EQ(p.db.count("SELECT count(*) FROM 资产负债表"), 3);
    EXPECT_EQ(p.db.count("SELECT count(*) FROM 利润表"), 4);
    EXPECT_EQ(p.db.count("SELECT count(*) FROM 现金流量表"), 3);
    for (const QString year : {"2011", "2012", "2013"}) {
        // Three rows in total could still be two for one year and none for another; counting by
        // year rules that out.
        EXPECT_EQ(p.db.count("SELECT count(*) FROM 资产负债表 WHERE corp_id = 1 AND zcfz_year = ?", {year}),
                  1);
        EXPECT_EQ(p.db.count("SELECT count(*) FROM 现金流量表 WHERE corp_id = 1 AND xjll_year = ?", {year}),
                  1);
    }
    // Amounts are stored as whole ten-thousandths.
    EXPECT_EQ(p.db.count("SELECT count(*) FROM 利润表 WHERE typeof(\"基本每股收益\") <> 'integer'"), 0);
    // typeof looks at each stored value rather than at the declared column type, so an amount
    // written as a real number or a text would be counted.
    EXPECT_EQ(p.db.count("SELECT count(*) FROM 资产负债表 WHERE typeof(\"货币资金\") <> 'integer'"), 0);
}

TEST_F(Schema, StatementRowKeyIsNotUniqueSoTheDataCheckCanSeeDuplicates) {
    // Copies the actual row of 2012 into its own table. A unique key would make this statement
    // throw, and the data check would then have no duplicates to find.
    p.db.exec("INSERT INTO 利润表 SELECT * FROM 利润表 WHERE sy_year = '2012' AND ysorsj = '实际数'");
    EXPECT_EQ(
        p.db.count("SELECT count(*) FROM 利润表 WHERE corp_id = 1 AND sy_year = '2012' AND sy_month = '12' "
                   "AND period = '年' AND ysorsj = '实际数'"),
        2);
}

TEST_F(Schema, DemonstrationBalanceSheetsAddUp) {
    const StatementDefinition& bs = StandardAccounts::statement(StatementKind::BalanceSheet);
    const QList<StatementRow> rows = demoRows(p.db, StatementKind::BalanceSheet);
    ASSERT_EQ(rows.size(), 3);
    for (const StatementRow& r : rows) {
        SCOPED_TRACE(r.year.toStdString());
        // The bounds are account numbers, both included, so 1 to 11 adds eleven lines. Adding or
        // moving an account in the definition shifts the numbers, and the bounds here must follow.
        EXPECT_AMOUNT_EQ(r["流动资产合计"], r.sum(bs, 1, 11));
        EXPECT_AMOUNT_EQ(r["非流动资产合计"], r.sum(bs, 13, 29));
        EXPECT_AMOUNT_EQ(r["资产总计"], r["流动资产合计"] + r["非流动资产合计"]);
        EXPECT_AMOUNT_EQ(r["流动负债合计"], r.sum(bs, 32, 43));
        EXPECT_AMOUNT_EQ(r["非流动负债合计"], r.sum(bs, 45, 51));
        EXPECT_AMOUNT_EQ(r["负债合计"], r["流动负债合计"] + r["非流动负债合计"]);
        // Treasury stock is entered as a positive amount and reduces equity, so this total cannot
        // be taken with sum().
        EXPECT_AMOUNT_EQ(r["所有者权益（或股东权益）合计"], r["实收资本（或股本）"] + r["资本公积"] -
                                                                r["减：库存股"] + r["盈余公积"] +
                                                                r["未分配利润"]);
        EXPECT_AMOUNT_EQ(r["负债和所有者权益（或股东权益）总计"],
                         r["负债合计"] + r["所有者权益（或股东权益）合计"]);
        // The two totals were built from different lines; their equality is what makes the sheet
        // balance.
        EXPECT_AMOUNT_EQ(r["资产总计"], r["负债和所有者权益（或股东权益）总计"]);
        // A mid-sized manufacturer: total assets between 3e8 and 8e8 yuan.
        EXPECT_GT(r["资产总计"], Amount::fromUnits(300'000'000LL * Amount::Scale));
        // Amounts count ten-thousandths, so 8e8 yuan are 8e12 units. That exceeds 32 bits, hence
        // the LL suffix.
        EXPECT_LT(r["资产总计"], Amount::fromUnits(800'000'000LL * Amount::Scale));
    }
}

TEST_F(Schema, DemonstrationIncomeStatementsAddUp) {
    const QList<StatementRow> rows = demoRows(p.db, StatementKind::Income);
    // Three actual years and the budget of 2013. As 2013 occurs twice, the trace text below
    // includes ysorsj to tell the rows apart.
    ASSERT_EQ(rows.size(), 4);
    for (const StatementRow& r : rows) {
        SCOPED_TRACE((r.year + r.ysorsj).toStdString());
        // Costs, expenses and the impairment loss are stored as positive amounts and subtracted,
        // while fair value gains and investment income are added.
        EXPECT_AMOUNT_EQ(r["二、营业利润"], r["一、营业收入"] - r["减：营业成本"] - r["营业税金及附加"] -
                                                r["销售费用"] - r["管理费用"] - r["财务费用"] -
                                                r["资产减值损失"] + r["加：公允价值变动收益"] +
                                                r["投资收益"]);
        EXPECT_AMOUNT_EQ(r["三、利润总额"], r["二、营业利润"] + r["加：营业外收入"] - r["减：营业外支出"]);
        EXPECT_AMOUNT_EQ(r["四、净利润"], r["三、利润总额"] - r["减：所得税费用"]);
        // This line is a part of 投资收益 that is shown separately. It is not added to the operating
        // profit again and can merely be compared with the line that contains it.
        EXPECT_LE(r["其中：对联营企业和合营企业的投资收益"], r["投资收益"]);
        EXPECT_LE(r["其中：非流动资产处置损失"], r["减：营业外支出"]);
        EXPECT_GT(r["一、营业收入"], r["减：营业成本"]);
    }
}

TEST_F(Schema, DemonstrationCashFlowsAddUpAndMatchTheChangeOfCash) {
    const StatementDefinition& cf = StandardAccounts::statement(StatementKind::CashFlow);
    const QList<StatementRow> flows = demoRows(p.db, StatementKind::CashFlow);
    const QList<StatementRow> sheets = demoRows(p.db, StatementKind::BalanceSheet);
    ASSERT_EQ(flows.size(), 3);
    ASSERT_EQ(sheets.size(), 3);
    for (int i = 0; i < flows.size(); ++i) {
        const StatementRow& r = flows[i];
        SCOPED_TRACE(r.year.toStdString());
        // Flows and balance sheets are paired by index, which works because both lists are sorted
        // by year and have one row per year. A differing year stops the test before figures of two
        // years are compared.
        ASSERT_EQ(sheets[i].year, r.year);
        // The bounds pass over the subtotal lines: inflows are accounts 1 to 3 and outflows 5 to
        // 8, so no subtotal is added to itself.
        EXPECT_AMOUNT_EQ(r["经营活动现金流入小计"], r.sum(cf, 1, 3));
        EXPECT_AMOUNT_EQ(r["经营活动现金流出小计"], r.sum(cf, 5, 8));
        EXPECT_AMOUNT_EQ(r["经营活动产生的现金流量净额"],
                         r["经营活动现金流入小计"] - r["经营活动现金流出小计"]);
        EXPECT_AMOUNT_EQ(r["投资活动现金流入小计"], r.sum(cf, 11, 15));
        EXPECT_AMOUNT_EQ(r["投资活动现金流出小计"], r.sum(cf, 17, 20));
        EXPECT_AMOUNT_EQ(r["投资活动产生的现金流量净额"],
                         r["投资活动现金流入小计"] - r["投资活动现金流出小计"]);
        EXPECT_AMOUNT_EQ(r["筹资活动现金流入小计"], r.sum(cf, 23, 25));
        EXPECT_AMOUNT_EQ(r["筹资活动现金流出小计"], r.sum(cf, 27, 29));
        EXPECT_AMOUNT_EQ(r["筹资活动产生的现金流量净额"],
                         r["筹资活动现金流入小计"] - r["筹资活动现金流出小计"]);
        // The change of cash is the three net flows plus the exchange rate effect, which belongs
        // to none of the three activities.
        EXPECT_AMOUNT_EQ(r["现金及现金等价物净增加额"],
                         r["经营活动产生的现金流量净额"] + r["投资活动产生的现金流量净额"] +
                             r["筹资活动产生的现金流量净额"] + r["汇率变动对现金及现金等价物的影响"]);
        EXPECT_AMOUNT_EQ(r["期末现金及现金等价物余额"],
                         r["加：期初现金及现金等价物余额"] + r["现金及现金等价物净增加额"]);
        // Closing cash must equal the cash line of the same year's balance sheet, so a change to
        // one demonstration statement needs a matching change in the other.
        EXPECT_AMOUNT_EQ(r["期末现金及现金等价物余额"], sheets[i]["货币资金"]);
        // The first year has no earlier balance sheet to compare with. From the second on, opening
        // cash must be the cash of the year before: 2012 opens with what 2011 closed with.
        if (i > 0) {
            EXPECT_AMOUNT_EQ(r["加：期初现金及现金等价物余额"], sheets[i - 1]["货币资金"]);
            EXPECT_AMOUNT_EQ(r["现金及现金等价物净增加额"],
                             sheets[i]["货币资金"] - sheets[i - 1]["货币资金"]);
        }
    }
}

// The indicators divide by these lines and the text rules compare them year on year: each must hold a value
// in every demonstration row, and the actual figures must change from year to year.
TEST_F(Schema, DemonstrationFiguresFeedTheIndicators) {
    const QMap<StatementKind, QStringList> used = {
        {StatementKind::BalanceSheet,
         {"货币资金",       "交易性金融资产",     "应收票据",
          "应收账款",       "预付款项",           "其他应收款",
          "存货",           "流动资产合计",       "长期股权投资",
          "固定资产",       "在建工程",           "无形资产",
          "非流动资产合计", "资产总计",           "短期借款",
          "应付票据",       "应付账款",           "预收款项",
          "应付职工薪酬",   "应交税费",           "流动负债合计",
          "长期借款",       "应付债券",           "非流动负债合计",
          "负债合计",       "实收资本（或股本）", "资本公积",
          "盈余公积",       "未分配利润",         "所有者权益（或股东权益）合计"}},
        {StatementKind::Income,
         {"一、营业收入", "减：营业成本", "营业税金及附加", "销售费用", "管理费用", "财务费用",
          "资产减值损失", "投资收益", "二、营业利润", "加：营业外收入", "减：营业外支出", "三、利润总额",
          "减：所得税费用", "四、净利润", "基本每股收益", "gjia", "gjian", "bjia", "bjian"}},
        {StatementKind::CashFlow,
         {"销售商品、提供劳务收到的现金", "经营活动现金流入小计", "经营活动现金流出小计",
          "经营活动产生的现金流量净额", "投资活动现金流入小计", "投资活动现金流出小计",
          "投资活动产生的现金流量净额", "筹资活动现金流入小计", "筹资活动现金流出小计",
          "筹资活动产生的现金流量净额", "现金及现金等价物净增加额", "分配股利、利润或偿付利息支付的现金"}},
    };
    // Paid-in capital and capital reserve may stay the same from year to year, so they are exempt
    // from the check for change, though not from the check for zero.
    const QStringList steady = {"实收资本（或股本）", "资本公积"};
    for (auto it = used.begin(); it != used.end(); ++it) {
        const QList<StatementRow> rows = demoRows(p.db, it.key());
        for (const QString& column : it.value()) {
            // A set keeps distinct values: three different years give a size of 3, while two equal
            // years give 2 and fail.
            QSet<qint64> actualValues;
            for (const StatementRow& r : rows) {
                EXPECT_FALSE(r[column].isZero()) << column.toStdString() << " " << r.year.toStdString();
                // The budget row must not be zero either, but it stays out of the set. Otherwise
                // two equal actual years and a different budget figure could still add up to three
                // values.
                if (r.ysorsj == "实际数") actualValues.insert(r[column].units());
            }
            if (!steady.contains(column)) {
                EXPECT_EQ(actualValues.size(), 3) << column.toStdString();
            }
        }
    }
}
