/*
 * Runs the data check of frmCheckData as a user would and judges it by the message it leaves.
 * Tests alter rows in the test database where they need to, then call check(), which builds a new
 * dialog over the same program. What carries over from one call to the next is therefore the
 * database and the growing message list, and the tests read its last entry.
 */
#include "DataDialogDriver.h"

#include "numbers/Amount.h"
#include "statements/frmCheckData.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

using namespace DataDialogDriver;
using Icon = MessageService::Icon;

namespace {

class StatementCheck : public ::testing::Test {
  protected:
    // GoogleTest constructs the fixture anew for each test, so rows changed in one test do not
    // reach the next.
    TestProgram p;

    // An empty table leaves the table box untouched, which is how InputChecks gets asked for it.
    // The return type is void because the ASSERT_ macros need that.
    void check(const QString& table, const QString& year, const QString& month, const QString& day = {}) {
        frmCheckData dialog(p.ctx);
        ASSERT_TRUE(dialog.loaded());
        EXPECT_EQ(dialog.windowTitle(), "Orvanta");
        pick(dialog, "cmbCorp", QStringLiteral("1 演示公司"));
        if (!table.isEmpty()) pickTable(dialog, table);
        setTime(dialog, year, month, day);
        click(dialog, "cmdOk");
        ASSERT_FALSE(p.messages.empty());
        EXPECT_EQ(p.messages.last().title, QStringLiteral("检查数据"));
    }
    // Amounts are stored in ten-thousandths, so -15000 stands for -1.50. The column name is quoted
    // into the SQL because a question mark can bind values but no identifiers.
    void setBs(const QString& column, qint64 units, const QString& year = "2012") {
        p.db.exec("UPDATE 资产负债表 SET " + Database::quoteIdentifier(column) + " = ? WHERE zcfz_year = ?",
                  {units, year});
    }
};

TEST_F(StatementCheck, BalancedBalanceSheetPasses) {
    check(QStringLiteral("资产负债表"), "2012", "12", "31");
    EXPECT_EQ(p.messages.last().text, QStringLiteral("资产负债表数据检查通过！"));
    EXPECT_EQ(p.messages.last().icon, Icon::Information);
}

TEST_F(StatementCheck, EqualAmountsPassExactlyAndATenThousandthFails) {
    setBs(QStringLiteral("资产总计"), 3);
    setBs(QStringLiteral("负债和所有者权益（或股东权益）总计"), 3);
    check(QStringLiteral("资产负债表"), "2012", "12", "31");
    EXPECT_EQ(p.messages.last().text, QStringLiteral("资产负债表数据检查通过！"));

    // The sides are 12,345,678.9012 and 12,345,678.9011, one unit apart. Both print as
    // 12,345,678.90, so the refusal shows that the stored units are compared and not the rounded
    // text.
    setBs(QStringLiteral("资产总计"), 123456789012);
    setBs(QStringLiteral("负债和所有者权益（或股东权益）总计"), 123456789011);
    check(QStringLiteral("资产负债表"), "2012", "12", "31");
    EXPECT_EQ(p.messages.last().icon, Icon::Error);
    EXPECT_EQ(p.messages.last().text,
              QStringLiteral(
                  "资产负债表数据检查未通过！\n资产总计＝12,345,678.90\n负债及股东权益总计＝12,345,678.90"));
}

TEST_F(StatementCheck, UnbalancedBalanceSheetShowsBothSides) {
    // The other total stays as the test database has it, hence -1.50 against 601,255,737.30.
    setBs(QStringLiteral("资产总计"), -15000);
    check(QStringLiteral("资产负债表"), "2012", "12", "31");
    EXPECT_EQ(
        p.messages.last().text,
        QStringLiteral("资产负债表数据检查未通过！\n资产总计＝-1.50\n负债及股东权益总计＝601,255,737.30"));
}

// An amount another program stored that the check cannot take is named where it is stored, as every report
// names it, and the check changes nothing.
TEST_F(StatementCheck, AStoredAmountTheCheckCannotTakeIsNamed) {
    const QString place = QStringLiteral("数据库表“资产负债表”中corp_id=1，zcfz_year=2012，zcfz_month=12，zcfz_date=31，"
                                         "period=年，ysorsj=实际数的行的“资产总计”的金额");
    // The expected message is place followed by says. Amounts out of range share one ending,
    // whether stored as text or as a number one past LargestUnits; text that is no number and NULL
    // have their own.
    const struct {
        const char* name;
        QVariant stored;
        QString says;
    } cases[] = {
        {"the text 1e20", QStringLiteral("1e20"), "超出了系统能够汇总计算的范围（绝对值不能大于10,000,000,000,000.00），请检查并改正该数据！"},
        {"the text 99999999999999999999", QStringLiteral("99999999999999999999"),
         "超出了系统能够汇总计算的范围（绝对值不能大于10,000,000,000,000.00），请检查并改正该数据！"},
        {"a whole number beyond the largest", QVariant(qlonglong(Amount::LargestUnits + 1)),
         "超出了系统能够汇总计算的范围（绝对值不能大于10,000,000,000,000.00），请检查并改正该数据！"},
        {"the text abc", QStringLiteral("abc"), "不是有效的金额数据，请检查并改正该数据！"},
        {"NULL", QVariant(), "为空，请检查并改正该数据！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p.db.exec("UPDATE 资产负债表 SET 资产总计 = ? WHERE zcfz_year = '2012'", {c.stored});
        // quote() renders a value as an SQL literal, so a change of storage type, such as text
        // turned into a number, would show too. The order by rowid pairs the rows before and
        // after.
        const DbRows before = p.db.query("SELECT quote(资产总计) FROM 资产负债表 ORDER BY rowid");
        check(QStringLiteral("资产负债表"), "2012", "12", "31");
        EXPECT_EQ(p.messages.last().icon, Icon::Error);
        EXPECT_EQ(p.messages.last().text, place + c.says);
        const DbRows after = p.db.query("SELECT quote(资产总计) FROM 资产负债表 ORDER BY rowid");
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i].value(0), before[i].value(0));
    }
}

