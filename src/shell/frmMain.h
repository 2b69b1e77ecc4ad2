#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>

struct AppContext;
class QAction;
class QLabel;
class QShortcut;
class QToolBar;
class QUrl;

// The main window: menus, the twelve-button toolbar, the report options. Every menu item is a QAction named
// by its item name; the areas of the program connect theirs with connectMenuItem, the window handles the
// exit, the report options, the parameter dialog, the backup and the help itself. Toolbar buttons 1 to 5 and
// 10 run the handlers of their items; the report area connects buttons 6 to 9 ("Toolbar1_6" …) to its
// reports.
class frmMain : public QMainWindow {
    Q_OBJECT
  public:
    static constexpr int ToolbarButtons = 12;

    explicit frmMain(AppContext& ctx, QWidget* parent = nullptr);
    ~frmMain() override;

    // The toolbar button at a position 1 to 12 (object name "Toolbar1_<position>").
    QAction* toolbarButton(int position) const;

    // Opens the help page with the desktop's browser; replaceable so tests see what would be opened.
    std::function<bool(const QUrl&)> openUrl;

  public slots:
    // While no analysis periods are set (PeriodCount "0") the analysis submenus and toolbar buttons 6 to 9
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
    void runToolbarButton(int position);
    void openHelp();
    bool anyItemConnected(const QString& menuName);

    AppContext& ctx_;
    QToolBar* toolbar_ = nullptr;
    QLabel* lblUserAndCorp_ = nullptr;
    QShortcut* helpKey_ = nullptr;
    bool analysisAllowed_ = false;
};
