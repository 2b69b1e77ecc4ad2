/*
 * Checks that deleting a user-defined table removes the table and its rows in fieldsattribute,
 * then moves the higher field_id values down to fill the space. Each test starts from three tables
 * created in a fixed order, so that one block of ids lies between two others. Most tests go
 * through the dialog, which looks at the name, asks the question and reports the result; a few
 * call UserTableDeletion::remove directly. The outcome is read from the message list, the tables
 * that still exist, and the ids and order of the remaining dictionary rows.
 */
#include "UserTablesDriver.h"

#include "common/UserTables.h"
#include "support/TestProgram.h"
#include "usertables/UserTableCreation.h"
#include "usertables/UserTableDeletion.h"
#include "usertables/frmDeleteTable.h"

#include <gtest/gtest.h>

using namespace UserTablesDriver;

namespace {

const QString Question = QStringLiteral("自定义表的删除要慎重，是否删除？");
const QString Deleted = QStringLiteral("成功删除选定的自定义报表");
const QString DeletionFailed = QStringLiteral("删除自定义报表错误");

// The order of creation matters: each item has one dictionary row, so 乙表's two rows lie between
// 甲表's three and 丙表's four, and 丙表 holds the highest ids.
class Deletion : public ::testing::Test {
  protected:
    TestProgram p;

    void SetUp() override {
        UserTableCreation::createTable(p.db, QStringLiteral("甲表"), itemNames(3));
        UserTableCreation::createTable(p.db, QStringLiteral("乙表"), itemNames(2));
        UserTableCreation::createTable(p.db, QStringLiteral("丙表"), itemNames(4));
    }

    // Sets the edit text instead of picking a list entry, so tests can also try names the list
    // does not offer. The question counts as answered yes unless a test calls answerNext(false)
    // first.
    void removeThroughDialog(const QString& name) {
        frmDeleteTable dialog(p.ctx);
        child<QComboBox>(dialog, "Combo1")->setEditText(name);
        click(dialog, "Command1");
    }

    qint64 dictionarySize() { return p.db.count("SELECT count(*) FROM fieldsattribute"); }

    // The dictionary's rows of every table in field_id order, as (statement_name, id_in_table).
    QStringList rowOrder() {
        // The ids themselves are left out, so an order taken before a deletion can be compared
        // with one taken after it, when the ids have shifted.
        QStringList order;
        for (const QSqlRecord& r :
             p.db.query("SELECT statement_name, id_in_table FROM fieldsattribute ORDER BY field_id"))
            order << r.value(0).toString() + '#' + r.value(1).toString();
        return order;
    }
};

TEST_F(Deletion, TheListOffersTheUserTablesButNeverSystemOrBuiltInTables) {
    frmDeleteTable dialog(p.ctx);
    auto* list = child<QComboBox>(dialog, "Combo1");
    QStringList offered;
    for (int i = 0; i < list->count(); ++i)
        offered << list->itemText(i);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("甲表"), QStringLiteral("乙表"), QStringLiteral("丙表")}));
    // Nothing is chosen beforehand, so pressing the button at once leads to the request to choose
    // a table, not to a deletion.
    EXPECT_TRUE(list->currentText().isEmpty());
    EXPECT_TRUE(p.messages.empty());
}

TEST_F(Deletion, ATableInTheMiddleTakesItsRowsAndTheLaterIdsCloseUp) {
    const QStringList orderBefore = rowOrder();
    const qint64 before = dictionarySize();
    // Read before the deletion, because 丙表's first id must end exactly 2 lower, one for each row
    // of 乙表. 甲表 lies below the block and must keep its rows and ids unchanged.
    const qint64 firstOfC = dictionaryRows(p.db, QStringLiteral("丙表")).first().fieldId;
    const QList<DictionaryRow> a = dictionaryRows(p.db, QStringLiteral("甲表"));

    removeThroughDialog(QStringLiteral("乙表"));

    EXPECT_EQ(p.messages.texts(), (QStringList{Question, Deleted}));
    EXPECT_EQ(p.messages.messages.first().title, QStringLiteral("是否删除报表"));
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Information);
    EXPECT_FALSE(p.db.tableExists(QStringLiteral("乙表")));
    EXPECT_TRUE(dictionaryRows(p.db, QStringLiteral("乙表")).isEmpty());
    EXPECT_EQ(dictionarySize(), before - 2);
    EXPECT_EQ(dictionaryRows(p.db, QStringLiteral("甲表")), a);
    EXPECT_EQ(dictionaryRows(p.db, QStringLiteral("丙表")).first().fieldId, firstOfC - 2);

    // Taking the two deleted rows out of the old order gives the expected one: the survivors may
    // change their ids but not their sequence.
    QStringList expectedOrder = orderBefore;
    expectedOrder.removeAll(QStringLiteral("乙表#1"));
    expectedOrder.removeAll(QStringLiteral("乙表#2"));
    EXPECT_EQ(rowOrder(), expectedOrder);
    QList<qint64> ids = allIds(p.db);
    for (qsizetype i = 0; i < ids.size(); ++i)
        ASSERT_EQ(ids[i], i + 1) << "the ids run 1 to N without gaps";
}

