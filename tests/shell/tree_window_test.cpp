// The tree-navigation window: its nodes run the main window's items and follow their enabled state.
#include "shell/MenuWiring.h"
#include "shell/TreeNavigation.h"
#include "shell/frmMain.h"
#include "shell/frmMain1.h"
#include "statements/frmModifyData.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Clicks a node where it is drawn. The branches are expanded first because an item under a
// collapsed parent has no visible rectangle, and the rectangle is read after scrolling because
// scrolling moves it. The click goes to the viewport, the widget on which the view receives its
// mouse events.
void click(frmMain1& tree, int index) {
    auto* view = tree.findChild<QTreeWidget*>("TreeView1");
    QTreeWidgetItem* item = tree.node(index);
    view->expandAll();
    view->scrollToItem(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(item).center());
}

// Logs in before the main window is built, since the window takes the context of that session. p
// is declared before main, so the window is destroyed before the program whose context it was
// given.
struct Windows {
    Windows() {
        p.loginDemo();
        main = std::make_unique<frmMain>(p.ctx);
    }
    TestProgram p;
    std::unique_ptr<frmMain> main;
};

} // namespace

TEST(TreeWindow, NodesInCreationOrderUnderTheirParents) {
    Windows w;
    frmMain1 tree(w.p.ctx, w.main.get());
    EXPECT_EQ(tree.windowTitle(), QStringLiteral("Orvanta"));
    EXPECT_EQ(tree.findChild<QTreeWidget*>("TreeView1")->topLevelItemCount(), 10);
    EXPECT_EQ(treeNodes().size(), 88u);
    // Nodes are numbered from 1 in creation order over the whole tree, not within their parent.
    // Captions repeat, for example "成长分析" at 47 and 59, so only the number tells such nodes apart.
    const std::pair<int, const char*> expected[] = {
        {1, "公司管理"},      {10, "自定义分析"},   {15, "退出"},       {23, "查询数据全部期间"},
        {29, "集团分析设置"}, {34, "参考行业标准"}, {36, "不万元显示"}, {37, "利润分析"},
        {47, "成长分析"},     {48, "综合分析"},     {59, "成长分析"},   {84, "综合分析"},
        {85, "增加指标"},     {88, "删除指标"}};
    for (const auto& [index, caption] : expected)
        EXPECT_EQ(tree.node(index)->text(0), QString::fromUtf8(caption)) << index;
    // Two neighbouring branches: the leaf at 37 belongs to node 5 and the leaf at 60 to node 6.
    EXPECT_EQ(tree.node(37)->parent(), tree.node(5));
    EXPECT_EQ(tree.node(60)->parent(), tree.node(6));
    EXPECT_EQ(tree.node(30)->parent(), tree.node(26));
    EXPECT_EQ(tree.node(88)->parent(), tree.node(9));
    EXPECT_EQ(tree.node(10)->childCount(), 0);
    // Every leaf that runs a main-window item names one that exists.
    for (const TreeNode& n : treeNodes()) {
        // Nodes of other kinds do not run an item of the main window, so there is nothing to look
        // up for them.
        if (n.kind == TreeNode::Kind::MenuItem) {
            EXPECT_NE(findMenuItem(w.main.get(), n.item), nullptr) << n.item.objectName().toStdString();
        }
    }
}

TEST(TreeWindow, ReportLeafRunsTheMainWindowsItem) {
    Windows w;
    int indicatorRuns = 0;
    // The handler goes to the main window's item, not to the tree; a click on leaf 37 must reach
    // it through that item.
    connectMenuItem(w.main.get(), "mnuZb_lr", [&] { ++indicatorRuns; });
    frmMain1 tree(w.p.ctx, w.main.get());
    tree.show();
    // Three periods are what keeps the analysis menus enabled at this point; the later steps set 0
    // and then 3 again.
    EXPECT_EQ(w.p.state.PeriodCount, QStringLiteral("3"));
    ASSERT_TRUE(tree.node(37)->flags() & Qt::ItemIsEnabled);
    click(tree, 37);
    EXPECT_EQ(indicatorRuns, 1);

    // An item nothing is connected to stays unusable here too.
    EXPECT_FALSE(tree.node(49)->flags() & Qt::ItemIsEnabled);
    click(tree, 49);

    // Without periods the main window disables its analysis menus, and the tree follows.
    w.p.state.PeriodCount = QStringLiteral("0");
    // The test refreshes the main window alone and never touches the tree, so the changed flag of
    // node 37 shows that the tree follows by itself.
    w.main->refreshAnalysisEnabled();
    EXPECT_FALSE(tree.node(37)->flags() & Qt::ItemIsEnabled);
    click(tree, 37);
    // Still 1 from the first click: the click on the disabled leaf added nothing.
    EXPECT_EQ(indicatorRuns, 1);
    w.p.state.PeriodCount = QStringLiteral("3");
    w.main->refreshAnalysisEnabled();
    EXPECT_TRUE(tree.node(37)->flags() & Qt::ItemIsEnabled);
}

