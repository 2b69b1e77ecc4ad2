/*
 * Drives GridWindow through GridSetup descriptions, with either a table or a query as the source,
 * and compares what the grid shows with what the database holds. TestProgram supplies the
 * database, the window context and a recorder for messages, so failures are read from p.messages
 * instead of a dialog. An edit passes from the cell editor to the model, where it stays pending
 * until the row is left or submitted; the tests query the table at both points to tell these
 * stages apart. Refreshing must keep captions, hidden columns, column widths and button states in
 * step with the rows.
 */
#include "support/TestProgram.h"
#include "widgets/GridWindow.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlTableModel>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The common starting point: a read-only window on the corporation table. Tests that edit must add
// both editable and keyColumns to their copy. The last column has no width on purpose, since
// ColumnsWithoutAWidthShowTheirWholeText measures it.
GridSetup corpSetup() {
    GridSetup s;
    s.windowName = "frmTestGrid";
    s.windowCaption = "测试";
    s.gridName = "dtgrdTest";
    s.sourceName = "adoTest";
    s.table = "corporation";
    s.sortColumn = "corp_id";
    s.gridCaption = "单位查询";
    s.columns = {{"corp_id", "单位编号", 0.15}, {"corp_name", "单位名称", 0.55}, {"corp_trade", "所属行业"}};
    s.loadFailureMessage = "查询单位数据失败！";
    s.messageTitle = "查询单位";
    return s;
}

TEST(GridWindow, ShowsCaptionsOnItsOwnConnectionAndClosesIt) {
    TestProgram p;
    QString connection;
    {
        // The inner scope destroys the window before the last check, so the connection is looked
        // for both after close() and after destruction.
        GridWindow w(p.ctx, corpSetup());
        EXPECT_TRUE(p.messages.empty());
        connection = w.connectionName();
        EXPECT_FALSE(connection.isEmpty());
        EXPECT_NE(connection, p.db.connectionName());
        EXPECT_TRUE(QSqlDatabase::contains(connection));
        EXPECT_EQ(w.captionLabel()->text(), "单位查询");
        EXPECT_EQ(w.findChild<QTableView*>("dtgrdTest"), w.grid());
        EXPECT_EQ(w.model()->headerData(1, Qt::Horizontal).toString(), "单位名称");
        EXPECT_EQ(w.rowCount(), 1);
        EXPECT_EQ(w.currentRow(), 0);
        EXPECT_EQ(w.currentValue("corp_name").toString(), "演示公司");
        EXPECT_EQ(w.grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
        // The model itself has to refuse editing; the edit triggers checked above only stop the
        // view from opening an editor.
        EXPECT_FALSE(w.model()->flags(w.model()->index(0, 1)) & Qt::ItemIsEditable);
        w.close();
        EXPECT_FALSE(QSqlDatabase::contains(connection));
    }
    EXPECT_FALSE(QSqlDatabase::contains(connection));
}

TEST(GridWindow, ActionButtonFollowsRows) {
    TestProgram p;
    p.db.exec("DELETE FROM corporation");
    GridWindow w(p.ctx, corpSetup());
    // The third argument ties the button to the rows: with an empty table it is disabled, while
    // the plain button stays enabled. The refresh after the insert has to enable it again.
    QPushButton* act = w.addButton("cmdAct", "动作", true);
    QPushButton* plain = w.addButton("cmdOther", "其它");
    EXPECT_FALSE(act->isEnabled());
    EXPECT_TRUE(plain->isEnabled());
    EXPECT_EQ(w.currentRow(), -1);
    p.db.exec("INSERT INTO corporation VALUES (1, 'A', '商业')");
    ASSERT_TRUE(w.refresh());
    EXPECT_TRUE(act->isEnabled());
    EXPECT_EQ(w.currentValue("corp_name").toString(), "A");
}

TEST(GridWindow, LoadFailureShowsTheWindowsMessage) {
    TestProgram p;
    GridSetup s = corpSetup();
    // A column that the table lacks makes the load fail inside the constructor. The window still
    // gets built, and the failure arrives as one message with the text and title from the setup.
    s.columns.append(GridColumn{"no_such_column", "x"});
    GridWindow w(p.ctx, s);
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, "查询单位数据失败！");
    EXPECT_EQ(p.messages.last().title, "查询单位");
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Error);

    GridSetup missing = corpSetup();
    missing.table = "no_such_table";
    GridWindow w2(p.ctx, missing);
    // The recorder still holds the first window's message, so 2 means that the missing table added
    // exactly one.
    EXPECT_EQ(p.messages.messages.size(), 2);
}

