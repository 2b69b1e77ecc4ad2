/*
 * Drives the manual entry dialog and its data grid as a user would, then reads the database back
 * to see what a save stored or a refusal left out. A test chooses unit, table and key through the
 * fixture, which replaces the dialog's grid display with a callback. The callback types values,
 * queues the answer to the next question and clicks save or quit. Stored rows are checked after
 * the dialog is gone, while messages and grid state are checked along the way. Further tests cover
 * the key checks, the enabling and filling of the date fields, and the grid captions.
 */
#include "DataDialogDriver.h"

#include "numbers/Amount.h"
#include "common/StandardAccounts.h"
#include "statements/DataGridWindow.h"
#include "statements/frmManuInput.h"
#include "support/TestProgram.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace DataDialogDriver;

namespace {

const QString UserTable = QStringLiteral("产品主要原材料成本差异分析");

// GoogleTest builds a new fixture object for each test, so p and gridShown start afresh there, but
// they persist across several enter calls within one test. Loops therefore use a different table
// or expect no row to be stored, because a key that already has a row is refused.
class ManualEntry : public ::testing::Test {
  protected:
    TestProgram p;

    // Opens the dialog, picks unit 1 and the table and sets the key; the grid is driven by `drive`.
    void enter(const QString& table, const QString& year, const QString& month, const QString& day,
               const std::function<void(DataGridWindow&)>& drive) {
        frmManuInput dialog(p.ctx);
        ASSERT_TRUE(dialog.loaded());
        pick(dialog, "cmbCorp", QStringLiteral("1 演示公司"));
        pickTable(dialog, table);
        // An empty year leaves the date fields alone. The financing table needs this, since
        // choosing it disables year, month and day.
        if (!year.isEmpty()) setTime(dialog, year, month, day);
        // Reset on each call because one test may enter several times. It stays false when the
        // dialog refuses the key, which is how callers tell a refusal from a grid that was opened.
        gridShown = false;
        // The callback must be in place before cmdOk is clicked, as the click is what leads to the
        // grid. Capturing by reference holds because the dialog is local and ends before drive and
        // the fixture do.
        dialog.showGrid = [&](DataGridWindow& grid) {
            gridShown = true;
            drive(grid);
        };
        click(dialog, "cmdOk");
    }

    // Types the same value into every row, then the given values by column.
    static void fill(DataGridWindow& grid, const QString& all,
                     const QList<QPair<QString, QString>>& values = {}) {
        // Every row gets a value first because a save refuses empty cells. The named columns are
        // typed afterwards and so win over the common value. An ASSERT here leaves fill alone, not
        // the calling test.
        for (int r = 0; r < grid.rowCount(); ++r)
            ASSERT_TRUE(typeCell(grid, r, all));
        for (const auto& [column, text] : values) {
            const int row = gridRowOf(grid.model(), column);
            ASSERT_GE(row, 0) << column.toStdString();
            ASSERT_TRUE(typeCell(grid, row, text));
        }
    }

    // The dialog lists the financing table (rze) only while the database holds a table of its name.
    void listFinancingTable() {
        // Call this before constructing the dialog that is to list the table. The table only has
        // to exist: the entered row goes to rze, and this one stays empty.
        p.db.exec("CREATE TABLE \"融资分析表\" (corp_id TEXT, year TEXT, month TEXT, day TEXT, period TEXT, "
                  "ysorsj TEXT, a TEXT)");
    }

