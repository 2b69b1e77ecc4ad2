/*
 * Offers the main window's functions a second time, as a tree and a toolbar built from shared
 * tables. Most leaves hold no logic: they run the handler of a main window action and copy its
 * enabled state through refreshEnabled(). Clicks and keys meet in runNode(), which decides by the
 * kind of node. Three switch leaves write report options straight into the shared run state. Node
 * numbers start at 1 while the lists kept beside the tree start at 0, so each lookup subtracts
 * one.
 */
#include "shell/frmMain1.h"

#include "common/AppContext.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "shell/MainMenus.h"
#include "shell/MenuWiring.h"
#include "shell/ToolbarIcons.h"
#include "shell/TreeNavigation.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QTreeWidget>

namespace {

// Holds the node's number, counted from 1, on each tree item; this is the way back from an item to
// its table entry.
constexpr int IndexRole = Qt::UserRole;

// The node images of the switches: a ticked box ("squareok") and an empty one ("square").
QIcon boxIcon(bool ticked) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    if (ticked) {
        p.setPen(QPen(QColor(20, 120, 40), 2));
        p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 11), QPointF(12, 4.5)}));
    }
    return QIcon(pixmap);
}

// Ties one switch leaf to a bool of the run state. The option is a pointer to member, so
// toggleSwitch() serves all rows with the same code, including one whose mark stands for false.
struct SwitchRow {
    const char* onCaption; // the caption while the option shows its mark
    const char* offCaption;
    bool RunState::*option;
    bool markMeans; // the option's value while the mark is shown
    const char* markText;
    const char* offText;
    const char* title;
};

// Nodes 34, 35 and 36.
const SwitchRow switches[] = {
    {"参考行业标准", "行业标准参考", &RunState::RefTradeIndex, true, "分析报告参考行业标准已设定完毕！",
     "分析报告参考行业标准设定已取消！", "参考行业标准设定"},
    {"不显示增长额增长率", "增长额增长率不显示", &RunState::ShowGrowth, false,
     "图文综合分析指标表格中不显示增长额增长率", "图文综合分析指标表格中显示增长额增长率",
     "增长额增长率设定"},
    {"不万元显示", "万元显示", &RunState::UnitIsYuan, true, "单位显示为元", "单位显示为万元", "单位显示"},
};
constexpr int FirstSwitch = 34;

// An item is usable as it is in the main window: enabled, and reached through enabled menus.
bool usable(const QAction* action) {
    // A missing action counts as not usable, so callers may pass the result of a failed lookup.
    if (!action || !action->isEnabled()) return false;
    // Every menu that holds the action must be usable, and the check climbs through its parent
    // menus. An enabled item in a disabled analysis submenu is thus refused, although its own
    // isEnabled() says true. Toolbars holding the action are ignored.
    for (const QObject* owner : action->associatedObjects())
        if (const auto* menu = qobject_cast<const QMenu*>(owner); menu && !usable(menu->menuAction()))
            return false;
    return true;
}

} // namespace

frmMain1::frmMain1(AppContext& ctx, QWidget* mainWindow, std::function<void()> openGroupDirectly,
                   QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      ctx_(ctx), mainWindow_(mainWindow), openGroupDirectly_(std::move(openGroupDirectly)) {
    setObjectName("frmMain1");
    setWindowTitle(QStringLiteral("Orvanta"));
    // Closing hides the window without deleting it, so its lifetime stays with whoever made it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);

    // Built before the tree, because buildTree() ends with refreshEnabled(), which updates these
    // buttons too.
    buildToolbar();
    auto* area = new QWidget(this);
    auto* layout = new QHBoxLayout(area);
    layout->addStretch(2);
    tree_ = new QTreeWidget(area);
    tree_->setObjectName("TreeView1");
    tree_->setAccessibleName(QStringLiteral("功能"));
    tree_->setHeaderHidden(true);
    tree_->setMinimumWidth(260);
    layout->addWidget(tree_, 1);
    setCentralWidget(area);
    buildTree();
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { runNode(item); });
    // Enter and Space run the focused leaf as a click does.
    tree_->installEventFilter(this);

    // The leaves follow the enabled state of the main window's items.
    if (mainWindow_)
        for (QAction* a : mainWindow_->findChildren<QAction*>())
            connect(a, &QAction::changed, this, &frmMain1::refreshEnabled);
    // Comes after the connections so that the states it changes in the main window are carried
    // over to the leaves.
    applyStartValues();
    setWindowState(windowState() | Qt::WindowMaximized);
}

