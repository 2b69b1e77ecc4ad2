#pragma once

#include "shell/MainMenus.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

struct AppContext;
class QAction;
class QDialog;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

// A second main window offering the main window's commands as a tree of topics with its own toolbar and
// three option switches. Its leaves run the handlers connected to the main window's items, so they do
// whatever those items do and are usable exactly when those are; the "修改数据" leaf shows that item's dialog
// without blocking. Enter and Space run the focused leaf as a click does. Opening it applies its own start
// values and three preset periods; closing it closes the main window too.
class frmMain1 : public QMainWindow {
    Q_OBJECT
  public:
    // openGroupDirectly shows the group dialog without the option dialog before it; without it the group
    // node and button stay unusable.
    frmMain1(AppContext& ctx, QWidget* mainWindow, std::function<void()> openGroupDirectly = {},
             QWidget* parent = nullptr);

    // Makes the dialog that the "修改数据" leaf shows without blocking: a new dialog, not yet shown, whose
    // parent is the given window; nullptr when it could not load (it has told the user). Without it the
    // leaf stays unusable.
    using DialogMaker = std::function<QDialog*(QWidget* parent)>;
    void setModelessDialog(DialogMaker make);

    // The tree node at a creation index from 1, and the toolbar's button that matches the main window's
    // button (nullptr for the main window's help, which this toolbar lacks).
    QTreeWidgetItem* node(int index) const;
    QAction* toolbarButton(ToolbarButton button) const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildTree();
    void buildToolbar();
    void applyStartValues();
    void runNode(QTreeWidgetItem* item);
    void showModeless();
    void toggleSwitch(int index, QTreeWidgetItem* item);
    void refreshEnabled();

    AppContext& ctx_;
    QPointer<QWidget> mainWindow_;
    std::function<void()> openGroupDirectly_;
    DialogMaker makeModeless_;
    QPointer<QDialog> modeless_; // the one open modeless dialog
    QTreeWidget* tree_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QList<QTreeWidgetItem*> nodes_;
    // The main window's item that each node and toolbar button runs (null where it runs none), taken from
    // the window once: a click runs that action's handlers and follows its enabled state.
    QList<QPointer<QAction>> nodeItems_;
    QList<QPointer<QAction>> buttonItems_;
    QList<QAction*> buttons_; // the toolbar's buttons, as treeToolbarButtons lists them
};