    bool gridShown = false;
};

struct StatementCase {
    const char* table;
    StatementKind kind;
    const char* day; // empty for the income and cash-flow statements
    // Number of rows the grid must show for the statement.
    int items;
};

TEST_F(ManualEntry, EachStatementIsStoredWithAllItsValuesAtTheSave) {
    const StatementCase cases[] = {{"资产负债表", StatementKind::BalanceSheet, "31", 60},
                                   {"利润表", StatementKind::Income, "", 23},
                                   {"现金流量表", StatementKind::CashFlow, "", 35}};
    for (const StatementCase& c : cases) {
        SCOPED_TRACE(c.table);
        const StatementDefinition& def = StandardAccounts::statement(c.kind);
        const QString table = QString::fromUtf8(c.table);
        // The first and last accounts get values of their own while the rest get 1, so a value
        // stored under a neighbouring column would show up at either end.
        const QString first = def.accounts.first().column;
        const QString last = def.accounts.last().column;
        enter(table, "2014", "12", QString::fromUtf8(c.day), [&](DataGridWindow& grid) {
            EXPECT_EQ(grid.rowCount(), c.items);
            EXPECT_EQ(cellText(grid.model(), 0), "0"); // reset before showing
            fill(grid, "1", {{first, "1234.56"}, {last, "-0.5"}});
            // Nothing is stored before the save.
            EXPECT_EQ(p.db.count("SELECT count(*) FROM " + Database::quoteIdentifier(def.tableName) +
                                 " WHERE corp_id = 1 AND " + Database::quoteIdentifier(def.yearColumn) +
                                 " = '2014'"),
                      0);
            // The answer is queued before the click, because the lines after the click already
            // expect the question to have been answered and the save to be over.
            p.messages.answerNext(true);
            click(grid, "cmdSave");
            EXPECT_TRUE(grid.saved());
        });
        EXPECT_TRUE(gridShown);
        const DbRows rows =
            p.db.query("SELECT * FROM " + Database::quoteIdentifier(def.tableName) +
                       " WHERE corp_id = 1 AND " + Database::quoteIdentifier(def.yearColumn) + " = '2014'");
        ASSERT_EQ(rows.size(), 1);
        const QSqlRecord& row = rows.first();
        EXPECT_EQ(row.value(def.monthColumn).toString(), "12");
        // A statement without a day column has nothing to compare here; its day was passed as
        // empty.
        if (!def.dayColumn.isEmpty()) {
            EXPECT_EQ(row.value(def.dayColumn).toString(), "31");
        }
        EXPECT_EQ(row.value("period").toString(), QStringLiteral("年"));
        EXPECT_EQ(row.value("ysorsj").toString(), QStringLiteral("实际数"));
        EXPECT_EQ(Amount::fromDb(row.value(first)), Amount::parse("1234.56"));
        EXPECT_EQ(Amount::fromDb(row.value(last)), Amount::parse("-0.5"));
        EXPECT_EQ(Amount::fromDb(row.value(def.accounts[1].column)), Amount::parse("1"));
        // The confirmation question is still the last message, so a successful save reports
        // nothing after it.
        EXPECT_EQ(p.messages.texts().last(), QStringLiteral("是否确定录入当前数据？"));
    }
}

// User-defined tables hold text, not amounts. "O'Brien 1,000" has a quote that must survive the
// SQL and a thousands separator that must stay as typed, whereas an income statement refuses
// "1,000". The display is right-aligned all the same.
TEST_F(ManualEntry, UserDefinedTableTakesAnyTextIncludingQuotes) {
    enter(UserTable, "2014", "6", "30", [&](DataGridWindow& grid) {
        EXPECT_EQ(grid.rowCount(), 6);
        fill(grid, QStringLiteral("甲"));
        const int row = gridRowOf(grid.model(), QStringLiteral("产品产量"));
        editCell(grid, row, "O'Brien 1,000");
        const ShownCell shown = shownCell(grid, row, grid.columnIndex("field_tmp_value"));
        EXPECT_EQ(shown.text, "O'Brien 1,000");
        EXPECT_EQ(shown.alignment, Qt::AlignRight | Qt::AlignVCenter);
        p.messages.answerNext(true);
        click(grid, "cmdSave");
    });
    // This table keys on text columns named corp_id, year, month and day, unlike the income
    // statement, whose year column is sy_year.
    const DbRows rows = p.db.query("SELECT * FROM " + Database::quoteIdentifier(UserTable) +
                                   " WHERE corp_id = '1' AND year = '2014' AND month = '6' AND day = '30'");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value(QStringLiteral("产品产量")).toString(), "O'Brien 1,000");
    EXPECT_EQ(rows.first().value(QStringLiteral("材料单价")).toString(), QStringLiteral("甲"));
}