void frmMain1::setModelessDialog(DialogMaker make) {
    makeModeless_ = std::move(make);
    // The modeless leaf is usable only with a maker, so its state has to be worked out again.
    refreshEnabled();
}

bool frmMain1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool runKey =
            key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        // Enter on the numeric pad carries the keypad modifier, which is masked out here;
        // Ctrl+Enter and similar combinations still go to the tree.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        QTreeWidgetItem* item = tree_->currentItem();
        // Branches keep the tree's own keys; a held key runs its leaf once.
        if (runKey && plain && item &&
            treeNodes()[item->data(0, IndexRole).toInt() - 1].kind != TreeNode::Kind::Branch) {
            if (!key->isAutoRepeat()) runNode(item);
            // The key is swallowed even when the leaf is disabled or the key repeats, so the tree
            // does not act on it as well.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QTreeWidgetItem* frmMain1::node(int index) const {
    // Numbers outside 1 to the node count give null; 0, which marks "no parent" in the table, is
    // therefore no node.
    return index >= 1 && index <= nodes_.size() ? nodes_[index - 1] : nullptr;
}

QAction* frmMain1::toolbarButton(ToolbarButton button) const {
    const std::vector<TreeToolbarButton>& buttons = treeToolbarButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].button == button) return buttons_.value(qsizetype(i));
    return nullptr;
}

void frmMain1::buildTree() {
    const std::vector<TreeNode>& nodes = treeNodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const TreeNode& n = nodes[i];
        // A parent must stand before its children in the table: parent 3 is read from nodes_[2],
        // which has to exist already.
        auto* item = n.parent == 0 ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(nodes_[n.parent - 1]);
        item->setText(0, n.caption);
        item->setData(0, IndexRole, int(i + 1));
        // Every switch starts ticked, so applyStartValues() must set each option to the value that
        // its mark stands for.
        if (n.kind == TreeNode::Kind::Switch) item->setIcon(0, boxIcon(true));
        nodes_ << item;
        // Appended for each node, with or without a menu item, to keep this list in step with
        // nodes_.
        nodeItems_ << findMenuItem(mainWindow_, n.item);
    }
    refreshEnabled();
}

void frmMain1::buildToolbar() {
    toolbar_ = addFixedToolbar(this);
    const std::vector<TreeToolbarButton>& buttons = treeToolbarButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const TreeToolbarButton& b = buttons[i];
        // The main window's pictures, matched by what the button does.
        QAction* a = toolbar_->addAction(toolbarIcon(b.button), b.caption);
        a->setObjectName(QStringLiteral("Toolbar1_%1").arg(i + 1));
        a->setToolTip(b.caption);
        buttons_ << a;
        // The QPointer turns null if the main window's action is deleted, and usable() then
        // refuses the click.
        QPointer<QAction> target = findMenuItem(mainWindow_, b.item);
        buttonItems_ << target;
        connect(a, &QAction::triggered, this, [this, &b, target] {
            switch (b.kind) {
            case TreeNode::Kind::MenuItem:
                if (usable(target)) runMenuItemHandler(target);
                break;
            case TreeNode::Kind::GroupDirect:
                if (openGroupDirectly_) openGroupDirectly_();
                break;
            case TreeNode::Kind::Close:
                // The main window goes first; its closing already closes other top-level windows,
                // this one among them, and the call below covers the case without a main window.
                if (mainWindow_) mainWindow_->close();
                close();
                break;
            default:
                break;
            }
        });
    }
}

void frmMain1::refreshEnabled() {
    const std::vector<TreeNode>& nodes = treeNodes();
    for (int i = 0; i < nodes_.size(); ++i) {
        const TreeNode& n = nodes[i];
        // Branches, switches and the closing leaf depend on nothing outside and stay enabled.
        bool enabled = true;
        if (n.kind == TreeNode::Kind::MenuItem) {
            enabled = usable(nodeItems_[i]);
        } else if (n.kind == TreeNode::Kind::Modeless) {
            enabled = usable(nodeItems_[i]) && bool(makeModeless_);
        } else if (n.kind == TreeNode::Kind::GroupDirect) {
            enabled = bool(openGroupDirectly_);
        }
        Qt::ItemFlags flags = nodes_[i]->flags();
        // Only the enabled bit changes; the item's other flags are kept.
        nodes_[i]->setFlags(enabled ? flags | Qt::ItemIsEnabled : flags & ~Qt::ItemIsEnabled);
    }
    const std::vector<TreeToolbarButton>& buttons = treeToolbarButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QAction* a = buttons_.value(qsizetype(i));
        if (!a) continue;
        if (buttons[i].kind == TreeNode::Kind::MenuItem) {
            a->setEnabled(usable(buttonItems_[int(i)]));
        } else if (buttons[i].kind == TreeNode::Kind::GroupDirect) {
            a->setEnabled(bool(openGroupDirectly_));
        }
    }
}