TEST_F(Deletion, TheTableWithTheHighestIdsMovesNoOtherRow) {
    const QList<qint64> idsBefore = allIds(p.db);
    removeThroughDialog(QStringLiteral("丙表"));
    EXPECT_EQ(p.messages.last().text, Deleted);
    // The last four ids belong to 丙表's four items. Nothing lies above them, so every other id
    // stays the same number.
    EXPECT_EQ(allIds(p.db), idsBefore.mid(0, idsBefore.size() - 4));
}

TEST_F(Deletion, GapsBelowTheBlockStayAndGapsAboveMoveDownWithTheirRows) {
    const qint64 highest = p.db.count("SELECT MAX(field_id) FROM fieldsattribute");
    p.db.exec("DELETE FROM fieldsattribute WHERE field_id = 2");            // below the block
    p.db.exec("DELETE FROM fieldsattribute WHERE field_id = ?", {highest}); // above it
    // The deletion just above freed the highest id, so the row below it can move up one. That
    // leaves highest - 1 unused inside 丙表's block.
    p.db.exec("UPDATE fieldsattribute SET field_id = field_id + 1 WHERE field_id = ?", {highest - 1});

    UserTableDeletion::remove(p.db, QStringLiteral("乙表"));

    // With H as the old highest id, 乙表 held H - 5 and H - 4, and 丙表 now holds H - 3, H - 2 and H.
    // Moving down two gives H - 5, H - 4 and H - 2, so the gap at H - 1 is now at H - 3. The gap
    // at 2 is not closed, since only rows above the deleted ones move.
    const QList<qint64> ids = allIds(p.db);
    EXPECT_FALSE(ids.contains(2));
    EXPECT_TRUE(ids.contains(1));
    EXPECT_TRUE(ids.contains(3));
    // The row that stood above a gap at the top still does, two lower.
    EXPECT_EQ(ids.last(), highest - 2);
    EXPECT_FALSE(ids.contains(highest - 3));
    EXPECT_TRUE(ids.contains(highest - 4));
}

TEST_F(Deletion, RowsOfOneTableInTwoPlacesLeaveNoDuplicateIds) {
    // 乙表's second row swaps places with 丙表's first: 乙表 holds b and b + 2, 丙表 b + 1 and above.
    const qint64 b = dictionaryRows(p.db, QStringLiteral("乙表")).first().fieldId;
    // The swap goes through -1 so that two rows never hold the same id between the statements.
    p.db.exec("UPDATE fieldsattribute SET field_id = -1 WHERE field_id = ?", {b + 1});
    p.db.exec("UPDATE fieldsattribute SET field_id = ? WHERE field_id = ?", {b + 1, b + 2});
    p.db.exec("UPDATE fieldsattribute SET field_id = ? WHERE field_id = -1", {b + 2});
    const QStringList order = rowOrder();

    UserTableDeletion::remove(p.db, QStringLiteral("乙表"));

    // A row moves down by the number of deleted rows below it, not by the size of the whole table.
    // 丙表's first row at b + 1 has one deleted row below it and goes to b; the next, at b + 3, has
    // two and goes to b + 1. Taking 2 from both would put the first on b - 1, which 甲表's last row
    // already holds.
    const QList<qint64> ids = allIds(p.db);
    for (qsizetype i = 0; i < ids.size(); ++i)
        ASSERT_EQ(ids[i], i + 1);
    QStringList expectedOrder = order;
    expectedOrder.removeAll(QStringLiteral("乙表#1"));
    expectedOrder.removeAll(QStringLiteral("乙表#2"));
    EXPECT_EQ(rowOrder(), expectedOrder);
}

TEST_F(Deletion, EmptyChoiceAndMissingTablesChangeNothing) {
    const qint64 before = dictionarySize();
    removeThroughDialog(QString());
    // Comparing the whole message list also shows that the question was not asked.
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("请选择自定义报表，否则无法删除")});
    EXPECT_EQ(p.messages.last().title, QString());
    // Names are compared as typed: a blank before or after 甲表 makes it another name, and the
    // existing table stays.
    for (const QString& name : {QStringLiteral("丁表"), QStringLiteral(" 甲表"), QStringLiteral("甲表 ")}) {
        p.messages.clear();
        removeThroughDialog(name);
        EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("该表已被删除，不能再次删除")});
    }
    EXPECT_TRUE(p.db.tableExists(QStringLiteral("甲表")));
    EXPECT_EQ(dictionarySize(), before);
}