TEST(TreeWindow, ToolbarRunsTheMainWindowsButtons) {
    Windows w;
    int comprehensive = 0, units = 0;
    connectMenuItem(w.main.get(), ToolbarButton::IndicatorReports, [&] { ++comprehensive; });
    // This handler is attached to the menu command, yet the tree's AddUnit button below has to run
    // it.
    connectMenuItem(w.main.get(), MenuCommand::AddUnit, [&] { ++units; });
    int group = 0;
    // The group settings run the callback passed here instead of a main window item; without it
    // their node and button are disabled.
    frmMain1 tree(w.p.ctx, w.main.get(), [&] { ++group; });
    ASSERT_TRUE(tree.toolbarButton(ToolbarButton::IndicatorReports)->isEnabled());
    tree.toolbarButton(ToolbarButton::IndicatorReports)->trigger();
    EXPECT_EQ(comprehensive, 1);
    tree.toolbarButton(ToolbarButton::AddUnit)->trigger();
    EXPECT_EQ(units, 1);
    tree.toolbarButton(ToolbarButton::GroupSettings)->trigger();
    EXPECT_EQ(group, 1);
    // Nothing behind the chart button.
    EXPECT_FALSE(tree.toolbarButton(ToolbarButton::ChartReports)->isEnabled());
    EXPECT_EQ(tree.toolbarButton(ToolbarButton::Exit)->text(), QStringLiteral("退出"));
    EXPECT_EQ(tree.toolbarButton(ToolbarButton::Help), nullptr); // this toolbar has none

    // The buttons keep their order, captions and names: "Toolbar1_1" to "Toolbar1_11".
    const QStringList captions{"增加公司", "增加用户", "导入数据", "时间设定",   "集团分析设置", "指标分析",
                               "图形分析", "文字分析", "图文分析", "自定义指标", "退出"};
    const QList<QAction*> shown = tree.findChild<QToolBar*>("Toolbar1")->actions();
    // The loop indexes captions by the position in shown, so a different count has to end the test
    // here.
    ASSERT_EQ(shown.size(), captions.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->text(), captions[i]);
        // Names count from 1 and positions from 0: the first button is "Toolbar1_1", the one at
        // position 10 is "Toolbar1_11".
        EXPECT_EQ(shown[i]->objectName(), QStringLiteral("Toolbar1_%1").arg(i + 1));
        EXPECT_FALSE(shown[i]->icon().isNull()) << i;
    }
}

