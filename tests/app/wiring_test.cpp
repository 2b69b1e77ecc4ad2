// The program's wiring as a user meets it: every item of the menu bar a user can reach, every toolbar button
// and every leaf of the tree window has a handler, and each of them does something a user sees: a window,
// a message or a delivered report.
#include "app/ProgramWindows.h"
#include "app/Wiring.h"
#include "shell/MainMenus.h"
#include "shell/MainToolbar.h"
#include "shell/MenuWiring.h"
#include "shell/TreeNavigation.h"
#include "shell/frmMain.h"
#include "shell/frmMain1.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidgetItem>
#include <QUrl>
#include <utility>

namespace {

// The leaf items a user can reach: shown, under shown menus, in menu order.
void collectShownItems(const QList<QAction*>& actions, QList<QAction*>& items) {
    for (QAction* a : actions) {
        if (!a->isVisible() || a->isSeparator()) continue;
        if (a->menu())
            collectShownItems(a->menu()->actions(), items);
        else
            items << a;
    }
}

QList<QAction*> shownItems(frmMain& main) {
    QList<QAction*> items;
    collectShownItems(main.menuBar()->actions(), items);
    return items;
}

// What a user sees happen: windows opened, messages shown, documents delivered.
struct Seen {
    QStringList windows;
    qsizetype messages = 0;
    qsizetype delivered = 0;

    bool anything() const { return !windows.isEmpty() || messages > 0 || delivered > 0; }
};

class ProgramWiring : public ProgramWindows {
  protected:
    // Runs an action as the user's click would, closing every window it opens at once.
    Seen run(const std::function<void()>& action) {
        const qsizetype messages = p.messages.messages.size();
        const qsizetype delivered = reports.delivered.size() + documents.delivered.size();
        Seen seen;
        seen.windows = whileModal(action, [](QDialog* dialog) { dialog->reject(); });
        seen.messages = p.messages.messages.size() - messages;
        seen.delivered = reports.delivered.size() + documents.delivered.size() - delivered;
        return seen;
    }
};

TEST_F(ProgramWiring, EveryItemButtonAndTreeLeafAUserCanReachHasAHandler) {
    const QList<QAction*> items = shownItems(*main);
    EXPECT_GT(items.size(), 80);
    for (QAction* item : items) {
        EXPECT_TRUE(isMenuItemConnected(main, item->objectName())) << item->objectName().toStdString();
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    }
    for (const MainToolbarButton& b : mainToolbarButtons()) {
        QAction* button = main->toolbarButton(b.button);
        EXPECT_TRUE(isMenuItemConnected(main, button->objectName())) << b.caption.toStdString();
        EXPECT_TRUE(button->isEnabled()) << b.caption.toStdString();
    }

    // Nothing in the program opens the tree window; opened, its leaves run the main window's handlers.
    frmMain1 tree(p.ctx, main);
    wireTreeWindow(tree, p.ctx);
    const std::vector<TreeNode>& nodes = treeNodes();
    int leaves = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].kind != TreeNode::Kind::MenuItem && nodes[i].kind != TreeNode::Kind::Modeless) continue;
        ++leaves;
        EXPECT_TRUE(isMenuItemConnected(main, nodes[i].item.objectName()))
            << nodes[i].item.objectName().toStdString();
        EXPECT_TRUE(tree.node(int(i) + 1)->flags() & Qt::ItemIsEnabled)
            << nodes[i].item.objectName().toStdString();
    }
    EXPECT_EQ(leaves, 71);
    const std::vector<TreeToolbarButton>& buttons = treeToolbarButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].kind != TreeNode::Kind::MenuItem) continue;
        EXPECT_TRUE(isMenuItemConnected(main, buttons[i].item.objectName()))
            << buttons[i].item.objectName().toStdString();
        EXPECT_TRUE(tree.toolbarButton(buttons[i].button)->isEnabled())
            << buttons[i].item.objectName().toStdString();
    }
}

