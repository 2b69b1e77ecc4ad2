/*
 * Covers the choice of units for a group analysis at two levels. The first tests call
 * applyGroupSelection and rowsInGroup directly on a RunState; the later ones press the buttons of
 * frmSetGroup and Dialog and then inspect the same state in TestProgram. A selection either
 * replaces the stored group as a whole or is refused with a message and leaves it untouched. In
 * the window flow, Dialog sets UseConsolidated first, and frmSetGroup relies on it when it is
 * built and when OK is pressed.
 */
#include "common/Database.h"
#include "masterdata/Dialog.h"
#include "masterdata/GroupSettings.h"
#include "masterdata/frmSetGroup.h"
#include "support/TestProgram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Names follow from the number, so unit(7) has the id "7" and the name 单位7, and the tests can work
// out expected values from ids alone.
UnitRow unit(int id) {
    return {QString::number(id), "单位" + QString::number(id), QStringLiteral("制造业")};
}

QVector<UnitRow> units(std::initializer_list<int> ids) {
    QVector<UnitRow> rows;
    for (int id : ids)
        rows.append(unit(id));
    return rows;
}

// Reads just the first GroupCorpCount entries, because GroupCorps also has entries beyond the
// current group.
QStringList groupIds(const RunState& s) {
    QStringList ids;
    for (int i = 0; i < s.GroupCorpCount; ++i)
        ids << s.GroupCorps[i].CorpId;
    return ids;
}

// A state holding a former group of units 1, 2 with unit 2 consolidated.
RunState formerGroup(bool useConsolidated) {
    // The index is set by hand after the selection because applyGroupSelection leaves it alone
    // when consolidation is off. Both variants thus start from index 2, and a test can tell a kept
    // index from a changed one.
    RunState s;
    s.UseConsolidated = useConsolidated;
    applyGroupSelection(s, units({1, 2}), false, "2");
    s.ConsolidatedCorpIndex = 2;
    return s;
}

} // namespace

// The stored index counts from 1 within the chosen units: for units 3 and 7, "3" gives 1 and "7"
// gives 2. Blanks around the number are ignored, and an entry of blanks counts as empty. The index
// field of a refused case is not used.
TEST(GroupSelection, ConsolidatedUnitMustBeInTheGroup) {
    struct Case {
        const char* consolidated;
        int index;           // expected ConsolidatedCorpIndex on success
        const char* message; // nullptr: accepted
        const char* title;
    };
    const Case cases[] = {
        {"7", 2, nullptr, nullptr},
        {" 7 ", 2, nullptr, nullptr},
        {"3", 1, nullptr, nullptr},
        {"5", 0, "选定的具有合并报表数据的单位编号不在已勾选的单位编号范围内，请重新选定",
         "单位编号选择有误"},
        {"", 0, "要考虑合并报表分析，应该指定具有合并报表数据的单位编号！", "合并报表分析"},
        {"  ", 0, "要考虑合并报表分析，应该指定具有合并报表数据的单位编号！", "合并报表分析"},
    };
    for (const Case& c : cases) {
        RunState s = formerGroup(true);
        // The result is empty when the selection was accepted; otherwise it holds the text and
        // title to show.
        const auto refusal = applyGroupSelection(s, units({3, 7}), true, c.consolidated);
        if (!c.message) {
            EXPECT_FALSE(refusal) << c.consolidated;
            EXPECT_EQ(s.ConsolidatedCorpIndex, c.index) << c.consolidated;
            EXPECT_EQ(groupIds(s), QStringList({"3", "7"}));
            EXPECT_TRUE(s.ShowByIndex);
            continue;
        }
        ASSERT_TRUE(refusal) << c.consolidated;
        EXPECT_EQ(refusal->message, c.message);
        EXPECT_EQ(refusal->title, c.title);
        // Nothing of the refused group is stored: the former group stays whole.
        EXPECT_EQ(groupIds(s), QStringList({"1", "2"})) << c.consolidated;
        EXPECT_EQ(s.ConsolidatedCorpIndex, 2);
        // The call asked for true, so false shows that this flag was not taken from the refused
        // selection either.
        EXPECT_FALSE(s.ShowByIndex);
        EXPECT_EQ(s.consolidatedIndex(), 2);
    }
}

