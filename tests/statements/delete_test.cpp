/*
 * Deletes statement rows through frmDeleteData and compares the messages and the row counts left
 * in the database. remove() fills a new dialog with the key and presses the button; the question
 * this may raise gets a yes unless the test calls answerNext(false) beforehand. Database and
 * message list outlive the dialog, so a second remove() meets the state the first one left.
 */
#include "DataDialogDriver.h"

#include "statements/frmDeleteData.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

using namespace DataDialogDriver;

namespace {

class Deletion : public ::testing::Test {
  protected:
    TestProgram p;

    // Leaves the messages to the tests, since their sequence differs: question and result,
    // question alone, or a result without a question for the financing table.
    void remove(const QString& table, const QString& year, const QString& month, const QString& day = {},
                const QString& period = QStringLiteral("年")) {
        frmDeleteData dialog(p.ctx);
        ASSERT_TRUE(dialog.loaded());
        pick(dialog, "cmbCorp", QStringLiteral("1 演示公司"));
        pickTable(dialog, table);
        setTime(dialog, year, month, day);
        pick(dialog, "period", period);
        click(dialog, "cmdOk");
    }
    qint64 count(const QString& sql) { return p.db.count(sql); }
};

TEST_F(Deletion, UniqueRowIsDeletedAndTheOtherStatementsStay) {
    remove(QStringLiteral("利润表"), "2011", "12");
    EXPECT_EQ(p.messages.texts(),
              (QStringList{QStringLiteral("是否确定删除？"), QStringLiteral("利润表数据删除成功！")}));
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Information);
    EXPECT_EQ(count("SELECT count(*) FROM 利润表 WHERE corp_id = 1 AND sy_year = '2011'"), 0);
    // One of the unit's four income statements is gone; the two counts below show the other
    // statements of 2011 in place.
    EXPECT_EQ(count("SELECT count(*) FROM 利润表 WHERE corp_id = 1"), 3);
    EXPECT_EQ(count("SELECT count(*) FROM 资产负债表 WHERE corp_id = 1 AND zcfz_year = '2011'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM 现金流量表 WHERE corp_id = 1 AND xjll_year = '2011'"), 1);
}

TEST_F(Deletion, DuplicatedKeyIsRefusedAndBothRowsStay) {
    // An exact copy makes the key match two rows, and the dialog then refuses instead of deleting
    // both or choosing one.
    p.db.exec("INSERT INTO 资产负债表 SELECT * FROM 资产负债表 WHERE corp_id = 1 AND zcfz_year = '2012'");
    remove(QStringLiteral("资产负债表"), "2012", "12", "31");
    EXPECT_EQ(p.messages.last().text,
              QStringLiteral("记录中没有找到符合删除条件的唯一资产负债表数据，删除失败！"));
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Error);
    EXPECT_EQ(count("SELECT count(*) FROM 资产负债表 WHERE corp_id = 1 AND zcfz_year = '2012'"), 2);
}

TEST_F(Deletion, NoAnswerDeletesNothingAndTheDayIsAskedAfterTheQuestion) {
    p.messages.answerNext(false);
    remove(QStringLiteral("资产负债表"), "2013", "12", "31");
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("是否确定删除？")});
    EXPECT_EQ(count("SELECT count(*) FROM 资产负债表 WHERE corp_id = 1"), 3);

    // Emptied so that texts() holds the second run alone, where the question gets its yes and the
    // missing day is found after it.
    p.messages.clear();
    remove(QStringLiteral("资产负债表"), "2013", "12");
    EXPECT_EQ(p.messages.texts(),
              (QStringList{QStringLiteral("是否确定删除？"), QStringLiteral("请输入日期！")}));
}

TEST_F(Deletion, FinancingRowIsDeletedWithoutQuestionOnce) {
    p.db.exec("CREATE TABLE \"融资分析表\" (corp_id TEXT, year TEXT, month TEXT, day TEXT, period TEXT, "
              "ysorsj TEXT, a TEXT)");
    // The row to delete lies in rze, although the dialog names 融资分析表. It is found without a year
    // or month.
    p.db.exec("INSERT INTO rze (corp_id) VALUES (1)");
    remove(QStringLiteral("融资分析表"), "", "");
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("融资分析表数据删除成功！")});
    // The first run took the only row, so this one finds none and is refused.
    remove(QStringLiteral("融资分析表"), "", "");
    EXPECT_EQ(p.messages.last().text,
              QStringLiteral("记录中没有找到符合删除条件的唯一融资分析表数据，删除失败！"));
    EXPECT_EQ(count("SELECT count(*) FROM rze"), 0);
}

TEST_F(Deletion, UserDefinedRowOfTheKeyOnly) {
    const QString table = QStringLiteral("销售收入及销售毛利差异分析");
    const QString quoted = Database::quoteIdentifier(table);
    // Starts from an empty table, so the final count of 1 speaks for the two rows below, which
    // differ in period alone.
    p.db.exec("DELETE FROM " + quoted);
    p.db.exec("INSERT INTO " + quoted +
              " (corp_id, year, month, day, period, ysorsj) VALUES ('1', '2013', '6', '30', '年', '实际数')");
    p.db.exec("INSERT INTO " + quoted +
              " (corp_id, year, month, day, period, ysorsj) VALUES ('1', '2013', '6', '30', '月', '实际数')");
    // A quote typed into a key box is just a value that matches nothing.
    remove(table, "2013", "6", "30", "年'");
    EXPECT_EQ(p.messages.last().text, "记录中没有找到符合删除条件的唯一" + table + "数据，删除失败！");
    remove(table, "2013", "6", "30");
    EXPECT_EQ(p.messages.last().text, table + "数据删除成功！");
    EXPECT_EQ(count("SELECT count(*) FROM " + quoted), 1);
    EXPECT_EQ(p.db.scalar("SELECT period FROM " + quoted).toString(), QStringLiteral("月"));
}

TEST_F(Deletion, ValidationMessages) {
    remove(QStringLiteral("利润表"), "20x1", "12");
    EXPECT_EQ(p.messages.last().text, QStringLiteral("请输入合法年份！"));
    remove(QStringLiteral("利润表"), "2011", "");
    EXPECT_EQ(p.messages.last().text, QStringLiteral("请输入月份！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("删除数据"));
    // Both refusals came before any row was touched: all four income statements remain.
    EXPECT_EQ(count("SELECT count(*) FROM 利润表"), 4);
}

} // namespace
