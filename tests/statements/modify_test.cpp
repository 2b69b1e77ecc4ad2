/*
 * Drives the modify dialog from the key to the grid's save and reads the database back to see what
 * was stored. The fixture's modify() enters a key and clicks cmdOk; the dialog then passes its
 * grid window to the showGrid callback, in which the test's own lambda types, clicks and checks.
 * An answer has to be queued with answerNext before the click that raises the question. Since
 * checks inside the lambda count for nothing if no grid opens, gridShown records whether it ran.
 * Database and message log are both reached through the fixture's p.
 */
#include "DataDialogDriver.h"

#include "numbers/Amount.h"
#include "statements/DataGridWindow.h"
#include "statements/frmModifyData.h"
#include "support/TestProgram.h"

#include <QSqlRecord>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace DataDialogDriver;

namespace {

// Selects by unit and year alone, so first() stands for the edited row as long as 2011 has one
// row. The test of a duplicated key works on 2012.
const QString BsOf2011 = "SELECT * FROM 资产负债表 WHERE corp_id = 1 AND zcfz_year = '2011'";

// GoogleTest builds a new fixture object for each test, so p is shared by the runs within a test
// but not between tests.
class Modification : public ::testing::Test {
  protected:
    TestProgram p;
    // Set by the callback in modify() and cleared before each click on cmdOk, so that a second run
    // in the same test does not pass on the first one's grid.
    bool gridShown = false;

    // Empty year, month or day stand for fields left blank. A failing ASSERT in here or in drive
    // leaves just that function; the test itself goes on after the call.
    void modify(const QString& table, const QString& year, const QString& month, const QString& day,
                const std::function<void(DataGridWindow&)>& drive) {
        frmModifyData dialog(p.ctx);
        ASSERT_TRUE(dialog.loaded());
        pick(dialog, "cmbCorp", QStringLiteral("1 演示公司"));
        pickTable(dialog, table);
        setTime(dialog, year, month, day);
        gridShown = false;
        // Takes the place of showing the window: the grid is driven directly, and a test that
        // needs it visible calls show() itself. The captures by reference hold because the dialog
        // that keeps the callback ends with modify().
        dialog.showGrid = [&](DataGridWindow& grid) {
            gridShown = true;
            drive(grid);
        };
        click(dialog, "cmdOk");
    }