// The consolidated unit is passed as "" throughout, which would be refused if the check ran.
// Acceptance therefore shows that the check is skipped for no unit, for one unit, and for several
// without consolidation.
TEST(GroupSelection, SizesOfTheGroup) {
    struct Case {
        std::vector<int> ids;
        bool useConsolidated;
        bool showByIndexTaken;
    };
    const Case cases[] = {
        {{}, true, false},        // none: the analyses take the logged-in unit
        {{4}, true, false},       // one: no consolidated-unit check, flags kept
        {{9, 4, 6}, false, true}, // several without consolidation: no check
    };
    for (const Case& c : cases) {
        RunState s = formerGroup(c.useConsolidated);
        QVector<UnitRow> checked;
        for (int id : c.ids)
            checked.append(unit(id));
        EXPECT_FALSE(applyGroupSelection(s, checked, true, "")) << c.ids.size();
        EXPECT_EQ(s.GroupCorpCount, static_cast<int>(c.ids.size()));
        // The requested true is taken over only in the case with several units; with none or one
        // the former false stays.
        EXPECT_EQ(s.ShowByIndex, c.showByIndexTaken) << c.ids.size();
        EXPECT_EQ(s.ConsolidatedCorpIndex, 2) << c.ids.size(); // kept
        for (size_t i = 0; i < c.ids.size(); ++i) {
            EXPECT_EQ(s.GroupCorps[i].CorpId, QString::number(c.ids[i])); // list order kept
            EXPECT_EQ(s.GroupCorps[i].CorpName, "单位" + QString::number(c.ids[i]));
            EXPECT_TRUE(s.GroupCorps[i].Spare.isEmpty());
        }
        // Entries beyond the new group are emptied.
        EXPECT_TRUE(s.GroupCorps[static_cast<int>(c.ids.size())].CorpId.isEmpty()) << c.ids.size();
    }
}

TEST(GroupSelection, MessagesOfTheClosingNotice) {
    EXPECT_EQ(groupDoneText(0), "没有设置任何一个单位参与集团分析！");
    EXPECT_EQ(groupDoneText(3), "集团分析设置完成！\n共设置了3个单位参与集团分析！");
    EXPECT_EQ(groupLimitReachedText(), "您已经选择了10000个单位参与集团分析！");
    EXPECT_EQ(groupLimitExceededText(), "系统最多只允许10000个单位参与集团分析！");
}

TEST(GroupSelection, CurrentGroupChecksTheFirstRowOfEachMember) {
    RunState s;
    applyGroupSelection(s, units({5, 2, 9}), false, "");
    // Unit 2 occurs at positions 1 and 4, and only position 1 is marked. Ticking both rows would
    // put the same unit into the group twice.
    const QVector<UnitRow> rows = units({1, 2, 3, 5, 2, 9});
    EXPECT_EQ(rowsInGroup(rows, s), QVector<bool>({false, true, false, true, false, true}));
}

// ---- the windows ----

namespace {

// A logged-in program together with an open unit list, plus shortcuts to operate it. The window is
// declared after p, so it is destroyed first, while the context it was given still exists.
struct GroupList {
    TestProgram p;
    std::unique_ptr<frmSetGroup> window;