TEST(GridWindow, QuerySourceHidesAndFormatsColumns) {
    TestProgram p;
    GridSetup s;
    s.windowName = "frmFmt";
    s.gridName = "dtgrdFmt";
    // Literal values make the expected texts easy to follow: 0.125 as a percentage is 12.50%, and
    // 1234.5 as a number is 1,234.50. A text in a number column is shown unchanged.
    s.query = "SELECT 'x' AS name, 0.125 AS ratio, 1234.5 AS amount, '无' AS none, 7 AS secret";
    s.columns = {{"ratio", "", 0, false, GridFormat::Percent},
                 {"amount", "", 0, false, GridFormat::Number},
                 {"none", "", 0, false, GridFormat::Number},
                 {"secret", "", 0, true}};
    GridWindow w(p.ctx, s);
    ASSERT_TRUE(p.messages.empty());
    EXPECT_EQ(w.shownText(0, "ratio"), "12.50%");
    EXPECT_EQ(w.shownText(0, "amount"), "1,234.50");
    EXPECT_EQ(w.shownText(0, "none"), "无");
    EXPECT_TRUE(w.grid()->isColumnHidden(w.columnIndex("secret")));
    EXPECT_FALSE(w.grid()->isColumnHidden(w.columnIndex("ratio")));
    // An empty caption falls back to the column's name in the query.
    EXPECT_EQ(w.model()->headerData(w.columnIndex("ratio"), Qt::Horizontal).toString(), "ratio");
    EXPECT_EQ(w.tableModel(), nullptr);
}

TEST(GridWindow, EditableGridWritesWhenTheRowIsLeft) {
    TestProgram p;
    p.db.exec("INSERT INTO corporation VALUES (2, 'B', '商业')");
    GridSetup s = corpSetup();
    s.editable = true;
    s.keyColumns = {"corp_id"};
    s.columns[0].readOnly = true;
    GridWindow w(p.ctx, s);
    int edits = 0;
    QObject::connect(&w, &GridWindow::cellEdited, [&](int, int) { ++edits; });
    QAbstractItemModel* m = w.model();
    EXPECT_FALSE(m->setData(m->index(0, 0), 9)); // read-only column
    // The model accepts the value and cellEdited fires once, the refused edit above not being
    // counted. The table keeps its old name until the current row changes.
    ASSERT_TRUE(m->setData(m->index(0, 1), "改名"));
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(p.db.scalar("SELECT corp_name FROM corporation WHERE corp_id = 1").toString(), "演示公司");
    // Moving from row 0 to row 1 is what writes the pending edit of row 0.
    w.setCurrentRow(1);
    EXPECT_EQ(p.db.scalar("SELECT corp_name FROM corporation WHERE corp_id = 1").toString(), "改名");

    ASSERT_TRUE(m->setData(m->index(1, 1), "丢弃"));
    // The edit has to be discarded before close(); the stored name B then shows that closing wrote
    // nothing of it.
    w.revertPending();
    w.close();
    EXPECT_EQ(p.db.scalar("SELECT corp_name FROM corporation WHERE corp_id = 2").toString(), "B");
}

} // namespace

namespace {

// A formatted number is edited in full: the editor neither rounds the stored value nor accepts a text.
TEST(GridWindow, NumberEditorKeepsEveryDigit) {
    TestProgram p;
    p.db.exec("CREATE TABLE t (k INTEGER, ratio REAL)");
    p.db.exec("INSERT INTO t VALUES (1, 0.125)");
    GridSetup s;
    s.windowName = "frmNum";
    s.gridName = "dtgrdNum";
    s.table = "t";
    s.keyColumns = {"k"};
    s.editable = true;
    s.columns = {{"ratio", "", 0, false, GridFormat::Percent}};
    GridWindow w(p.ctx, s);
    const QModelIndex cell = w.model()->index(0, w.columnIndex("ratio"));
    // The delegate is called directly, step by step, so the editor's text can be checked without
    // opening the editor through the view.
    QAbstractItemDelegate* delegate = w.grid()->itemDelegate();
    // The viewport is the editor's parent, but the unique_ptr is declared after the window and so
    // deletes the editor first. Qt then removes it from its parent, and it is not deleted twice.
    std::unique_ptr<QWidget> editor(
        delegate->createEditor(w.grid()->viewport(), QStyleOptionViewItem(), cell));
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(line, nullptr);
    delegate->setEditorData(line, cell);
    EXPECT_EQ(line->text(), "0.125");
    // Text that is no number must leave the cell's value alone rather than turn it into 0.
    line->setText("abc");
    delegate->setModelData(line, w.model(), cell);
    EXPECT_EQ(w.value(0, "ratio").toDouble(), 0.125);
    line->setText("0.12345");
    delegate->setModelData(line, w.model(), cell);
    ASSERT_TRUE(w.submitPending());
    EXPECT_EQ(p.db.scalar("SELECT ratio FROM t").toDouble(), 0.12345);
    // Rounding belongs to the display: 0.12345 is stored in full and shown as 12.35%.
    EXPECT_EQ(w.shownText(0, "ratio"), "12.35%");
}

} // namespace