    // Flattens a row into its values in column order, so that one comparison of two lists covers
    // the whole row and a change in an unexpected column shows too.
    static QList<QVariant> values(const QSqlRecord& r) {
        QList<QVariant> list;
        for (int i = 0; i < r.count(); ++i)
            list << r.value(i);
        return list;
    }
};

TEST_F(Modification, GridShowsTheStoredRowAndTheSaveWritesEveryValue) {
    const QSqlRecord before = p.db.query(BsOf2011).first();
    modify(QStringLiteral("资产负债表"), "2011", "12", "31", [&](DataGridWindow& grid) {
        EXPECT_EQ(grid.rowCount(), 60);
        const int cash = gridRowOf(grid.model(), QStringLiteral("货币资金"));
        // Compared as amounts, since the cell's text and the stored value need not be written
        // alike. The grouped form 54,744,496.71 is tested apart, through shownText.
        EXPECT_EQ(Amount::parse(cellText(grid.model(), cash)),
                  Amount::fromDb(before.value(QStringLiteral("货币资金"))));
        EXPECT_EQ(grid.shownText(cash, "field_tmp_value"), QStringLiteral("54,744,496.71"));
        ASSERT_TRUE(typeCell(grid, cash, "123.45"));
        p.messages.answerNext(true);
        click(grid, "cmdSave");
        // As this is the last message, the save reported nothing after the question.
        EXPECT_EQ(p.messages.last().text, QStringLiteral("是否确定当前数据修改？"));
    });
    ASSERT_TRUE(gridShown);
    const QSqlRecord after = p.db.query(BsOf2011).first();
    EXPECT_EQ(Amount::fromDb(after.value(QStringLiteral("货币资金"))), Amount::parse("123.45"));
    // The total was not edited and has to stay as stored, although the cash item it would include
    // is now 123.45: the save does not work totals out again.
    EXPECT_EQ(after.value(QStringLiteral("资产总计")), before.value(QStringLiteral("资产总计")));
}

TEST_F(Modification, BadValueLeavesTheRowUnchanged) {
    const QList<QVariant> before = values(p.db.query(BsOf2011).first());
    modify(QStringLiteral("资产负债表"), "2011", "12", "31", [&](DataGridWindow& grid) {
        ASSERT_TRUE(typeCell(grid, 0, "1"));
        // The bad value sits between two good edits, in the first and the last of the 60 rows, so
        // a save that wrote values before meeting the bad one would show in the comparison at the
        // end.
        ASSERT_TRUE(typeCell(grid, 30, "12-3"));
        ASSERT_TRUE(typeCell(grid, 59, "7"));
        p.messages.answerNext(true);
        click(grid, "cmdSave");
        EXPECT_EQ(p.messages.last().text, QStringLiteral("录入的数据不是有效的金额表示格式，不能录入"));
        // The refusal also moves the current row to the offending cell, away from row 59 typed
        // last.
        EXPECT_EQ(grid.currentRow(), 30);
        p.messages.answerNext(true);
        click(grid, "cmdQuit"); // the edits are not saved: asked, and given up
        EXPECT_EQ(p.messages.last().text, QStringLiteral("是否放弃所做的修改？"));
    });
    EXPECT_EQ(values(p.db.query(BsOf2011).first()), before);
}

// An amount another program stored that no sum may take is shown as it is stored, so that the user can
// mend it here; saving it unchanged is refused as any entry of it would be.
TEST_F(Modification, AStoredAmountNoSumMayTakeIsShownAsStoredToBeMended) {
    // Whole numbers are stored in units of a ten-thousandth: 15 units above the largest amount
    // show as .0015 after 10000000000000, and INT64_MIN shows as -922337203685477.5808. That least
    // number is refused as no valid amount, not as out of range.
    const struct {
        const char* name;
        QVariant stored;
        QString shown;
        QString refusal; // of saving it unchanged
    } cases[] = {
        {"a whole number beyond the largest", QVariant(qlonglong(Amount::LargestUnits + 15)), "10000000000000.0015",
         "录入的金额超出了系统能够汇总计算的范围（绝对值不能大于10,000,000,000,000.00），不能录入"},
        {"the least whole number", QVariant(qlonglong(INT64_MIN)), "-922337203685477.5808",
         "录入的数据不是有效的金额表示格式，不能录入"},
        {"the text abc", QStringLiteral("abc"), "abc", "录入的数据不是有效的金额表示格式，不能录入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p.db.exec("UPDATE 资产负债表 SET 资产总计 = ? WHERE corp_id = 1 AND zcfz_year = '2011'", {c.stored});
        // Read after the UPDATE, so the comparison below is with this case's odd value. The next
        // case overwrites it, which is why nothing is restored.
        const QList<QVariant> before = values(p.db.query(BsOf2011).first());
        modify(QStringLiteral("资产负债表"), "2011", "12", "31", [&](DataGridWindow& grid) {
            const int total = gridRowOf(grid.model(), QStringLiteral("资产总计"));
            EXPECT_EQ(cellText(grid.model(), total), c.shown);
            p.messages.answerNext(true);
            click(grid, "cmdSave");
            EXPECT_EQ(p.messages.last().text, c.refusal);
            // Nothing was typed, so this quit needs no answer queued for it.
            click(grid, "cmdQuit");
        });
        // Prints the messages on failure, as they tell why the dialog opened no grid.
        ASSERT_TRUE(gridShown) << p.messages.texts().join('|').toStdString();
        EXPECT_EQ(values(p.db.query(BsOf2011).first()), before);
    }
}

TEST_F(Modification, AnsweringNoWritesNothing) {
    const QList<QVariant> before = values(p.db.query(BsOf2011).first());
    modify(QStringLiteral("资产负债表"), "2011", "12", "31", [&](DataGridWindow& grid) {
        ASSERT_TRUE(typeCell(grid, 0, "1"));
        p.messages.answerNext(false);
        click(grid, "cmdSave");
        // The edit is valid, so the answer no is what stops this save.
        EXPECT_FALSE(grid.saved());
    });
    EXPECT_EQ(values(p.db.query(BsOf2011).first()), before);
}

TEST_F(Modification, LeavingWithEditsAsksBeforeGivingThemUp) {
    // Each way of leaving without a save, with the question's answer.
    struct Way {
        const char* what;
        std::function<void(DataGridWindow&)> leave;
    };
    const Way ways[] = {
        {"退出", [](DataGridWindow& grid) { click(grid, "cmdQuit"); }},
        {"Esc", [](DataGridWindow& grid) { QTest::keyClick(&grid, Qt::Key_Escape); }},
        {"the close box", [](DataGridWindow& grid) { grid.close(); }},
    };
    // Kept to put the row back after each of the six runs, three ways of leaving with two answers
    // each.
    const QVariant stored = p.db.query(BsOf2011).first().value(QStringLiteral("货币资金"));
    for (const Way& way : ways) {
        for (const bool giveUp : {false, true}) {
            SCOPED_TRACE(std::string(way.what) + (giveUp ? " yes" : " no"));
            modify(QStringLiteral("资产负债表"), "2011", "12", "31", [&](DataGridWindow& grid) {
                // The grid must really be visible, or the isVisible check after leaving would
                // prove nothing.
                grid.show();
                const int cash = gridRowOf(grid.model(), QStringLiteral("货币资金"));
                ASSERT_TRUE(typeCell(grid, cash, "123.45"));
                // Drops what was logged so far, so that the list compared below holds just what
                // leaving raised.
                p.messages.clear();
                p.messages.answerNext(giveUp);
                way.leave(grid);
                ASSERT_EQ(p.messages.texts(), QStringList{"是否放弃所做的修改？"});
                EXPECT_EQ(p.messages.last().title, QStringLiteral("修改数据"));
                EXPECT_FALSE(p.messages.last().defaultYes);
                EXPECT_EQ(grid.isVisible(), !giveUp);
                // Leaves the lambda only; the stored value is still checked below.
                if (giveUp) return;
                // No keeps the window with the edit, which a save then writes.
                EXPECT_EQ(cellText(grid.model(), cash), QStringLiteral("123.45"));
                p.messages.answerNext(true);
                click(grid, "cmdSave");
                EXPECT_TRUE(grid.saved());
            });
            const QVariant now = p.db.query(BsOf2011).first().value(QStringLiteral("货币资金"));
            // Giving up must leave the old amount, while after a no the later save has written
            // 123.45.
            EXPECT_EQ(Amount::fromDb(now), giveUp ? Amount::fromDb(stored) : Amount::parse("123.45"));
            // The no run comes first and stores 123.45; without this reset the yes run that
            // follows would find that value where it expects the old one.
            p.db.exec("UPDATE 资产负债表 SET 货币资金 = ? WHERE corp_id = 1 AND zcfz_year = '2011'",
                      {stored});
        }
    }
}

TEST_F(Modification, LeavingWithoutAnEditAsksNothing) {
    for (const bool viaEscape : {false, true}) {
        modify(QStringLiteral("资产负债表"), "2011", "12", "31", [&](DataGridWindow& grid) {
            grid.show();
            // Moving the current row must not count as an edit, or quitting would ask.
            grid.setCurrentRow(3); // moving about changes nothing
            p.messages.clear();
            if (viaEscape)
                QTest::keyClick(&grid, Qt::Key_Escape);
            else
                click(grid, "cmdQuit");
            EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();
            EXPECT_FALSE(grid.isVisible());
        });
        ASSERT_TRUE(gridShown);
    }
}

TEST_F(Modification, KeyChecks) {
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        const char* message;
    };
    // The first four keys fail the checks in the order year, month, day; with month and day both
    // empty the month is named. The last key is complete and fails later, as no row has that date.
    const Case cases[] = {{"", "12", "31", "请输入年份！"},
                          {"211", "12", "31", "请输入合法年份！"},
                          {"2011", "", "", "请输入月份！"},
                          {"2011", "12", "", "请输入日期！"},
                          {"2011", "11", "30", "没有找到符合检索条件的数据记录！"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        modify(QStringLiteral("资产负债表"), c.year, c.month, c.day, [](DataGridWindow&) {});
        EXPECT_FALSE(gridShown);
        EXPECT_EQ(p.messages.last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(p.messages.last().title, QStringLiteral("修改数据"));
    }
}

TEST_F(Modification, DuplicatedKeyIsAcceptedAndEveryRowWithItGetsTheValues) {
    // Copies the 2012 row, so that two rows share one key. The save has to reach both, since
    // nothing in the key tells them apart.
    p.db.exec("INSERT INTO 资产负债表 SELECT * FROM 资产负债表 WHERE corp_id = 1 AND zcfz_year = '2012'");
    modify(QStringLiteral("资产负债表"), "2012", "12", "31", [&](DataGridWindow& grid) {
        ASSERT_TRUE(typeCell(grid, 0, "-8"));
        p.messages.answerNext(true);
        click(grid, "cmdSave");
    });
    const DbRows rows =
        p.db.query("SELECT 货币资金 FROM 资产负债表 WHERE corp_id = 1 AND zcfz_year = '2012'");
    // Without the count, the loop would also pass on a single row or on none.
    ASSERT_EQ(rows.size(), 2);
    for (const QSqlRecord& r : rows)
        EXPECT_EQ(Amount::fromDb(r.value(0)), Amount::parse("-8"));
}

TEST_F(Modification, FinancingRowKeepsTheDerivedFiguresTheGridShows) {
    p.db.exec("CREATE TABLE \"融资分析表\" (corp_id TEXT, year TEXT, month TEXT, day TEXT, period TEXT, "
              "ysorsj TEXT, a TEXT)");
    p.db.exec("INSERT INTO rze (corp_id, qcxj, rze) VALUES (1, 1000000, 50000)");
    // A dialog of its own, used just to see that choosing this table leaves the year field
    // enabled, although its key needs no date.
    frmModifyData probe(p.ctx);
    pickTable(probe, QStringLiteral("融资分析表"));
    EXPECT_TRUE(probe.findChild<QLineEdit*>("txtYear")->isEnabled());
    modify(QStringLiteral("融资分析表"), "", "", "", [&](DataGridWindow& grid) {
        // The row comes from rze, where 1000000 units of a ten-thousandth are shown as 100 and
        // 50000 as 5.
        EXPECT_EQ(cellText(grid.model(), gridRowOf(grid.model(), "qcxj")), "100");
        EXPECT_EQ(cellText(grid.model(), gridRowOf(grid.model(), "rze")), "5");
        ASSERT_TRUE(typeCell(grid, gridRowOf(grid.model(), "rze"), "77"));
        p.messages.answerNext(true);
        click(grid, "cmdSave");
    });
    ASSERT_TRUE(gridShown);
    const QSqlRecord r = p.db.query("SELECT * FROM rze WHERE corp_id = 1").first();
    EXPECT_EQ(Amount::fromDb(r.value("rze")), Amount::parse("77"));
    // qcxj was not edited and must still read as 100 after the save, though rze beside it changed
    // from 5 to 77.
    EXPECT_EQ(Amount::fromDb(r.value("qcxj")), Amount::parse("100"));
}

TEST_F(Modification, UserDefinedTableValuesAreTexts) {
    const QString table = QStringLiteral("产品主要原材料成本差异分析");
    // The first six values are the key columns; the grid's rows begin after them, so row 0 shows a
    // and row 5 holds f, the column read back below.
    p.db.exec("INSERT INTO " + Database::quoteIdentifier(table) +
              " VALUES ('1', '2014', '12', '31', '年', '实际数', 'a', 'b', 'c', 'd', 'e', 'f')");
    modify(table, "2014", "12", "31", [&](DataGridWindow& grid) {
        EXPECT_EQ(cellText(grid.model(), 0), "a");
        // Letters are accepted here, unlike in a statement's cell. The quote must reach the
        // database as part of the value and not end an SQL text.
        ASSERT_TRUE(typeCell(grid, 5, "x'y"));
        p.messages.answerNext(true);
        click(grid, "cmdSave");
    });
    EXPECT_EQ(p.db.scalar("SELECT 单位产品材料成本 FROM " + Database::quoteIdentifier(table) +
                          " WHERE year = '2014'")
                  .toString(),
              "x'y");
    // Another year's row keeps its figure, so the update was held to the chosen key.
    EXPECT_EQ(p.db.scalar("SELECT 单位产品材料成本 FROM " + Database::quoteIdentifier(table) +
                          " WHERE year = '2013' AND ysorsj = '实际数'")
                  .toString(),
              "2129.92");
}

// Tables stored before item names with outer blanks were refused: each item keeps its own column, both in
// what the grid shows and in what the save writes.
TEST_F(Modification, ItemsDifferingOnlyByOuterBlanksKeepTheirOwnValues) {
    const QString table = QStringLiteral("销量表");
    storeUserTable(p.db, table, {QStringLiteral("销量"), QStringLiteral("销量 ")});
    p.db.exec("INSERT INTO 销量表 VALUES ('1', '2014', '12', '31', '年', '实际数', '100', '200')");
    // The double quotes keep the trailing blank as part of the second column's name.
    const QString stored = "SELECT \"销量\", \"销量 \" FROM 销量表";
    modify(table, "2014", "12", "31", [&](DataGridWindow& grid) {
        ASSERT_EQ(grid.rowCount(), 2);
        EXPECT_EQ(cellText(grid.model(), gridRowOf(grid.model(), QStringLiteral("销量"))), "100");
        EXPECT_EQ(cellText(grid.model(), gridRowOf(grid.model(), QStringLiteral("销量 "))), "200");
        p.messages.answerNext(true);
        // Saving untouched values would show a mix-up of the two names: a lookup by trimmed name
        // could write 100 or 200 into both columns.
        click(grid, "cmdSave"); // nothing edited
    });
    ASSERT_TRUE(gridShown);
    const QSqlRecord after = p.db.query(stored).first();
    EXPECT_EQ(values(after), (QList<QVariant>{"100", "200"}));

    modify(table, "2014", "12", "31", [&](DataGridWindow& grid) {
        ASSERT_TRUE(typeCell(grid, gridRowOf(grid.model(), QStringLiteral("销量 ")), "250"));
        p.messages.answerNext(true);
        click(grid, "cmdSave");
    });
    // The edit of the blank-ended item must land in its own column and leave 100 in the other.
    EXPECT_EQ(values(p.db.query(stored).first()), (QList<QVariant>{"100", "250"}));
}

TEST_F(Modification, ATableWhoseOnlyItemHasALeadingBlankCanBeModified) {
    const QString table = QStringLiteral("收入表");
    storeUserTable(p.db, table, {QStringLiteral(" 收入")});
    p.db.exec("INSERT INTO 收入表 VALUES ('1', '2014', '12', '31', '年', '实际数', '300')");
    modify(table, "2014", "12", "31", [&](DataGridWindow& grid) {
        ASSERT_EQ(grid.rowCount(), 1);
        EXPECT_EQ(cellText(grid.model(), 0), "300");
        ASSERT_TRUE(typeCell(grid, 0, "310"));
        p.messages.answerNext(true);
        click(grid, "cmdSave");
    });
    ASSERT_TRUE(gridShown) << p.messages.texts().join('|').toStdString();
    // Searches the whole log, so a failure message counts even if another one followed it.
    EXPECT_FALSE(p.messages.texts().contains(QStringLiteral("修改数据失败！")));
    EXPECT_EQ(p.db.scalar("SELECT \" 收入\" FROM 收入表").toString(), "310");
}

} // namespace
