#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>

struct AppContext;
class QAction;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

// A second main window offering the main window's commands as a tree of topics with its own toolbar and
// three option switches. Its leaves run the handlers connected to the main window's items, so they do
// whatever those items do and are usable exactly when those are. Opening it applies its own start values and
// three preset periods; closing it closes the main window too.
class frmMain1 : public QMainWindow {
    Q_OBJECT
  public:
    // openGroupDirectly shows the group dialog without the option dialog before it; without it the group
    // node and button stay unusable.
    frmMain1(AppContext& ctx, QWidget* mainWindow, std::function<void()> openGroupDirectly = {},
             QWidget* parent = nullptr);

    // The tree node at a creation index from 1, and the toolbar button at a position from 1.
    QTreeWidgetItem* node(int index) const;
    QAction* toolbarButton(int position) const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildTree();
    void buildToolbar();
    void applyStartValues();
    void runNode(QTreeWidgetItem* item);
    void toggleSwitch(int index, QTreeWidgetItem* item);
    QAction* mainItem(const QString& name) const;
    void refreshEnabled();

    AppContext& ctx_;
    QPointer<QWidget> mainWindow_;
    std::function<void()> openGroupDirectly_;
    QTreeWidget* tree_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QList<QTreeWidgetItem*> nodes_;
};