namespace {

// Re-reading the rows (after a change, or when a window becomes active again) keeps what the load set up,
// also when the rows are gone and come back.
TEST(GridWindow, RefreshKeepsCaptionsAndHiddenColumns) {
    TestProgram p;
    p.db.exec("CREATE TABLE t (k INTEGER, name TEXT, secret TEXT)");
    p.db.exec("INSERT INTO t VALUES (1, 'a', 'x')");
    GridSetup table;
    table.windowName = "frmTable";
    table.gridName = "dtgrdTable";
    table.table = "t";
    GridSetup query = table;
    query.windowName = "frmQuery";
    query.table.clear();
    query.query = "SELECT k, name, secret FROM t";
    // The same checks run for a table source and a query source, each with one visible column that
    // has a caption and one hidden column.
    for (GridSetup* s : {&table, &query}) {
        SCOPED_TRACE(s->windowName.toStdString());
        s->columns = {{"name", "名称"}, {"secret", "", 0, true}};
        GridWindow w(p.ctx, *s);
        QPushButton* act = w.addButton("cmdAct", "动作", true);
        // The first step leaves no rows, so the button must be disabled; the second brings back
        // one row with other values and must enable it.
        for (const char* step : {"DELETE FROM t", "INSERT INTO t VALUES (2, 'b', 'y')"}) {
            SCOPED_TRACE(step);
            p.db.exec(step);
            ASSERT_TRUE(w.refresh());
            EXPECT_EQ(w.model()->headerData(w.columnIndex("name"), Qt::Horizontal).toString(), "名称");
            EXPECT_TRUE(w.grid()->isColumnHidden(w.columnIndex("secret")));
            EXPECT_FALSE(w.grid()->isColumnHidden(w.columnIndex("name")));
            EXPECT_EQ(act->isEnabled(), w.rowCount() > 0);
        }
        EXPECT_EQ(w.currentValue("name").toString(), "b");
        // Puts the single row back to its first values, so the query source starts from the same
        // data as the table source.
        p.db.exec("UPDATE t SET k = 1, name = 'a', secret = 'x'");
    }
}

} // namespace

namespace {

// Enter closes the cell editor but does not write the row: the row is written when it is left or
// submitted, so an edit the user then discards never reaches the table.
TEST(GridWindow, EnterInAnEditorLeavesTheRowPending) {
    TestProgram p;
    GridSetup s = corpSetup();
    s.editable = true;
    s.keyColumns = {"corp_id"};
    GridWindow w(p.ctx, s);
    w.show();
    const QModelIndex cell = w.model()->index(0, w.columnIndex("corp_name"));
    ASSERT_TRUE(w.model()->flags(cell) & Qt::ItemIsEditable);
    w.grid()->setCurrentIndex(cell); // an editable grid opens the cell's editor on arrival
    // indexWidget() returns the editor that is open on the cell, or null if none was opened, hence
    // the assertion before it is used.
    auto* editor = qobject_cast<QLineEdit*>(w.grid()->indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    editor->setText("新名称");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits and closes the editor queued
    // The window already reports the new name from its model while the table still has the old
    // one.
    EXPECT_EQ(w.currentValue("corp_name").toString(), "新名称");
    EXPECT_EQ(p.db.scalar("SELECT corp_name FROM corporation WHERE corp_id = 1").toString(), "演示公司");

    w.revertPending();
    w.close();
    EXPECT_EQ(p.db.scalar("SELECT corp_name FROM corporation WHERE corp_id = 1").toString(), "演示公司");
}

// A column the window gives no width is wide enough for its caption and its longest value, also after a
// refresh brings a longer one.
TEST(GridWindow, ColumnsWithoutAWidthShowTheirWholeText) {
    TestProgram p;
    GridWindow w(p.ctx, corpSetup());
    w.resize(400, 300);
    w.show();
    const int trade = w.columnIndex("corp_trade");
    // Measures the grid afresh on each call, so the second call includes the longer value. The
    // column has to be wider than the widest shown text and at least as wide as the header asks
    // for its caption.
    const auto fits = [&] {
        int text = 0;
        for (int row = 0; row < w.rowCount(); ++row)
            text = std::max(text, w.grid()->fontMetrics().horizontalAdvance(w.shownText(row, "corp_trade")));
        return w.grid()->columnWidth(trade) > text &&
               w.grid()->columnWidth(trade) >= w.grid()->horizontalHeader()->sectionSizeHint(trade);
    };
    EXPECT_TRUE(fits());
    p.db.exec("INSERT INTO corporation VALUES (2, 'B', '能源及水的生产及供应业能源及水的生产及供应业')");
    ASSERT_TRUE(w.refresh());
    EXPECT_TRUE(fits());
}

} // namespace