TEST_F(ManualEntry, FinancingTableIsEnteredWithItsDerivedFigures) {
    listFinancingTable();
    // A separate dialog just for looking at the field states; enter constructs its own.
    frmManuInput probe(p.ctx);
    pickTable(probe, QStringLiteral("融资分析表"));
    EXPECT_FALSE(probe.findChild<QLineEdit*>("txtYear")->isEnabled());
    EXPECT_FALSE(probe.findChild<QComboBox*>("cmbMonth")->isEnabled());
    EXPECT_FALSE(probe.findChild<QComboBox*>("cmbDate")->isEnabled());

    enter(QStringLiteral("融资分析表"), {}, {}, {}, [&](DataGridWindow& grid) {
        EXPECT_EQ(grid.rowCount(), 11);
        // The figures are derived at the save: xjsrxj = 100 + 50.25 = 150.25, xjzcxj = 30 + 20 +
        // 10 + 5 = 65, xjdyhbz = 150.25 - 65 = 85.25 and rze = 200 - 85.25 = 114.75. The 999 typed
        // into rze must be overwritten.
        fill(grid, "0",
             {{"qcxj", "100"},
              {"xjxssr", "50.25"},
              {"fxcb", "30"},
              {"fxgxfy", "20"},
              {"fxcqtze", "10"},
              {"fxgdzctze", "5"},
              {"zdxjcyl", "200"},
              {"rze", "999"}});
        p.messages.answerNext(true);
        click(grid, "cmdSave");
    });
    const DbRows rows = p.db.query("SELECT * FROM rze WHERE corp_id = 1");
    ASSERT_EQ(rows.size(), 1);
    const QSqlRecord& r = rows.first();
    EXPECT_EQ(Amount::fromDb(r.value("xjsrxj")), Amount::parse("150.25"));
    EXPECT_EQ(Amount::fromDb(r.value("xjzcxj")), Amount::parse("65"));
    EXPECT_EQ(Amount::fromDb(r.value("xjdyhbz")), Amount::parse("85.25"));
    EXPECT_EQ(Amount::fromDb(r.value("rze")), Amount::parse("114.75"));
    EXPECT_EQ(p.db.count("SELECT count(*) FROM \"融资分析表\""), 0);

    // The unit has its row now: a second entry is refused.
    p.messages.clear();
    // The financing table has no date in its key, so one row per unit is the limit. The callback
    // can be empty because the refusal comes before any grid is shown.
    enter(QStringLiteral("融资分析表"), {}, {}, {}, [](DataGridWindow&) {});
    EXPECT_FALSE(gridShown);
    EXPECT_EQ(p.messages.last().text,
              QStringLiteral("数据库中已经存在符合手工录入条件的记录，无法再次录入！"));
}

// The refusal of an amount larger than the sums can hold.
const char* const TooLarge =
    "录入的金额超出了系统能够汇总计算的范围（绝对值不能大于10,000,000,000,000.00），不能录入";