// SQLite ignores letter case in table names, so a DROP for "SALES" would hit "Sales". The exact
// comparison before it prevents this.
TEST_F(Deletion, ANameDifferingInLetterCaseIsNotFound) {
    UserTableCreation::createTable(p.db, "Sales", {"a"});
    removeThroughDialog("SALES");
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("该表已被删除，不能再次删除")});
    EXPECT_TRUE(p.db.tableExists("Sales"));
}

TEST_F(Deletion, SystemAndBuiltInTablesTypedIntoTheBoxAreNeverDropped) {
    const qint64 before = dictionarySize();
    for (const QString& name : {QStringLiteral("corporation"), QStringLiteral("fieldsattribute"),
                                QStringLiteral("利润表"), QStringLiteral("产品主要原材料成本差异分析")}) {
        p.messages.clear();
        removeThroughDialog(name);
        EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("系统表和系统自带的报表不能删除")})
            << name.toStdString();
        EXPECT_TRUE(p.db.tableExists(name));
        // The refusal is in remove itself as well as in the dialog, so a caller that skips the
        // dialog gets a DbError and the table stays.
        EXPECT_THROW(UserTableDeletion::remove(p.db, name), DbError);
        EXPECT_TRUE(p.db.tableExists(name));
    }
    EXPECT_EQ(dictionarySize(), before);
}

TEST_F(Deletion, NoToTheQuestionChangesNothing) {
    const QList<qint64> ids = allIds(p.db);
    // The answer must be set before the click, because the question is asked while the click is
    // being handled.
    p.messages.answerNext(false);
    removeThroughDialog(QStringLiteral("甲表"));
    EXPECT_EQ(p.messages.texts(), QStringList{Question});
    EXPECT_TRUE(p.db.tableExists(QStringLiteral("甲表")));
    EXPECT_EQ(allIds(p.db), ids);
}

TEST_F(Deletion, ASecondPressOnTheDeletedNameFindsItGone) {
    frmDeleteTable dialog(p.ctx);
    child<QComboBox>(dialog, "Combo1")->setEditText(QStringLiteral("甲表"));
    click(dialog, "Command1");
    p.messages.clear();
    // The same dialog is still open and its box still holds the old name, so the second press must
    // look the table up again instead of relying on the list it was filled with.
    click(dialog, "Command1");
    EXPECT_EQ(p.messages.texts(), QStringList{QStringLiteral("该表已被删除，不能再次删除")});
}

TEST_F(Deletion, ATableWithoutDictionaryRowsIsDroppedAndNothingRenumbered) {
    // Made with plain SQL, so the table has the six fixed columns but no items and no dictionary
    // rows. With no ids removed, there is no space to close.
    p.db.exec("CREATE TABLE \"散表\" (corp_id TEXT, year TEXT, month TEXT, day TEXT, period TEXT, ysorsj "
              "TEXT)");
    const QList<qint64> ids = allIds(p.db);
    removeThroughDialog(QStringLiteral("散表"));
    EXPECT_EQ(p.messages.texts(), (QStringList{Question, Deleted}));
    EXPECT_FALSE(p.db.tableExists(QStringLiteral("散表")));
    EXPECT_EQ(allIds(p.db), ids);
}

TEST_F(Deletion, AFailedRenumberingLeavesTableRowsAndIdsAsTheyWere) {
    const QList<qint64> ids = allIds(p.db);
    const QStringList order = rowOrder();
    // The trigger refuses the update that renumbers. 甲表 is deleted because rows lie above it; with
    // 丙表 no row would need a new id and the trigger would not fire.
    p.db.exec("CREATE TRIGGER refuse_renumber BEFORE UPDATE OF field_id ON fieldsattribute "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    removeThroughDialog(QStringLiteral("甲表"));
    EXPECT_EQ(p.messages.texts(), (QStringList{Question, DeletionFailed}));
    EXPECT_EQ(p.messages.last().title, QString());
    // Table, rows and ids stand or fall together: whatever was dropped or deleted before the
    // refused update must come back. The 9 columns are the six fixed ones and three items.
    EXPECT_TRUE(p.db.tableExists(QStringLiteral("甲表")));
    EXPECT_EQ(p.db.columns(QStringLiteral("甲表")).size(), 9);
    EXPECT_EQ(allIds(p.db), ids);
    EXPECT_EQ(rowOrder(), order);
}

TEST_F(Deletion, ACreatedTableCanBeDeletedAndItsNameUsedAgain) {
    UserTableDeletion::remove(p.db, QStringLiteral("甲表"));
    UserTableCreation::createTable(p.db, QStringLiteral("甲表"), {QStringLiteral("新项目")});
    EXPECT_EQ(dictionaryRows(p.db, QStringLiteral("甲表")).size(), 1);
    // The highest id equals the number of rows, so the new table's row was placed directly after
    // the closed-up ids.
    EXPECT_EQ(allIds(p.db).last(), allIds(p.db).size());
}

} // namespace