    // Adds units 2 to unitCount; unit 1 is the demo company that is already in the table. With the
    // default of 0 nothing is added. The flag and the rows must be in place before the window is
    // built, since it reads them while it is constructed.
    explicit GroupList(int unitCount = 0, bool useConsolidated = false) {
        p.loginDemo();
        p.state.UseConsolidated = useConsolidated;
        p.db.transaction([&] {
            for (int id = 2; id <= unitCount; ++id)
                p.db.exec("insert into corporation (corp_id, corp_name, corp_trade) values (?, ?, ?)",
                          {id, "单位" + QString::number(id), QStringLiteral("商业")});
        });
        window = std::make_unique<frmSetGroup>(p.ctx);
    }
    QTreeWidget* list() { return window->findChild<QTreeWidget*>("lstvwCorp"); }
    // Rows count from 0 and the units from 1, so check(2) ticks unit 3. Changing the state also
    // sets off the window's own handling of the limit, as a user's click would.
    void check(int row, bool on = true) {
        list()->topLevelItem(row)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
    int checkedCount() {
        int n = 0;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            if (list()->topLevelItem(i)->checkState(0) == Qt::Checked) ++n;
        return n;
    }
    void click(const char* name) { window->findChild<QPushButton*>(name)->click(); }
};

} // namespace

TEST(SetGroup, ListsTheUnitsAndChecksTheCurrentGroup) {
    GroupList g(5);
    ASSERT_TRUE(g.window->loaded());
    EXPECT_EQ(g.window->windowTitle(), "集团分析设置");
    ASSERT_EQ(g.list()->topLevelItemCount(), 5);
    EXPECT_EQ(g.list()->headerItem()->text(1), "单位编号");
    EXPECT_EQ(g.list()->headerItem()->text(3), "所属行业");
    EXPECT_EQ(g.list()->topLevelItem(0)->text(2), "演示公司");
    EXPECT_EQ(g.checkedCount(), 0);
    // The window is never shown, so isVisible() would be false in either case. isVisibleTo() tells
    // whether the list would appear together with its window.
    EXPECT_FALSE(g.window->findChild<QComboBox*>("Combo1")->isVisibleTo(g.window.get()));

    g.check(1);
    g.check(2);
    g.check(4);
    g.click("cmdOK");
    EXPECT_EQ(g.p.messages.last().text, "集团分析设置完成！\n共设置了3个单位参与集团分析！");
    EXPECT_EQ(g.p.messages.last().title, "集团分析设置");
    EXPECT_EQ(g.window->result(), QDialog::Accepted);
    EXPECT_EQ(groupIds(g.p.state), QStringList({"2", "3", "5"}));
    EXPECT_EQ(g.p.state.GroupCorps[2].CorpTrade, "商业");

    // A second window on the same state has to tick the stored units 2, 3 and 5 again, which are
    // rows 1, 2 and 4.
    frmSetGroup reopened(g.p.ctx);
    auto* list = reopened.findChild<QTreeWidget*>("lstvwCorp");
    const Qt::CheckState expected[] = {Qt::Unchecked, Qt::Checked, Qt::Checked, Qt::Unchecked, Qt::Checked};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list->topLevelItem(i)->checkState(0), expected[i]) << i;
}

TEST(SetGroup, NoUnitCheckedEmptiesTheGroup) {
    TestProgram p;
    p.loginDemo();
    // Starts with unit 1 in the group, so that the button for clearing the ticks has something to
    // clear.
    applyGroupSelection(p.state, units({1}), false, "");
    frmSetGroup window(p.ctx);
    EXPECT_EQ(window.findChild<QTreeWidget*>("lstvwCorp")->topLevelItem(0)->checkState(0), Qt::Checked);
    window.findChild<QPushButton*>("cmdCancelAllSel")->click();
    window.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_EQ(p.messages.last().text, "没有设置任何一个单位参与集团分析！");
    EXPECT_EQ(p.state.GroupCorpCount, 0);
}

TEST(SetGroup, RefusedConsolidatedUnitKeepsTheWindowAndTheFormerGroup) {
    GroupList g(8, true);
    auto* combo = g.window->findChild<QComboBox*>("Combo1");
    EXPECT_TRUE(combo->isVisibleTo(g.window.get()));
    // The drop-down has 10000 entries although the table holds eight units, so its length does not
    // depend on the table.
    EXPECT_EQ(combo->count(), 10000);
    g.check(2); // unit 3
    g.check(6); // unit 7
    // Unit 5 exists but is not ticked, so OK must refuse it. The window stays usable, and the same
    // ticks are accepted once the text is "7".
    combo->setEditText("5");
    g.click("cmdOK");
    EXPECT_EQ(g.p.messages.last().text,
              "选定的具有合并报表数据的单位编号不在已勾选的单位编号范围内，请重新选定");
    EXPECT_EQ(g.p.messages.last().icon, MessageService::Icon::Information);
    EXPECT_EQ(g.p.state.GroupCorpCount, 0);
    EXPECT_NE(g.window->result(), QDialog::Accepted);

    combo->setEditText("7");
    g.click("cmdOK");
    EXPECT_EQ(g.p.state.GroupCorpCount, 2);
    // Unit 7 is the second of the ticked units 3 and 7, hence index 2.
    EXPECT_EQ(g.p.state.ConsolidatedCorpIndex, 2);
    EXPECT_EQ(g.p.state.consolidatedIndex(), 2);
}