// Two amounts the parse takes (up to about 9.2e14) but whose sum leaves the 64-bit range: the save refuses
// the first before the financing figures are summed, and nothing is stored. Without the refusal the sum
// would overflow, which the sanitizer build stops at.
TEST_F(ManualEntry, AnAmountBeyondWhatSumsHoldIsRefusedBeforeItIsSummed) {
    listFinancingTable();
    enter(QStringLiteral("融资分析表"), {}, {}, {}, [&](DataGridWindow& grid) {
        fill(grid, "0", {{"qcxj", "900000000000000"}, {"xjxssr", "900000000000000"}});
        p.messages.answerNext(true);
        click(grid, "cmdSave");
        // The refusal leaves the grid open, so the same window can be filled again below. That
        // second fill also puts 0 back into every row before setting its three amounts.
        EXPECT_FALSE(grid.saved());
        EXPECT_EQ(p.messages.last().text, QString::fromUtf8(TooLarge));
        // The largest amount itself is taken, and its sums are exact.
        fill(grid, "0",
             {{"qcxj", "10000000000000"}, {"xjxssr", "-10000000000000"}, {"fxcb", "10000000000000"}});
        p.messages.answerNext(true);
        click(grid, "cmdSave");
        EXPECT_TRUE(grid.saved());
    });
    const DbRows rows = p.db.query("SELECT xjsrxj, xjdyhbz FROM rze WHERE corp_id = 1");
    ASSERT_EQ(rows.size(), 1);
    // 10,000,000,000,000 plus its negative gives exactly zero for xjsrxj. Subtracting the fxcb of
    // the same size then puts xjdyhbz exactly at the negative limit, which is still accepted.
    EXPECT_EQ(Amount::fromDb(rows.first().value(0)), Amount());
    EXPECT_EQ(Amount::fromDb(rows.first().value(1)), -Amount::largest());
}

TEST_F(ManualEntry, TheGridsEditorHandsTheSaveExactlyWhatWasTyped) {
    const QString first = StandardAccounts::statement(StatementKind::Income).accounts.first().column;
    const QString format = QStringLiteral("录入的数据不是有效的金额表示格式，不能录入");
    enter(QStringLiteral("利润表"), "2015", "4", {}, [&](DataGridWindow& grid) {
        fill(grid, "5");
        const int row = gridRowOf(grid.model(), first);
        // A text that is not a plain number and an emptied cell are refused by the save, never dropped.
        const QList<QPair<QString, QString>> refused = {
            {"12a", format}, {"1e5", format}, {"", QStringLiteral("录入数据不能为空,请重新录入")}};
        // The rounds share one open grid, so each also shows that the previous refusal left it
        // usable. The row is overwritten each time and the other rows keep their valid 5.
        for (const auto& [typed, message] : refused) {
            SCOPED_TRACE(typed.toStdString());
            editCell(grid, row, typed);
            p.messages.answerNext(true);
            click(grid, "cmdSave");
            EXPECT_FALSE(grid.saved());
            EXPECT_EQ(p.messages.last().text, message);
        }
        // An amount keeps every decimal it is stored with; the grid shows it rounded and right-aligned.
        editCell(grid, row, "987654321.4567");
        const ShownCell shown = shownCell(grid, row, grid.columnIndex("field_tmp_value"));
        // Only the display is rounded, .4567 to .46 with separators added. The stored value is
        // compared with all four decimals after the save.
        EXPECT_EQ(shown.text, "987,654,321.46");
        EXPECT_EQ(shown.alignment, Qt::AlignRight | Qt::AlignVCenter);
        p.messages.answerNext(true);
        click(grid, "cmdSave");
        EXPECT_TRUE(grid.saved());
    });
    const DbRows rows = p.db.query("SELECT * FROM 利润表 WHERE corp_id = 1 AND sy_year = '2015'");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(Amount::fromDb(rows.first().value(first)), Amount::parse("987654321.4567"));
}

