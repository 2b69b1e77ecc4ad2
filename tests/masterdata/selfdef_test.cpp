/*
 * Follows user-defined indices, each a numerator item over a denominator item, through the
 * selfdefindex table: how the items are listed, and how an index is added, modified, deleted and
 * shown. Inputs name an item by its numbered list entry, while a stored row holds the item's
 * table, column and caption. The function tests call add, modify and delete on the database of a
 * TestProgram and read the table back; the window tests operate the controls and then check the
 * recorded messages and, where something was to be written, the same table. Many tests refer to
 * rows by position, which works because rows are read in insertion order.
 */
#include "common/Database.h"
#include "masterdata/SelfDefIndex.h"
#include "masterdata/SelfDefIndexLists.h"
#include "masterdata/frmModifyIndex2.h"
#include "masterdata/frmSelfDefIndex.h"
#include "support/TestProgram.h"
#include "widgets/GridWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

constexpr auto BS = StatementKind::BalanceSheet;
constexpr auto IC = StatementKind::Income;
constexpr auto CF = StatementKind::CashFlow;

// The item numbers start at 1, as in the list entries, and 0 means that nothing was chosen. So
// (IC, 20) takes position 19 and yields "20 固定成本加项", while (IC, 0) yields an empty entry. A number
// beyond the end of the list is not allowed.
SelfDefIndexInput definition(const QString& name, const QString& topic, StatementKind numeKind,
                             int numeNumber, StatementKind denoKind, int denoNumber) {
    SelfDefIndexInput in;
    in.name = name;
    in.topic = topic;
    in.numeratorStatement = numeKind;
    in.numeratorEntry = numeNumber > 0 ? statementItemEntries(numeKind).at(numeNumber - 1) : QString();
    in.denominatorStatement = denoKind;
    in.denominatorEntry = denoNumber > 0 ? statementItemEntries(denoKind).at(denoNumber - 1) : QString();
    return in;
}

// One raw table row. isselfdef is 1 for indices the user added; rows with 0 are kept in the same
// table but stay out of the user's lists.
struct StoredIndex {
    QString name, topic, numeTable, numeAcct, numeChn, denoTable, denoAcct, denoChn;
    int isselfdef = 0;
};

std::vector<StoredIndex> storedIndices(Database& db) {
    std::vector<StoredIndex> rows;
    // Without an explicit order the database could return rows in any sequence. Sorting by rowid
    // gives the order of insertion, on which checks such as rows[3] depend.
    for (const QSqlRecord& r : db.query("select * from selfdefindex order by rowid")) {
        rows.push_back({r.value("index_name").toString(), r.value("index_type").toString(),
                        r.value("nume_table_type").toString(), r.value("nume_acct").toString(),
                        r.value("nume_chn_acct").toString(), r.value("deno_table_type").toString(),
                        r.value("deno_acct").toString(), r.value("deno_chn_acct").toString(),
                        r.value("isselfdef").toInt()});
    }
    return rows;
}

const QString Profit = QStringLiteral("利润分析");
const QString Solvency = QStringLiteral("偿债分析");
const QString SameContent = QStringLiteral("系统中已经存在与该指标分析内容完全相同的指标，修改指标失败！");

} // namespace

// The counts and end entries fix the numbering. Since an entry's number is its position plus one,
// an item inserted in the middle would shift the numbers of all items after it.
TEST(SelfDefItems, ListsFollowTheStandardAccounts) {
    const std::tuple<StatementKind, int, const char*, const char*> cases[] = {
        {BS, 60, "1 货币资金", "60 负债和所有者权益（或股东权益）总计"},
        {IC, 23, "1 一、营业收入", "23 变动成本减项"},
        {CF, 35, "1 销售商品、提供劳务收到的现金", "35 期末现金及现金等价物余额"},
    };
    for (const auto& [kind, count, first, last] : cases) {
        const QStringList entries = statementItemEntries(kind);
        EXPECT_EQ(entries.size(), count);
        EXPECT_EQ(entries.first(), first);
        EXPECT_EQ(entries.last(), last);
    }
    EXPECT_EQ(statementItemEntries(IC).at(19), "20 固定成本加项");
    EXPECT_EQ(selfDefIndexTopics().size(), 11);
}