void frmMain1::applyStartValues() {
    RunState& s = ctx_.state;
    // Resets the count before the preset periods are filled in below; the other order would wipe
    // them out again.
    s.PeriodCount = QStringLiteral("0");
    s.GroupCorpCount = 0;
    // Fills the list up to its fixed maximum with empty entries, so nothing of an earlier group
    // remains.
    s.GroupCorps.fill(GroupCorp{}, RunState::MaxGroupCorps);
    s.RefTradeIndex = true; // unlike the main window
    s.ShowByIndex = false;
    s.ShowGrowth = false;
    s.UnitIsYuan = true;
    s.PeriodDays = 365;
    // Three periods are preset whoever is logged in.
    s.setDemonstrationPeriods();
    // The main window is told only now, when the periods are in place, so that its analysis menus
    // open up. Any other kind of widget passed as main window is skipped by the cast.
    if (auto* main = qobject_cast<frmMain*>(mainWindow_.data())) main->refreshAnalysisEnabled();
    // The notice is left out only when both the company and the user match; another user of the
    // same company still sees it.
    if (!(s.CorpName == QStringLiteral("演示公司") && s.UserName == QStringLiteral("admin")))
        ctx_.messages.info(
            QStringLiteral("分析时间默认为2011年12月31日、2012年12月31日、2013年12月31日三期\n") +
                QString(34, QLatin1Char(' ')) + QStringLiteral("请设定需要的分析时间"),
            QStringLiteral("设定分析时间提示"));
}

void frmMain1::runNode(QTreeWidgetItem* item) {
    // A disabled leaf can still be the current item, and the key path does not test for that, so
    // the check belongs here.
    if (!item || !(item->flags() & Qt::ItemIsEnabled)) return;
    const int index = item->data(0, IndexRole).toInt();
    const TreeNode& n = treeNodes()[index - 1];
    QAction* target = nodeItems_[index - 1];
    switch (n.kind) {
    case TreeNode::Kind::MenuItem:
        if (usable(target)) runMenuItemHandler(target);
        break;
    case TreeNode::Kind::Modeless:
        if (usable(target)) showModeless();
        break;
    case TreeNode::Kind::GroupDirect:
        if (openGroupDirectly_) openGroupDirectly_();
        break;
    case TreeNode::Kind::Close:
        // Closing this window is enough: closeEvent() takes a visible main window along.
        close();
        break;
    case TreeNode::Kind::Switch:
        toggleSwitch(index, item);
        break;
    case TreeNode::Kind::Branch:
        break;
    }
}

void frmMain1::showModeless() {
    // One dialog at a time: a second run brings the open one to the front, so no two of them edit the
    // same row.
    if (!modeless_ && makeModeless_) {
        modeless_ = makeModeless_(this);
        if (!modeless_) return;
        // The dialog deletes itself on closing. modeless_ has to read null after that, or the next
        // run would use a dead dialog instead of making a new one.
        modeless_->setAttribute(Qt::WA_DeleteOnClose);
        modeless_->setModal(false);
    }
    if (!modeless_) return;
    modeless_->show();
    modeless_->raise();
    modeless_->activateWindow();
}

void frmMain1::toggleSwitch(int index, QTreeWidgetItem* item) {
    // Valid only for nodes 34 to 36; the table must give the switch kind to no other node.
    const SwitchRow& row = switches[index - FirstSwitch];
    // The caption tells the state: the marked caption switches off, any other switches back on.
    const bool wasMarked = item->text(0) == QString::fromUtf8(row.onCaption);
    item->setText(0, QString::fromUtf8(wasMarked ? row.offCaption : row.onCaption));
    item->setIcon(0, boxIcon(!wasMarked));
    // For node 35 the mark stands for ShowGrowth = false. The first run finds the marked caption,
    // clears the box and stores !false = true; the second run restores false.
    ctx_.state.*row.option = wasMarked ? !row.markMeans : row.markMeans;
    ctx_.messages.info(QString::fromUtf8(wasMarked ? row.offText : row.markText),
                       QString::fromUtf8(row.title));
}

void frmMain1::closeEvent(QCloseEvent* event) {
    event->accept();
    if (modeless_) modeless_->close();
    // The tree window ends the program's windows with it.
    if (mainWindow_ && mainWindow_->isVisible()) mainWindow_->close();
}