TEST_F(StatementCheck, RepeatedOrMissingBalanceSheetIsRefused) {
    p.db.exec("INSERT INTO 资产负债表 SELECT * FROM 资产负债表 WHERE zcfz_year = '2012'");
    // The copy has the highest rowid, so it alone becomes the budget row. The check still counts
    // both rows, as check() picks no figure kind.
    p.db.exec("UPDATE 资产负债表 SET ysorsj = '预算数' WHERE rowid = (SELECT max(rowid) FROM 资产负债表)");
    check(QStringLiteral("资产负债表"), "2012", "12", "31");
    EXPECT_EQ(p.messages.last().text,
              QStringLiteral("记录中没有找到符合检查条件的唯一资产负债表数据，数据检查失败！"));
    // No row is dated the 30th: zero matches end in the same message as two.
    check(QStringLiteral("资产负债表"), "2012", "12", "30");
    EXPECT_EQ(p.messages.last().text,
              QStringLiteral("记录中没有找到符合检查条件的唯一资产负债表数据，数据检查失败！"));
}

TEST_F(StatementCheck, CashFlowAgainstTheChangeOfMonetaryFunds) {
    check(QStringLiteral("现金流量表"), "2013", "12");
    EXPECT_EQ(p.messages.last().text, QStringLiteral("现金流量表数据检查通过！"));
    EXPECT_EQ(p.messages.last().icon, Icon::Information);

    // These units are 82,932,870.5401. The last 0.0001 is not shown, so both sides print
    // 14,174,498.79 and the check still fails.
    setBs(QStringLiteral("货币资金"), 829328705401, "2013");
    check(QStringLiteral("现金流量表"), "2013", "12");
    EXPECT_EQ(p.messages.last().icon, Icon::Error);
    EXPECT_EQ(p.messages.last().text,
              QStringLiteral("现金流量表数据检查未通过！\n现金流量表现金及现金等价物净增加额＝14,174,498.79\n"
                             "当期资产负债表货币资金－上期资产负债表货币资金＝14,174,498.79"));
}