// The number in front of the entry selects the item. The column usually equals the caption, but
// items 20 and 23 of the income statement have short column names, so the two must not be
// exchanged. A number outside the list (24 of 23, or 0), a missing number and a non-number all
// give no item.
TEST(SelfDefItems, EntryNamesTheAccountColumn) {
    struct Case {
        StatementKind kind;
        const char* entry;
        const char* table; // nullptr: no item
        const char* column;
        const char* caption;
    };
    const Case cases[] = {
        {IC, "20 固定成本加项", "利润表", "gjia", "固定成本加项"},
        {IC, "23 变动成本减项", "利润表", "bjian", "变动成本减项"},
        {BS, "31 资产总计", "资产负债表", "资产总计", "资产总计"},
        {CF, "10 经营活动产生的现金流量净额", "现金流量表", "经营活动产生的现金流量净额",
         "经营活动产生的现金流量净额"},
        {IC, "24 不存在", nullptr, nullptr, nullptr},
        {IC, "0 零", nullptr, nullptr, nullptr},
        {BS, "货币资金", nullptr, nullptr, nullptr},
        {BS, "x 货币资金", nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const auto item = itemOfEntry(c.kind, c.entry);
        if (!c.table) {
            EXPECT_FALSE(item) << c.entry;
            continue;
        }
        // Leaves the test before the lines below can dereference an empty item.
        ASSERT_TRUE(item) << c.entry;
        EXPECT_EQ(item->table, c.table);
        EXPECT_EQ(item->column, c.column);
        EXPECT_EQ(item->caption, c.caption);
    }
}

TEST(SelfDefAdd, InputRefusalsInOrder) {
    struct Case {
        SelfDefIndexInput input;
        const char* message;
        IndexField focus;
    };
    // The fields are checked from top to bottom. The second case has everything missing and still
    // reports the name, and its three blanks show that the name is trimmed before the test for
    // emptiness.
    const Case cases[] = {
        {definition("", Profit, BS, 1, BS, 31), "请输入指标名称！", IndexField::Name},
        {definition("   ", "", BS, 0, BS, 0), "请输入指标名称！", IndexField::Name},
        {definition("甲", "", BS, 0, BS, 0), "请选择指标类型！", IndexField::Topic},
        {definition("甲", Profit, BS, 0, BS, 0), "请选择指标分子项！", IndexField::Numerator},
        {definition("甲", Profit, BS, 1, BS, 0), "请选择指标分母项！", IndexField::Denominator},
    };
    // One database serves all cases because a refused input writes nothing, which the final check
    // on the empty table confirms.
    TestProgram p;
    for (const Case& c : cases) {
        const IndexResult r = addSelfDefIndex(p.db, c.input);
        EXPECT_FALSE(r.ok) << c.message;
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.focus, c.focus) << c.message;
    }
    EXPECT_TRUE(storedIndices(p.db).empty());
}

TEST(SelfDefAdd, StoresTrimmedNameAndRefusesATakenName) {
    TestProgram p;
    IndexResult r = addSelfDefIndex(p.db, definition("  固定成本率 ", Profit, IC, 20, IC, 1));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, "添加自定义指标成功！");
    auto rows = storedIndices(p.db);
    // ASSERT, because the lines below index the first row.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "固定成本率");
    EXPECT_EQ(rows[0].topic, Profit);
    EXPECT_EQ(rows[0].numeTable, "利润表");
    // The stored account is the column name, whereas the caption goes into its own field; for this
    // item the two differ.
    EXPECT_EQ(rows[0].numeAcct, "gjia");
    EXPECT_EQ(rows[0].numeChn, "固定成本加项");
    EXPECT_EQ(rows[0].denoAcct, "一、营业收入");
    EXPECT_EQ(rows[0].isselfdef, 1);

    // Topic and content are new and the name differs just by trailing blanks. It is refused, so
    // names are compared after trimming.
    r = addSelfDefIndex(p.db, definition("固定成本率  ", Solvency, BS, 1, BS, 2));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "指标名称已经存在，自定义指标失败！");
    EXPECT_EQ(r.focus, IndexField::Name);

    // Another name may share the content; an index may divide an item by itself; an apostrophe is just text.
    EXPECT_TRUE(addSelfDefIndex(p.db, definition("同内容", Solvency, IC, 20, IC, 1)).ok);
    EXPECT_TRUE(addSelfDefIndex(p.db, definition("自比", Solvency, CF, 3, CF, 3)).ok);
    EXPECT_TRUE(addSelfDefIndex(p.db, definition("O'Neil's", Solvency, BS, 1, BS, 31)).ok);
    rows = storedIndices(p.db);
    // The first index and the three just added; the refused one left no row behind.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].name, "O'Neil's");
}