TEST(SetGroup, LimitOfTenThousandUnits) {
    GroupList g;
    QVector<UnitRow> rows;
    // One unit more than allowed, handed straight to the window without filling the table. As rows
    // count from 0, row GroupLimit is the one too many.
    for (int id = 1; id <= GroupLimit + 1; ++id)
        rows.append(unit(id));
    g.window->setRows(rows);

    g.click("cmdAllSel");
    // Selecting everything stops at the limit and leaves the last row unticked, with a single
    // message rather than one for each row.
    EXPECT_EQ(g.checkedCount(), GroupLimit);
    EXPECT_EQ(g.list()->topLevelItem(GroupLimit)->checkState(0), Qt::Unchecked);
    ASSERT_EQ(g.p.messages.messages.size(), 1);
    EXPECT_EQ(g.p.messages.last().text, "系统最多只允许10000个单位参与集团分析！");
    EXPECT_EQ(g.p.messages.last().icon, MessageService::Icon::Information);

    // Checking the 10001st by hand is taken back.
    g.check(GroupLimit);
    EXPECT_EQ(g.list()->topLevelItem(GroupLimit)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(g.p.messages.last().text, "系统最多只允许10000个单位参与集团分析！");
    // The same text comes with the error icon when a tick by hand goes too far, but with the
    // information icon after the button.
    EXPECT_EQ(g.p.messages.last().icon, MessageService::Icon::Error);

    // Reaching exactly 10000 by hand gives the notice.
    g.check(0, false);
    g.p.messages.clear();
    // One tick was just removed, leaving 9999, so this one brings the count to exactly 10000 and
    // stays.
    g.check(0);
    ASSERT_EQ(g.p.messages.messages.size(), 1);
    EXPECT_EQ(g.p.messages.last().text, "您已经选择了10000个单位参与集团分析！");

    g.click("cmdOK");
    EXPECT_EQ(g.p.state.GroupCorpCount, GroupLimit);
    EXPECT_EQ(g.p.state.GroupCorps[GroupLimit - 1].CorpId, QString::number(GroupLimit));
}

TEST(SetGroup, LoadFailureClosesTheWindow) {
    TestProgram p;
    p.db.exec("drop table corporation");
    frmSetGroup window(p.ctx);
    EXPECT_FALSE(window.loaded());
    EXPECT_EQ(p.messages.last().text, "从数据库中装载单位信息表数据失败！");
    EXPECT_EQ(p.messages.last().title, "装载数据");
    // exec() has to return by itself after a failed load; a window that opened normally would
    // block the test here.
    EXPECT_EQ(window.exec(), QDialog::Rejected);
}

TEST(GroupDialog, SetsConsolidationThenOpensTheUnitList) {
    const std::pair<bool, const char*> cases[] = {{true, "集团分析中考虑合并报表数据"},
                                                  {false, "集团分析中不考虑合并报表数据"}};
    for (const auto& [checked, message] : cases) {
        TestProgram p;
        // Starts from the opposite value, so a dialog that left the flag alone would fail in both
        // cases.
        p.state.UseConsolidated = !checked;
        Dialog dialog(p.ctx);
        EXPECT_EQ(dialog.windowTitle(), "集团分析");
        bool listOpened = false;
        // Stands in for opening the real unit list, which would wait for a user. It captures p and
        // checked from this pass of the loop.
        dialog.openUnitList = [&](QWidget*) {
            listOpened = true;
            EXPECT_EQ(p.state.UseConsolidated, checked); // set before the list opens
        };
        dialog.findChild<QCheckBox*>("Check1")->setChecked(checked);
        dialog.findChild<QPushButton*>("OKButton")->click();
        EXPECT_TRUE(listOpened);
        EXPECT_EQ(p.messages.last().text, message);
        EXPECT_EQ(p.messages.last().title, "合并报表分析设定");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

TEST(GroupDialog, CancelChangesNothing) {
    TestProgram p;
    Dialog dialog(p.ctx);
    dialog.openUnitList = [](QWidget*) { ADD_FAILURE() << "the list must not open"; };
    dialog.findChild<QCheckBox*>("Check1")->setChecked(true);
    dialog.findChild<QPushButton*>("CancelButton")->click();
    EXPECT_FALSE(p.state.UseConsolidated);
    EXPECT_TRUE(p.messages.empty());
}
