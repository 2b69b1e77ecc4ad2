/*
 * Pins the catalogue of standard statements to literal codes, table names, key columns, sizes and
 * account positions, so a renumbered or renamed entry fails here. A definition can be reached by
 * kind, code or table name, and the first test requires all three routes to give the same object.
 * Inside a definition, accounts are looked up both ways, from number to account and from caption
 * or column back to number. A miss gives nullptr for an object and 0 for a number, which cannot be
 * confused with an account because numbering starts at 1.
 */
#include "common/StandardAccounts.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(StandardAccounts, StatementsHaveTheirCodesTablesKeysAndSizes) {
    struct Case {
        StatementKind kind;
        const char* code;
        QString table;
        // Differs from the table name only for Financing, which is stored as rze but shown as
        // 融资分析表.
        QString shown;
        QStringList keys;
        int accounts;
    };
    const QList<Case> cases = {
        {StatementKind::BalanceSheet,
         "BS",
         "资产负债表",
         "资产负债表",
         {"corp_id", "zcfz_year", "zcfz_month", "zcfz_date", "period", "ysorsj"},
         60},
        {StatementKind::Income,
         "IC",
         "利润表",
         "利润表",
         {"corp_id", "sy_year", "sy_month", "period", "ysorsj"},
         23},
        {StatementKind::CashFlow,
         "CF",
         "现金流量表",
         "现金流量表",
         {"corp_id", "xjll_year", "xjll_month", "period", "ysorsj"},
         35},
        {StatementKind::Financing, "RZ", "rze", "融资分析表", {"corp_id"}, 11},
    };
    // A statement added to the catalogue fails here until it gets a row above.
    ASSERT_EQ(StandardAccounts::all().size(), cases.size());
    for (const Case& c : cases) {
        const StatementDefinition& s = StandardAccounts::statement(c.kind);
        EXPECT_EQ(s.code, QString::fromLatin1(c.code));
        EXPECT_EQ(s.tableName, c.table);
        EXPECT_EQ(s.displayName, c.shown);
        EXPECT_EQ(s.keyColumns, c.keys) << c.code;
        EXPECT_EQ(StandardAccounts::keyColumns(c.kind), c.keys);
        EXPECT_EQ(s.accountCount(), c.accounts) << c.code;
        // Key columns come on top of the accounts: 6 + 60 = 66 for the balance sheet, 1 + 11 = 12
        // for financing.
        EXPECT_EQ(s.allColumns().size(), c.keys.size() + c.accounts);
        // Compares addresses, so a lookup handing out an equal copy would fail.
        EXPECT_EQ(StandardAccounts::byCode(QString::fromLatin1(c.code)), &s);
        EXPECT_EQ(StandardAccounts::byTableName(c.table), &s);
    }
    // Codes are matched with their letter case, and a display name is no substitute for the table
    // name.
    EXPECT_EQ(StandardAccounts::byCode(u"bs"), nullptr);
    EXPECT_EQ(StandardAccounts::byTableName(u"融资分析表"), nullptr);
}

TEST(StandardAccounts, AccountsAreFoundByNumberCaptionAndColumn) {
    struct Case {
        StatementKind kind;
        int number;
        QString column;
        QString caption;
    };
    const QList<Case> cases = {
        {StatementKind::BalanceSheet, 1, "货币资金", "货币资金"},
        {StatementKind::BalanceSheet, 31, "资产总计", "资产总计"},
        {StatementKind::BalanceSheet, 60, "负债和所有者权益（或股东权益）总计",
         "负债和所有者权益（或股东权益）总计"},
        {StatementKind::Income, 1, "一、营业收入", "一、营业收入"},
        {StatementKind::Income, 17, "四、净利润", "四、净利润"},
        {StatementKind::Income, 20, "gjia", "固定成本加项"},
        {StatementKind::Income, 21, "gjian", "固定成本减项"},
        {StatementKind::Income, 22, "bjia", "变动成本加项"},
        {StatementKind::Income, 23, "bjian", "变动成本减项"},
        {StatementKind::CashFlow, 10, "经营活动产生的现金流量净额", "经营活动产生的现金流量净额"},
        {StatementKind::CashFlow, 35, "期末现金及现金等价物余额", "期末现金及现金等价物余额"},
        {StatementKind::Financing, 9, "xjdyhbz", "现金多余或（不足）"},
        {StatementKind::Financing, 10, "rze", "融资额"},
    };
    for (const Case& c : cases) {
        const StatementDefinition& s = StandardAccounts::statement(c.kind);
        const StandardAccount* a = s.account(c.number);
        ASSERT_NE(a, nullptr) << c.caption.toStdString();
        EXPECT_EQ(a->column, c.column);
        EXPECT_EQ(a->caption, c.caption);
        EXPECT_EQ(s.numberOfCaption(c.caption), c.number);
        EXPECT_EQ(s.numberOfColumn(c.column), c.number);
    }
    const StatementDefinition& ic = StandardAccounts::statement(StatementKind::Income);
    // Income has accounts 1 to 23, so 0 and 24 are the nearest numbers outside.
    EXPECT_EQ(ic.account(0), nullptr);
    EXPECT_EQ(ic.account(24), nullptr);
    // Captions and columns are separate name spaces: account 20 has column gjia and caption
    // 固定成本加项, and neither is found through the other's lookup. A leading blank also spoils a
    // match.
    EXPECT_EQ(ic.numberOfCaption(u"gjia"), 0);
    EXPECT_EQ(ic.numberOfColumn(u"固定成本加项"), 0);
    EXPECT_EQ(ic.numberOfCaption(u" 四、净利润"), 0);
}

// A caption names one account of one statement, so matching by caption can never pick the wrong statement;
// the column names of a table are unique as a table needs them.
TEST(StandardAccounts, CaptionsAreUniqueAcrossStatementsAndColumnsWithinATable) {
    QSet<QString> captions;
    int total = 0;
    for (const StatementDefinition& s : StandardAccounts::all()) {
        total += s.accountCount();
        for (const QString& c : s.accountCaptions())
            captions.insert(c);
        const QStringList columns = s.allColumns();
        // The key columns take part, so an account column named corp_id would fail too.
        EXPECT_EQ(QSet<QString>(columns.begin(), columns.end()).size(), columns.size())
            << s.code.toStdString();
    }
    // The set drops repeats, so one shared caption leaves it short of the 60 + 23 + 35 + 11 = 129
    // accounts.
    EXPECT_EQ(captions.size(), total);
}

TEST(StandardAccounts, UniversalTablesKeysAndBuiltInNames) {
    // List comparison includes the order, not just the names.
    EXPECT_EQ(StandardAccounts::universalTableKeyColumns(),
              QStringList({"corp_id", "year", "month", "day", "period", "ysorsj"}));
    EXPECT_EQ(StandardAccounts::builtInUniversalTables(),
              QStringList({"产品主要原材料成本差异分析", "销售收入及销售毛利差异分析"}));
}