TEST(SelfDefAdd, DatabaseFailureIsReported) {
    TestProgram p;
    // With the table gone, the lookup of existing names is the first statement to fail, so the
    // message speaks of the query and not of the insertion.
    p.db.exec("drop table selfdefindex");
    const IndexResult r = addSelfDefIndex(p.db, definition("甲", Profit, BS, 1, BS, 31));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "查询数据库已有指标失败！");
}

namespace {

// Three indices: A (BS 1 / BS 31), B (IC 1 / IC 17), C (IC 1 / IC 17, the same content as B).
struct ThreeIndices {
    TestProgram p;
    ThreeIndices() {
        addSelfDefIndex(p.db, definition("A", Profit, BS, 1, BS, 31));
        addSelfDefIndex(p.db, definition("B", Profit, IC, 1, IC, 17));
        // Possible because adding compares names and not contents. The modify and delete tests
        // need this pair of equal contents.
        addSelfDefIndex(p.db, definition("C", Solvency, IC, 1, IC, 17));
    }
    // Reads the table anew on each call, so it shows the state after the change under test. A
    // missing name records a failure and returns an empty row, and the test goes on.
    StoredIndex row(const QString& name) {
        for (const StoredIndex& r : storedIndices(p.db))
            if (r.name == name) return r;
        ADD_FAILURE() << "no index " << name.toStdString();
        return {};
    }
};

} // namespace

TEST(SelfDefModify, ContentRules) {
    struct Case {
        const char* what;
        const char* name;
        SelfDefIndexInput input;
        QString message;
        // what index `name` holds afterwards: topic and numerator column
        const char* topic;
        const char* numeAcct;
    };
    const QString A = "A";
    // An index does not count as its own duplicate: A may keep BS 1 / BS 31 and change its topic.
    // B is refused even though its content stays the same, because C holds it too. Where a refused
    // case asks for a new topic, the old one is expected afterwards, so a refusal must come before
    // any write.
    const Case cases[] = {
        {"unchanged writes the topic again", "A", definition(A, Profit, BS, 1, BS, 31), "修改指标成功！",
         "利润分析", "货币资金"},
        {"topic only", "A", definition(A, Solvency, BS, 1, BS, 31), "修改指标成功！", "偿债分析", "货币资金"},
        {"new content", "A", definition(A, Solvency, CF, 10, IC, 1), "修改指标成功！", "偿债分析",
         "经营活动产生的现金流量净额"},
        {"content of another index", "A", definition(A, Solvency, IC, 1, IC, 17), SameContent, "利润分析",
         "货币资金"},
        {"content two others share", "B", definition("B", Solvency, IC, 1, IC, 17), SameContent, "利润分析",
         "一、营业收入"},
        {"no topic", "A", definition(A, "", BS, 1, BS, 31), "请选择指标类型！", "利润分析", "货币资金"},
        {"no numerator", "A", definition(A, Profit, BS, 0, BS, 31), "请选择指标分子项！", "利润分析",
         "货币资金"},
        {"no denominator", "A", definition(A, Profit, BS, 1, IC, 0), "请选择指标分母项！", "利润分析",
         "货币资金"},
    };
    for (const Case& c : cases) {
        // A fresh set per case, so that one accepted change cannot alter the contents the next
        // case is compared with.
        ThreeIndices t;
        const IndexResult r = modifySelfDefIndex(t.p.db, c.name, c.input);
        EXPECT_EQ(r.message, c.message) << c.what;
        // Ties the flag to the text: ok is true for the success message and false for every other
        // one.
        EXPECT_EQ(r.ok, r.message == "修改指标成功！") << c.what;
        const StoredIndex after = t.row(c.name);
        EXPECT_EQ(after.topic, c.topic) << c.what;
        EXPECT_EQ(after.numeAcct, c.numeAcct) << c.what;
        // A modification rewrites its row; it neither adds nor removes one.
        EXPECT_EQ(storedIndices(t.p.db).size(), 3u) << c.what;
    }
}