TEST_F(StatementCheck, CashFlowWarnsWhenABalanceSheetToCompareWithIsMissing) {
    // The 2011 statement needs the balance sheet of 2010. A missing balance sheet is a warning, a
    // missing cash flow statement, as for 2014 below, an error.
    check(QStringLiteral("现金流量表"), "2011", "12");
    EXPECT_EQ(p.messages.last().text,
              QStringLiteral("记录中没有找到符合检查条件的唯一当期的上一年资产负债表关联数据！"));
    EXPECT_EQ(p.messages.last().icon, Icon::Warning);

    // Copies the 2013 sheet under day 30. A cash flow check is given no day, so both December
    // sheets match and neither is unique. The first six columns are written out to replace the
    // day; the others come from the table, each wrapped in double quotes.
    p.db.exec("INSERT INTO 资产负债表 SELECT corp_id, zcfz_year, zcfz_month, '30', period, ysorsj, " +
              QStringList(p.db.columns(QStringLiteral("资产负债表")).mid(6))
                  .replaceInStrings(QRegularExpression("^(.*)$"), "\"\\1\"")
                  .join(',') +
              " FROM 资产负债表 WHERE zcfz_year = '2013'");
    check(QStringLiteral("现金流量表"), "2013", "12");
    EXPECT_EQ(p.messages.last().text,
              QStringLiteral("记录中没有找到符合检查条件的唯一当期资产负债表关联数据！"));
    EXPECT_EQ(p.messages.last().icon, Icon::Warning);

    check(QStringLiteral("现金流量表"), "2014", "12");
    EXPECT_EQ(p.messages.last().text,
              QStringLiteral("记录中没有找到符合检查条件的唯一现金流量表数据，数据检查失败！"));
    EXPECT_EQ(p.messages.last().icon, Icon::Error);
}

TEST_F(StatementCheck, IncomeStatementHasNoUndistributedProfitToCompare) {
    // The single 2012 statement gets past the count and fails in the comparison after it, hence
    // the different message.
    check(QStringLiteral("利润表"), "2012", "12");
    EXPECT_EQ(p.messages.last().text, QStringLiteral("检查利润表数据失败！"));
    EXPECT_EQ(p.messages.last().icon, Icon::Error);
    // The 2013 actual and budget statements share the date: the count refuses them first.
    check(QStringLiteral("利润表"), "2013", "12");
    EXPECT_EQ(p.messages.last().text,
              QStringLiteral("记录中没有找到符合检查条件的唯一利润表数据，数据检查失败！"));
}

TEST_F(StatementCheck, InputChecks) {
    struct Case {
        const char* table;
        const char* year;
        const char* month;
        const char* message;
    };
    // The day is missing in every row but asked for in the last alone, so table, year and month
    // are checked before it.
    const Case cases[] = {{"", "2012", "12", "请选择报表类型！"},
                          {"资产负债表", "", "12", "请输入合法年份！"},
                          {"资产负债表", "99", "12", "请输入合法年份！"},
                          {"资产负债表", "2012", "", "请输入月份！"},
                          {"资产负债表", "2012", "12", "请输入日期！"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        check(QString::fromUtf8(c.table), c.year, c.month);
        EXPECT_EQ(p.messages.last().text, QString::fromUtf8(c.message));
    }
    // check() always picks a unit, so the missing unit needs a dialog of its own.
    frmCheckData dialog(p.ctx);
    pickTable(dialog, QStringLiteral("利润表"));
    EXPECT_FALSE(dialog.findChild<QComboBox*>("cmbDate")->isEnabled());
    click(dialog, "cmdOk");
    EXPECT_EQ(p.messages.last().text, QStringLiteral("请选择单位！"));
}

} // namespace