TEST(TreeWindow, GroupNodeWithoutItsDialogIsUnusable) {
    Windows w;
    frmMain1 tree(w.p.ctx, w.main.get());
    // The window was built without the group callback, so the node and the toolbar button for it
    // must both be disabled.
    EXPECT_FALSE(tree.node(29)->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(tree.toolbarButton(ToolbarButton::GroupSettings)->isEnabled());
}

TEST(TreeWindow, StartValuesAndTheNoticeForOtherUsers) {
    Windows w;
    // Set to the opposite of the expected start values, so the checks pass only if building the
    // tree window resets them: false to true, true to false and 2 to 0.
    w.p.state.RefTradeIndex = false;
    w.p.state.ShowGrowth = true;
    w.p.state.GroupCorpCount = 2;
    frmMain1 tree(w.p.ctx, w.main.get());
    EXPECT_TRUE(w.p.state.RefTradeIndex);
    EXPECT_FALSE(w.p.state.ShowGrowth);
    EXPECT_TRUE(w.p.state.UnitIsYuan);
    EXPECT_EQ(w.p.state.GroupCorpCount, 0);
    // The entry at index 2 holds 2011, the earliest of the three years named in the notice below.
    EXPECT_EQ(w.p.state.PeriodTable[2].ZcfzYear, QStringLiteral("2011"));
    EXPECT_TRUE(w.p.messages.empty()); // the demonstration administrator is not told

    // The name is changed before the second window is built, because the notice appears during
    // construction. Exactly one message is expected, as the first window gave none.
    w.p.state.UserName = QStringLiteral("analyst");
    frmMain1 other(w.p.ctx, w.main.get());
    ASSERT_EQ(w.p.messages.messages.size(), 1);
    EXPECT_EQ(w.p.messages.last().title, QStringLiteral("设定分析时间提示"));
    EXPECT_EQ(w.p.messages.last().text,
              QStringLiteral("分析时间默认为2011年12月31日、2012年12月31日、2013年12月31日三期\n") +
                  QString(34, ' ') + QStringLiteral("请设定需要的分析时间"));
    EXPECT_EQ(w.p.messages.last().icon, MessageService::Icon::Information);
}

TEST(TreeWindow, SwitchesRenameThemselvesAndSetTheirOption) {
    Windows w;
    frmMain1 tree(w.p.ctx, w.main.get());
    tree.show();
    struct Step {
        int node;
        const char* caption;
        // A pointer to member lets each row of the table name the option it checks, read below as
        // state.*option.
        bool RunState::*option;
        bool value;
        const char* text;
    };
    // Each row gives the caption, the stored value and the notice after the click. The order
    // matters because every switch is clicked twice: node 34 starts at true, so its first click
    // stores false and its second stores true again. Node 35 starts at false and goes the other
    // way.
    const Step steps[] = {
        {34, "行业标准参考", &RunState::RefTradeIndex, false, "分析报告参考行业标准设定已取消！"},
        {34, "参考行业标准", &RunState::RefTradeIndex, true, "分析报告参考行业标准已设定完毕！"},
        {35, "增长额增长率不显示", &RunState::ShowGrowth, true, "图文综合分析指标表格中显示增长额增长率"},
        {35, "不显示增长额增长率", &RunState::ShowGrowth, false, "图文综合分析指标表格中不显示增长额增长率"},
        {36, "万元显示", &RunState::UnitIsYuan, false, "单位显示为万元"},
        {36, "不万元显示", &RunState::UnitIsYuan, true, "单位显示为元"},
    };
    for (const Step& s : steps) {
        click(tree, s.node);
        EXPECT_EQ(tree.node(s.node)->text(0), QString::fromUtf8(s.caption));
        EXPECT_EQ(w.p.state.*s.option, s.value) << s.caption;
        EXPECT_EQ(w.p.messages.last().text, QString::fromUtf8(s.text));
        EXPECT_EQ(w.p.messages.last().icon, MessageService::Icon::Information);
    }
}

TEST(TreeWindow, ClosingEndsTheMainWindowToo) {
    Windows w;
    // Both windows are shown first; otherwise the main window would count as not visible without
    // having been closed.
    w.main->show();
    frmMain1 tree(w.p.ctx, w.main.get());
    tree.show();
    // Node 15 is the exit leaf "退出", so the close comes from inside the tree's own click handling.
    click(tree, 15);
    EXPECT_FALSE(tree.isVisible());
    EXPECT_FALSE(w.main->isVisible());
}

namespace {

// Makes the node current and sends the key to the view itself, not to the viewport as for a click.
// Expanding first keeps a leaf from being hidden under a closed branch.
void press(frmMain1& tree, int index, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    auto* view = tree.findChild<QTreeWidget*>("TreeView1");
    view->expandAll();
    view->setCurrentItem(tree.node(index));
    QTest::keyClick(view, key, modifiers);
}

} // namespace

TEST(TreeWindow, EnterAndSpaceRunTheFocusedLeafAsAClickDoes) {
    Windows w;
    int indicatorRuns = 0, unitRuns = 0;
    connectMenuItem(w.main.get(), "mnuZb_lr", [&] { ++indicatorRuns; });
    connectMenuItem(w.main.get(), "mnuGs_zj", [&] { ++unitRuns; });
    frmMain1 tree(w.p.ctx, w.main.get());
    tree.show();
    press(tree, 37, Qt::Key_Return);
    // Enter on the number pad arrives with KeypadModifier, so that modifier must not stop the leaf
    // as Ctrl does below.
    press(tree, 37, Qt::Key_Enter, Qt::KeypadModifier);
    press(tree, 37, Qt::Key_Space);
    EXPECT_EQ(indicatorRuns, 3);
    press(tree, 11, Qt::Key_Return);
    EXPECT_EQ(unitRuns, 1);

    // A held key runs its leaf once; a key with Ctrl runs nothing.
    auto* view = tree.findChild<QTreeWidget*>("TreeView1");
    view->setCurrentItem(tree.node(37));
    // The last argument marks the event as an auto-repeat, which is how a held key arrives. It is
    // built by hand because QTest::keyClick sends a fresh press, and the count has to stay at 3.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(view, &held);
    press(tree, 37, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(indicatorRuns, 3);

    // A switch switches; a branch and an unusable leaf run nothing.
    press(tree, 34, Qt::Key_Space);
    EXPECT_EQ(tree.node(34)->text(0), QStringLiteral("行业标准参考"));
    EXPECT_FALSE(w.p.state.RefTradeIndex);
    // Counted after the switch has shown its notice, so that a change from here on could come only
    // from the branch or the unusable leaf.
    const qsizetype messages = w.p.messages.messages.size();
    press(tree, 5, Qt::Key_Return);
    press(tree, 49, Qt::Key_Return);
    EXPECT_EQ(w.p.messages.messages.size(), messages);
    EXPECT_EQ(indicatorRuns, 3);
}

TEST(TreeWindow, ModifyDataLeafShowsOneDialogThatBlocksNothing) {
    Windows w;
    int indicatorRuns = 0;
    connectMenuItem(w.main.get(), "mnuZb_lr", [&] { ++indicatorRuns; });
    // The item is connected to an empty handler, so the missing dialog is the only thing that
    // keeps leaf 24 disabled below.
    connectMenuItem(w.main.get(), "mnuSj_xg", [] {});
    frmMain1 tree(w.p.ctx, w.main.get());
    tree.show();
    // Without a dialog to show the leaf is unusable.
    EXPECT_FALSE(tree.node(24)->flags() & Qt::ItemIsEnabled);
    int made = 0;
    // Supplies the function that makes the dialog, with made counting its calls. Leaf 24 becomes
    // enabled at once, without building the tree window again.
    tree.setModelessDialog([&](QWidget* parent) -> QDialog* {
        ++made;
        return frmModifyData::createLoaded(w.p.ctx, parent);
    });
    ASSERT_TRUE(tree.node(24)->flags() & Qt::ItemIsEnabled);

    press(tree, 24, Qt::Key_Return);
    // A QPointer turns null when its object is deleted, which is how the checks below see that the
    // dialog is really gone and not just hidden.
    const QPointer<frmModifyData> dialog = tree.findChild<frmModifyData*>("frmModifyData");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("修改数据"));

    // The tree answers while it is open, and a second run brings back the same dialog.
    press(tree, 37, Qt::Key_Return);
    EXPECT_EQ(indicatorRuns, 1);
    // Hiding is not closing: the dialog lives on, so the next run shows the same one and made
    // stays at 1.
    dialog->hide();
    click(tree, 24);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(tree.findChildren<frmModifyData*>().size(), 1);
    EXPECT_TRUE(dialog->isVisible());

    // Closed by the user, it is gone; the next run makes a new one.
    dialog->close();
    // The deletion is deferred to a posted event, and no event loop runs here to deliver it, so
    // the test delivers it by hand before checking the pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialog, nullptr);
    press(tree, 24, Qt::Key_Space);
    EXPECT_EQ(made, 2);
    const QPointer<frmModifyData> second = tree.findChild<frmModifyData*>("frmModifyData");
    ASSERT_NE(second, nullptr);

    // Closing the tree window closes it with the window.
    tree.close();
    // The tree object itself still exists at this point, so the null pointer below comes from
    // closing the window and not from the tree's destructor.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(second, nullptr);
}

TEST(TreeWindow, ModifyDataLeafFollowsTheMainWindowsItem) {
    Windows w;
    frmMain1 tree(w.p.ctx, w.main.get());
    int made = 0;
    // Returns no dialog, standing for one that could not load; made still records that the leaf
    // asked for it.
    tree.setModelessDialog([&](QWidget*) -> QDialog* {
        ++made;
        return nullptr;
    });
    // The main window's item is connected to nothing here: the leaf is unusable as the item is.
    EXPECT_FALSE(tree.node(24)->flags() & Qt::ItemIsEnabled);
    press(tree, 24, Qt::Key_Return);
    EXPECT_EQ(made, 0);
    connectMenuItem(w.main.get(), "mnuSj_xg", [] {});
    // Connecting the item after the tree was built is enough to enable the leaf.
    EXPECT_TRUE(tree.node(24)->flags() & Qt::ItemIsEnabled);
    // A dialog that could not load shows nothing, and nothing is left open.
    press(tree, 24, Qt::Key_Return);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(tree.findChildren<QDialog*>().size(), 0);
}