TEST(SelfDefModify, NewContentWritesEverySide) {
    ThreeIndices t;
    // A starts with balance-sheet items on both sides, so table, column and caption have to change
    // for the numerator and for the denominator.
    EXPECT_TRUE(modifySelfDefIndex(t.p.db, "A", definition("A", Solvency, IC, 21, CF, 35)).ok);
    const StoredIndex a = t.row("A");
    EXPECT_EQ(a.numeTable, "利润表");
    // Item 21 is another one whose column name differs from its caption.
    EXPECT_EQ(a.numeAcct, "gjian");
    EXPECT_EQ(a.numeChn, "固定成本减项");
    EXPECT_EQ(a.denoTable, "现金流量表");
    EXPECT_EQ(a.denoAcct, "期末现金及现金等价物余额");
    EXPECT_EQ(a.denoChn, "期末现金及现金等价物余额");
    // B still has its topic, so the update was limited to the named index.
    EXPECT_EQ(t.row("B").topic, Profit); // others untouched
}

TEST(SelfDefModify, ContentTestCountsRowsThatAreNotListed) {
    ThreeIndices t;
    // The last value marks this row as not user-defined, so it never appears in the user's list.
    // Its content still blocks A from becoming item 9 over item 31, so the user can be refused
    // because of an index the list does not show.
    t.p.db.exec(
        "insert into selfdefindex values ('内置', '利润分析', '资产负债表', '存货', '存货', '资产负债表', "
        "'资产总计', '资产总计', 0)");
    const IndexResult r = modifySelfDefIndex(t.p.db, "A", definition("A", Profit, BS, 9, BS, 31));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, SameContent);
}

// B and C have the same content, so a deletion that matched on content would take both. C
// surviving shows that the name decides.
TEST(SelfDefDelete, DeletesOnlyTheNamedIndex) {
    ThreeIndices t;
    const IndexResult r = deleteSelfDefIndex(t.p.db, "B");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, "删除指标成功！");
    const auto rows = storedIndices(t.p.db);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "A");
    EXPECT_EQ(rows[1].name, "C");
}

// ---- the windows ----

namespace {

// Gives null after recording the failure, as ADD_FAILURE does not end the test.
template <typename T> T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(name);
    if (!c) ADD_FAILURE() << "no control " << name;
    return c;
}

} // namespace

TEST(SelfDefIndexDialog, StatementOptionsRefillTheirItemList) {
    TestProgram p;
    frmSelfDefIndex dialog(p.ctx);
    EXPECT_EQ(dialog.windowTitle(), "自定义指标");
    auto* numerator = child<QComboBox>(&dialog, "cmbNumerator");
    auto* denominator = child<QComboBox>(&dialog, "cmbDenominator");
    // Both sides start on the balance sheet, hence 60 items each.
    EXPECT_EQ(numerator->count(), 60);
    EXPECT_EQ(denominator->count(), 60);
    EXPECT_TRUE(child<QRadioButton>(&dialog, "optNumeZcfz")->isChecked());
    // No topic is preselected, so the user has to choose one before OK can succeed.
    EXPECT_EQ(child<QComboBox>(&dialog, "cmbIndexType")->currentIndex(), -1);

    child<QRadioButton>(&dialog, "optNumeSy")->click();
    EXPECT_EQ(numerator->count(), 23);
    EXPECT_EQ(numerator->itemText(22), "23 变动成本减项");
    // Refilling drops the selection, since a position in the old statement's list means nothing in
    // the new one.
    EXPECT_EQ(numerator->currentIndex(), -1);
    EXPECT_EQ(denominator->count(), 60); // the other side keeps its list
    numerator->setCurrentIndex(19);
    // The option is already checked, so this click changes nothing. A refill on every click would
    // lose the item chosen a line above.
    child<QRadioButton>(&dialog, "optNumeSy")->click(); // selecting it again keeps list and selection
    EXPECT_EQ(numerator->currentText(), "20 固定成本加项");

    child<QRadioButton>(&dialog, "optDenoXjll")->click();
    EXPECT_EQ(denominator->count(), 35);
    // Index 9 is the item numbered 10, expected below as the stored denominator column.
    denominator->setCurrentIndex(9);
    child<QLineEdit>(&dialog, "txtIndexName")->setText(" 固定成本占经营现金 ");
    child<QComboBox>(&dialog, "cmbIndexType")->setCurrentText("风险分析");
    child<QPushButton>(&dialog, "cmbOk")->click();

    ASSERT_FALSE(p.messages.empty());
    EXPECT_EQ(p.messages.last().text, "添加自定义指标成功！");
    EXPECT_EQ(p.messages.last().title, "自定义分析指标");
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Information);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const auto rows = storedIndices(p.db);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "固定成本占经营现金");
    EXPECT_EQ(rows[0].topic, "风险分析");
    EXPECT_EQ(rows[0].numeAcct, "gjia");
    EXPECT_EQ(rows[0].denoAcct, "经营活动产生的现金流量净额");
}