TEST_F(ProgramWiring, EveryItemAndToolbarButtonDoesSomethingAUserSees) {
    QList<QUrl> browsed;
    main->openUrl = [&browsed](const QUrl& url) {
        browsed << url;
        return true;
    };
    QSet<QString> topicReports;
    for (const ReportFamilyRules& rules : AnalysisTopics::families())
        for (const AnalysisTopic& topic : AnalysisTopics::all())
            topicReports << topic.menuItem(rules.family);
    for (QAction* item : shownItems(*main)) {
        const QString name = item->objectName();
        // Leaving the program is seen by its windows closing, which ends this test's main window.
        if (name == QStringLiteral("mnuGs_tc")) continue;
        const Seen seen = run([item] { item->trigger(); });
        EXPECT_TRUE(seen.anything()) << name.toStdString();
        // The report of each family and topic is delivered on the demonstration data without a word.
        if (topicReports.contains(name)) {
            EXPECT_EQ(seen.delivered, 1) << name.toStdString();
            EXPECT_EQ(seen.messages, 0) << name.toStdString();
            topicReports.remove(name);
        }
    }
    EXPECT_TRUE(topicReports.isEmpty());
    for (const MainToolbarButton& b : mainToolbarButtons()) {
        if (b.kind == MainToolbarButton::Kind::Window) continue; // the help and the exit, below
        const Seen seen = run([&] { main->toolbarButton(b.button)->trigger(); });
        EXPECT_TRUE(seen.anything()) << b.caption.toStdString();
    }
    main->toolbarButton(ToolbarButton::Help)->trigger();
    EXPECT_EQ(browsed.size(), 1);
    main->toolbarButton(ToolbarButton::Exit)->trigger();
    EXPECT_FALSE(main->isVisible());
}

TEST_F(ProgramWiring, EachItemOfTheHiddenDecisionMenusOpensItsModelsWindow) {
    const std::pair<MenuCommand, const char*> cases[] = {
        {MenuCommand::InventoryDecision, "inventory1"},
        {MenuCommand::FixedAssetDecision, "fixedasset1"},
        {MenuCommand::LongLoanCost, "longloan"},
        {MenuCommand::BondCost, "coupon"},
        {MenuCommand::PreferredStockCost, "previlige"},
        {MenuCommand::CommonStockCost, "commonstock"},
        {MenuCommand::RetainedProfitCost, "remainedprofit"},
        {MenuCommand::WeightedCapitalCost, "comprehensivecost"},
        {MenuCommand::CapitalStructureDecision, "capitaldicision"},
        {MenuCommand::ProductCosting, "category"},
        {MenuCommand::MaterialVariance, "material"},
        {MenuCommand::LabourVariance, "salary"},
        {MenuCommand::VariableOverheadVariance, "varymanu"},
        {MenuCommand::TwoFactorVariance, "twofactors"},
        {MenuCommand::ThreeFactorVariance, "threefactors"},
    };
    for (const auto& [command, window] : cases) {
        QAction* item = findMenuItem(main, command);
        ASSERT_NE(item, nullptr) << window;
        EXPECT_TRUE(item->isEnabled()) << window;
        const Seen seen = run([item] { item->trigger(); });
        EXPECT_EQ(seen.windows.join(','), QString::fromLatin1(window)) << window;
    }
}

TEST_F(ProgramWiring, TreeLeavesRunTheSameReportsAndOpenTheSameDialogs) {
    frmMain1 tree(p.ctx, main);
    // Leaves are told apart by their creation index: 37 the indicator, 61 the text and 73 the
    // text-and-chart report of the profit topic; 72 and 84 the layout dialogs; 10 the self-chosen analysis.
    const auto clickLeaf = [&](int index) {
        return run([&] { emit tree.findChild<QTreeWidget*>("TreeView1")->itemClicked(tree.node(index), 0); });
    };
    for (const int index : {37, 61, 73}) {
        const Seen seen = clickLeaf(index);
        EXPECT_TRUE(seen.windows.isEmpty()) << index;
        ASSERT_EQ(seen.delivered, 1) << index;
        EXPECT_TRUE(reports.delivered.last().title.contains(QStringLiteral("利润分析"))) << index;
    }
    EXPECT_EQ(clickLeaf(72).windows, QStringList{"frmDisSelWz"});
    EXPECT_EQ(clickLeaf(84).windows, QStringList{"frmDisSelTw"});
    EXPECT_EQ(clickLeaf(10).windows, QStringList{"frmSelfa"});
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('|').toStdString();

    // The tree's "图文分析" button runs the main window's: every topic in one text-and-chart document.
    const Seen combined = run([&] { tree.toolbarButton(ToolbarButton::TextChartReports)->trigger(); });
    ASSERT_EQ(combined.delivered, 1);
    QStringList expected = AnalysisTopics::texts();
    expected << QStringLiteral("企业整体评价");
    EXPECT_EQ(reports.delivered.last().headings, expected);
}

} // namespace
