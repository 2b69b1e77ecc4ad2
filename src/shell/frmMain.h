#pragma once

#include "shell/MainMenus.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>

struct AppContext;
struct MainToolbarButton;
class QAction;
class QLabel;
class QShortcut;
class QToolBar;
class QUrl;

// The main window: menus, the twelve-button toolbar, the report options. Every menu item is a QAction named
// by its item name; the areas of the program connect theirs with connectMenuItem, the window handles the
// exit, the report options, the parameter dialog, the backup and the help itself. The toolbar's buttons
// (mainToolbarButtons) run the handlers of their items, or the report wiring connects them to its reports,
// or the window handles them (help, exit).
class frmMain : public QMainWindow {
    Q_OBJECT
  public:
    explicit frmMain(AppContext& ctx, QWidget* parent = nullptr);
    ~frmMain() override;

    // The toolbar's button.
    QAction* toolbarButton(ToolbarButton button) const;

    // Opens the help page with the desktop's browser; replaceable so tests see what would be opened.
    std::function<bool(const QUrl&)> openUrl;

  public slots:
    // While no analysis periods are set (PeriodCount "0") the analysis submenus and the report buttons
    // are disabled; once periods are set they are enabled, as far as something is connected behind them.
    // Runs whenever the window becomes active; a dialog that changes the periods calls it as well.
    void refreshAnalysisEnabled();

  signals:
    // The window is closing: the hidden login window closes with it and releases the database.
    void closing();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void createToolbar();
    void connectOwnItems();
    void applyEnabled();
    void runToolbarButton(const MainToolbarButton& button);
    void openHelp();
    bool anyItemConnected(const QString& menuName);

    AppContext& ctx_;
    QToolBar* toolbar_ = nullptr;
    QLabel* lblUserAndCorp_ = nullptr;
    QShortcut* helpKey_ = nullptr;
    bool analysisAllowed_ = false;
};