TEST(SelfDefIndexDialog, RefusalKeepsTheDialogOpen) {
    TestProgram p;
    frmSelfDefIndex dialog(p.ctx);
    // With the name alone filled in, the topic is the first thing missing.
    child<QLineEdit>(&dialog, "txtIndexName")->setText("甲");
    child<QPushButton>(&dialog, "cmbOk")->click();
    EXPECT_EQ(p.messages.last().text, "请选择指标类型！");
    EXPECT_EQ(p.messages.last().title, "自定义分析指标");
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Error);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST(SelfDefEditor, OpensOnTheStoredIndexAndKeepsItsName) {
    ThreeIndices t;
    addSelfDefIndex(t.p.db, definition("D", Solvency, IC, 20, CF, 10));
    // Written out to match the stored row of D: name, topic, then table, column and caption of
    // each side. The editor is given this row, not a list entry, so it must find its way back from
    // "gjia" in "利润表" to the option and the entry numbered 20.
    SelfDefIndexRow row{"D",
                        Solvency,
                        "利润表",
                        "gjia",
                        "固定成本加项",
                        "现金流量表",
                        "经营活动产生的现金流量净额",
                        "经营活动产生的现金流量净额"};
    frmModifyIndex2 editor(t.p.ctx, row);
    EXPECT_EQ(editor.windowTitle(), "修改自定义指标");
    EXPECT_TRUE(child<QLineEdit>(&editor, "txtIndexName")->isReadOnly());
    EXPECT_EQ(child<QComboBox>(&editor, "cmbIndexType")->currentText(), Solvency);
    EXPECT_TRUE(child<QRadioButton>(&editor, "optNumeSy")->isChecked());
    EXPECT_EQ(child<QComboBox>(&editor, "cmbNumerator")->currentText(), "20 固定成本加项");
    EXPECT_TRUE(child<QRadioButton>(&editor, "optDenoXjll")->isChecked());
    EXPECT_EQ(child<QComboBox>(&editor, "cmbDenominator")->currentText(), "10 经营活动产生的现金流量净额");

    // Giving it the content of B is refused; the editor stays open.
    child<QRadioButton>(&editor, "optNumeSy")->click();
    // Index 0 is item 1 and, further down, index 16 is item 17: together the content that B and C
    // hold.
    child<QComboBox>(&editor, "cmbNumerator")->setCurrentIndex(0);
    child<QRadioButton>(&editor, "optDenoSy")->click();
    child<QComboBox>(&editor, "cmbDenominator")->setCurrentIndex(16);
    child<QPushButton>(&editor, "cmbOk")->click();
    EXPECT_EQ(t.p.messages.last().text, SameContent);
    EXPECT_EQ(t.p.messages.last().title, "修改指标");
    EXPECT_NE(editor.result(), QDialog::Accepted);

    child<QComboBox>(&editor, "cmbIndexType")->setCurrentText("成长分析");
    // The same editor goes on after the refusal. Index 14 is item 15, and since the numerator is
    // still item 1, this pair belongs to no other index and is accepted.
    child<QComboBox>(&editor, "cmbDenominator")->setCurrentIndex(14);
    child<QPushButton>(&editor, "cmbOk")->click();
    EXPECT_EQ(t.p.messages.last().text, "修改指标成功！");
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(t.row("D").topic, "成长分析");
    EXPECT_EQ(t.row("D").denoAcct, "三、利润总额");
}