TEST_F(ManualEntry, ExistingKeyIsRefusedAndNothingIsWritten) {
    // The test database already holds this unit's balance sheet for 2011-12-31. The key is looked
    // up before the grid opens, and the count of 3 confirms that no row was added.
    enter(QStringLiteral("资产负债表"), "2011", "12", "31", [](DataGridWindow&) {});
    EXPECT_FALSE(gridShown);
    ASSERT_FALSE(p.messages.empty());
    EXPECT_EQ(p.messages.last().text,
              QStringLiteral("数据库中已经存在符合手工录入条件的记录，无法再次录入！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("手工录入数据"));
    EXPECT_EQ(p.db.count("SELECT count(*) FROM 资产负债表 WHERE corp_id = 1"), 3);
}

TEST_F(ManualEntry, RefusedValueLeavesNothingWrittenAndTheGridOpen) {
    struct Case {
        const char* table;
        const char* value;
        const char* message;
    };
    // "-10000000000000.0001" is the smallest step past the limit at four decimals, and negative,
    // so the limit applies to the absolute value. The blank in the user-defined table counts as
    // empty and has its own message.
    const Case cases[] = {{"利润表", "12a", "录入的数据不是有效的金额表示格式，不能录入"},
                          {"利润表", "", "录入数据不能为空,请重新录入"},
                          {"利润表", "1,000", "录入的数据不是有效的金额表示格式，不能录入"},
                          {"利润表", "-10000000000000.0001", TooLarge},
                          {"利润表", "900000000000000", TooLarge},
                          {"产品主要原材料成本差异分析", " ", "录入信息不能为空,请重新录入"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const QString table = QString::fromUtf8(c.table);
        const bool user = table == UserTable;
        p.messages.clear();
        enter(table, "2015", "3", user ? "31" : "", [&](DataGridWindow& grid) {
            fill(grid, "5");
            // The bad value sits in the second-to-last row among valid ones, row index 21 of the
            // income statement's 23. The refused save must leave the current row there, so the
            // user sees which cell to correct.
            ASSERT_TRUE(typeCell(grid, grid.rowCount() - 2, QString::fromUtf8(c.value)));
            p.messages.answerNext(true);
            click(grid, "cmdSave");
            EXPECT_FALSE(grid.saved());
            EXPECT_EQ(p.messages.last().text, QString::fromUtf8(c.message));
            EXPECT_EQ(p.messages.last().title, QStringLiteral("录入数据"));
            EXPECT_EQ(grid.currentRow(), grid.rowCount() - 2);
            // Abandoning asks; "No" keeps the window, "Yes" closes it.
            p.messages.answerNext(false);
            // Both reject and the quit button ask before discarding. An empty connection name is
            // the sign used here that the window has closed.
            grid.reject();
            EXPECT_EQ(p.messages.last().text, QStringLiteral("是否放弃录入数据？"));
            EXPECT_FALSE(grid.connectionName().isEmpty()); // not closed
            p.messages.answerNext(true);
            click(grid, "cmdQuit");
            EXPECT_TRUE(grid.connectionName().isEmpty());
        });
        EXPECT_TRUE(gridShown);
        // The statement cases in this list are all income statements, hence the single alternative
        // sy_year.
        const QString where = user ? " WHERE year = '2015'" : " WHERE sy_year = '2015'";
        EXPECT_EQ(p.db.count("SELECT count(*) FROM " + Database::quoteIdentifier(table) + where), 0);
    }
}

TEST_F(ManualEntry, KeyChecksComeInOrder) {
    struct Case {
        const char* table;
        const char* year;
        const char* month;
        const char* day;
        const char* message;
    };
    // Each case satisfies the earlier checks and fails the one named, often with later fields
    // empty too, which fixes the order table, year, month, day. "0999" has four digits but is
    // still refused as a year.
    const Case cases[] = {{"", "2014", "1", "", "请选择报表类型！"},
                          {"资产负债表", "", "1", "", "请输入合法年份！"},
                          {"资产负债表", "0999", "1", "", "请输入合法年份！"},
                          {"资产负债表", "2014", "", "", "请输入月份！"},
                          {"资产负债表", "2014", "1", "", "请输入日期！"},
                          {"产品主要原材料成本差异分析", "2014", "1", "", "请输入日期！"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        frmManuInput dialog(p.ctx);
        pick(dialog, "cmbCorp", QStringLiteral("1 演示公司"));
        if (*c.table) pickTable(dialog, QString::fromUtf8(c.table));
        setTime(dialog, c.year, c.month, c.day);
        bool shown = false;
        dialog.showGrid = [&](DataGridWindow&) { shown = true; };
        click(dialog, "cmdOk");
        EXPECT_FALSE(shown);
        EXPECT_EQ(p.messages.last().text, QString::fromUtf8(c.message));
    }
    // Nothing at all is chosen here, yet the message asks for the unit, so that check precedes the
    // others.
    frmManuInput noUnit(p.ctx);
    click(noUnit, "cmdOk");
    EXPECT_EQ(p.messages.last().text, QStringLiteral("请选择单位！"));
}

TEST_F(ManualEntry, IncomeStatementNeedsNoDayAndItsDayListIsDisabled) {
    frmManuInput dialog(p.ctx);
    pickTable(dialog, QStringLiteral("利润表"));
    EXPECT_FALSE(dialog.findChild<QComboBox*>("cmbDate")->isEnabled());
    EXPECT_TRUE(dialog.findChild<QComboBox*>("cmbMonth")->isEnabled());
    // Switching table on the same dialog must enable the day list again, not just disable it.
    pickTable(dialog, QStringLiteral("资产负债表"));
    EXPECT_TRUE(dialog.findChild<QComboBox*>("cmbDate")->isEnabled());
}

TEST_F(ManualEntry, DayListFollowsYearAndMonth) {
    frmManuInput dialog(p.ctx);
    auto* day = dialog.findChild<QComboBox*>("cmbDate");
    // 2000 is a leap year because it divides by 400, so February has 29 days; 1900 divides by 100
    // but not by 400 and gives 28. Focusing the month clears the chosen day, and focusing the day
    // list rebuilds it from the current year and month. An unreadable year leaves it empty.
    setTime(dialog, "2000", "2", "29");
    EXPECT_EQ(day->count(), 29);
    focusIn(dialog.findChild<QComboBox*>("cmbMonth"));
    EXPECT_TRUE(day->currentText().isEmpty());
    type(dialog, "txtYear", "1900");
    focusIn(day);
    EXPECT_EQ(day->count(), 28);
    type(dialog, "txtYear", "19x0");
    focusIn(day);
    EXPECT_EQ(day->count(), 0);
}

TEST_F(ManualEntry, GridCaptionsNameUnitKeyAndAmountUnit) {
    using StatementData::dataTableOf;
    // One full key serves every caption, so what is missing from a caption is due to the table:
    // the income statement drops the day, the financing table drops the whole date, and the
    // user-defined table has no amount unit. The last argument selects 元 when true and 万元 when
    // false.
    const StatementData::RowKey key{"1", "2014", "12", "31", QStringLiteral("年"), QStringLiteral("实际数")};
    const QString unit = QStringLiteral("演示公司");
    EXPECT_EQ(DataGridWindow::gridCaption(DataGridWindow::Mode::Entry,
                                          dataTableOf(QStringLiteral("资产负债表")), key, unit, true),
              QStringLiteral("编制单位：演示公司          2014 年 12 月 31 日               单位：（元）"));
    EXPECT_EQ(DataGridWindow::gridCaption(DataGridWindow::Mode::Entry, dataTableOf(QStringLiteral("利润表")),
                                          key, unit, false),
              QStringLiteral("编制单位：演示公司          2014 年 12 月               单位：（万元）"));
    EXPECT_EQ(DataGridWindow::gridCaption(DataGridWindow::Mode::Entry,
                                          dataTableOf(QStringLiteral("融资分析表")), key, unit, true),
              QStringLiteral("编制单位：演示公司           单位：（元）"));
    // Entry and modification captions of the financing table differ only in the width of the gap,
    // so the spaces in these strings matter.
    EXPECT_EQ(DataGridWindow::gridCaption(DataGridWindow::Mode::Modification,
                                          dataTableOf(QStringLiteral("融资分析表")), key, unit, true),
              QStringLiteral("编制单位：演示公司              单位：（元）"));
    EXPECT_EQ(
        DataGridWindow::gridCaption(DataGridWindow::Mode::Entry, dataTableOf(UserTable), key, unit, false),
        QStringLiteral("编制单位：演示公司          2014 年 12 月 31 日  "));
}

} // namespace