TEST(SelfDefLists, GridShowsOnlyTheUsersIndicesWithoutColumnNames) {
    ThreeIndices t;
    t.p.db.exec(
        "insert into selfdefindex values ('内置', '利润分析', '资产负债表', '存货', '存货', '资产负债表', "
        "'资产总计', '资产总计', 0)");
    frmQueryIndex window(t.p.ctx);
    EXPECT_EQ(window.windowTitle(), "查询自定义指标");
    // Four rows are stored, but the one marked 0 is filtered out.
    EXPECT_EQ(window.rowCount(), 3);
    auto* grid = child<QTableView>(&window, "dtgrdIndex");
    // These columns remain in the model and can be read by name; the view merely hides them.
    for (const char* hidden : {"nume_acct", "deno_acct", "isselfdef"})
        EXPECT_TRUE(grid->isColumnHidden(window.columnIndex(hidden))) << hidden;
    const int nameColumn = window.columnIndex("index_name");
    EXPECT_FALSE(grid->isColumnHidden(nameColumn));
    EXPECT_EQ(window.model()->headerData(nameColumn, Qt::Horizontal).toString(), "指标名称");
    EXPECT_EQ(window.model()->headerData(window.columnIndex("nume_table_type"), Qt::Horizontal).toString(),
              "指标分子相所属报表");
}

// With no row there is nothing to act on, so both windows open with their button disabled.
TEST(SelfDefLists, WithoutIndicesModifyAndDeleteAreDisabled) {
    TestProgram p;
    frmModifyIndex1 modify(p.ctx);
    EXPECT_FALSE(child<QPushButton>(&modify, "cmdModify")->isEnabled());
    frmDeleteIndex remove(p.ctx);
    EXPECT_FALSE(child<QPushButton>(&remove, "cmdDel")->isEnabled());
}

TEST(SelfDefLists, ModifyOpensTheEditorForTheCurrentRowAndShowsTheChange) {
    ThreeIndices t;
    frmModifyIndex1 window(t.p.ctx);
    EXPECT_EQ(window.windowTitle(), "修改自定义指标");
    // Rows count from 0, so this is B, the second index inserted.
    window.setCurrentRow(1);
    SelfDefIndexRow opened;
    // Replaces the opening of the editor, so no dialog waits for input during the test. The
    // callback makes the change itself, and the copied row can be examined after the click has
    // returned.
    window.openEditor = [&](const SelfDefIndexRow& row) {
        opened = row;
        modifySelfDefIndex(t.p.db, row.name, definition(row.name, "成长分析", BS, 1, BS, 2));
    };
    child<QPushButton>(&window, "cmdModify")->click();
    EXPECT_EQ(opened.name, "B");
    EXPECT_EQ(opened.numeratorTable, "利润表");
    EXPECT_EQ(opened.denominatorCaption, "四、净利润");
    // The window is asked, not the database: the new topic appears here only if the list was read
    // again after the callback.
    EXPECT_EQ(window.value(1, "index_type").toString(), "成长分析");
}

TEST(SelfDefLists, DeleteAsksWithNoPreselectedAndDisablesWhenEmpty) {
    TestProgram p;
    addSelfDefIndex(p.db, definition("唯一", Profit, BS, 1, BS, 31));
    frmDeleteIndex window(p.ctx);
    auto* del = child<QPushButton>(&window, "cmdDel");
    ASSERT_TRUE(del->isEnabled());

    // The answer has to be queued before the click, because the question is asked and answered
    // inside it.
    p.messages.answerNext(false);
    del->click();
    EXPECT_EQ(p.messages.last().text, "是否删除当前记录？");
    EXPECT_EQ(p.messages.last().title, "删除指标");
    // No is the preselected answer, so confirming by habit does not delete anything.
    EXPECT_FALSE(p.messages.last().defaultYes);
    EXPECT_EQ(storedIndices(p.db).size(), 1u);

    p.messages.answerNext(true);
    del->click();
    // The last message is now the result and no longer the question, which came before it in the
    // same click.
    EXPECT_EQ(p.messages.last().text, "删除指标成功！");
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Information);
    EXPECT_TRUE(storedIndices(p.db).empty());
    EXPECT_EQ(window.rowCount(), 0);
    // Deleting the last index must also update the button, not just the list, or it would offer to
    // delete a row that is gone.
    EXPECT_FALSE(del->isEnabled());
}
