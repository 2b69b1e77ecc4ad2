/*
 * Builds the main window from shared menu and toolbar tables and keeps its items enabled to match
 * two facts: whether analysis periods are set and whether a handler is connected. Other areas
 * connect handlers through connectMenuItem(), whose mark reaches eventFilter() and triggers
 * applyEnabled(). Window activation triggers refreshAnalysisEnabled(), which rereads the period
 * count before applying the same rules. Buttons either pass the click to a menu item or act on the
 * window itself. Closing emits a signal first and then closes the remaining top-level windows.
 */
#include "shell/frmMain.h"

#include "common/AppContext.h"
#include "common/Database.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "shell/DatabaseBackup.h"
#include "shell/HelpPage.h"
#include "shell/MainMenus.h"
#include "shell/MainToolbar.h"
#include "shell/MenuWiring.h"
#include "shell/ReportOptions.h"
#include "shell/ToolbarIcons.h"
#include "shell/frmParameter.h"
#include "widgets/InstalledFamilies.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

namespace {

const QString ProductCaption = QStringLiteral("QuorvaneV7-财务决策分析系统（标准版）");

// The background of the main window: a quiet gradient with a faint rising chart.
class Background : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, width(), height());
        sky.setColorAt(0, QColor(236, 242, 250));
        sky.setColorAt(1, QColor(196, 214, 236));
        p.fillRect(rect(), sky);
        const int n = 9;
        // Nine bars and ten gaps share the width equally, hence 19 parts. At a width of 950 each
        // part is 50, the bars start at 50, 150 and so on to 850, and the last one ends at 900.
        const qreal w = width() / qreal(n * 2 + 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(52, 120, 200, 28));
        for (int i = 0; i < n; ++i) {
            // The i % 3 term makes the rise uneven: the factors run 0.12, 0.21, 0.30, then drop to
            // 0.27 before climbing on to 0.60.
            const qreal h = height() * (0.12 + 0.05 * i + 0.04 * (i % 3));
            p.drawRect(QRectF(w * (2 * i + 1), height() - h, w, h));
        }
        p.setPen(QPen(QColor(232, 140, 30, 90), 3));
        QPolygonF trend;
        // The points sit over the middle of each bar (2i + 1.5 parts) and climb from 0.8 to 0.36
        // of the height, measured from the top.
        for (int i = 0; i < n; ++i)
            trend << QPointF(w * (2 * i + 1.5), height() * (0.8 - 0.055 * i));
        p.drawPolyline(trend);
    }
};

} // namespace

frmMain::frmMain(AppContext& ctx, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      ctx_(ctx) {
    setObjectName("frmMain");
    setWindowTitle(ProductCaption);
    // A default that callers may replace after construction; openHelp() calls it without testing
    // for an empty function.
    openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

    // The run's start values, the group cleared, and the demonstration periods for its administrator.
    ctx_.state.applyMainWindowStart();

    auto* background = new Background(this);
    background->setObjectName("background");
    setCentralWidget(background);
    lblUserAndCorp_ = new QLabel(background);
    lblUserAndCorp_->setObjectName("lblUserAndCorp");
    lblUserAndCorp_->setTextFormat(Qt::PlainText); // names as typed, never markup
    lblUserAndCorp_->setText(QStringLiteral("当前公司：") + ctx_.state.CorpName +
                             QStringLiteral("    当前用户：") + ctx_.state.UserName);
    lblUserAndCorp_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblUserAndCorp_->setAttribute(Qt::WA_TranslucentBackground);
    lblUserAndCorp_->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    QFont labelFont;
    labelFont.setFamilies(
        installedFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC")}));
    labelFont.setPointSizeF(10.5);
    labelFont.setBold(true);
    lblUserAndCorp_->setFont(labelFont);
    lblUserAndCorp_->adjustSize();
    lblUserAndCorp_->hide(); // the design keeps it out of sight

    // The menus come first because the steps below look up their items by object name.
    buildMenus(menuBar(), mainMenuTree());
    createToolbar();
    statusBar()->setObjectName("statusBar");

    helpKey_ = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey_->setObjectName("shortcutHelp");
    helpKey_->setContext(Qt::ApplicationShortcut);
    helpKey_->setEnabled(false); // F1 works once the help button has been used
    connect(helpKey_, &QShortcut::activated, this, &frmMain::openHelp);

    // The event filters go on after this call, so the marks set here are not watched; the refresh
    // at the end of the constructor accounts for them.
    connectOwnItems();

    // Connecting an item (connectMenuItem marks it) may make its submenu or toolbar button usable. The mark
    // is watched rather than the enabled state, which hidden items never report.
    for (QAction* a : findChildren<QAction*>())
        if (!a->menu()) a->installEventFilter(this);
    refreshAnalysisEnabled();
}

frmMain::~frmMain() = default;

void frmMain::createToolbar() {
    toolbar_ = addFixedToolbar(this);
    // The handlers below keep references to the table's entries, so the table must outlive this
    // window and its entries must not move.
    for (const MainToolbarButton& b : mainToolbarButtons()) {
        QAction* a = toolbar_->addAction(toolbarIcon(b.button), b.caption);
        a->setObjectName(toolbarButtonName(b.button));
        a->setToolTip(b.caption);
        // Buttons that act on the window itself start enabled. The others wait until
        // applyEnabled() finds a handler for them.
        a->setEnabled(b.kind == MainToolbarButton::Kind::Window);
        // Report buttons get no handler here; they stay disabled until the report wiring connects
        // them.
        if (b.kind != MainToolbarButton::Kind::Report)
            connectMenuItem(this, b.button, [this, &b] { runToolbarButton(b); });
    }
}

void frmMain::connectOwnItems() {
    connectMenuItem(this, "mnuGs_tc", [this] { close(); });
    connectMenuItem(this, "mnuSj_bf", [this] { runDatabaseBackup(ctx_.db, ctx_.folder, ctx_.messages); });
    for (const ReportOption& option : reportOptions()) {
        QAction* item = findChild<QAction*>(option.item);
        connectMenuItem(this, option.item, [this, item, &option] {
            // A checkable action changes its state before triggered is emitted, so isChecked()
            // already gives the new setting.
            applyReportOption(option, item->isChecked(), ctx_.state, ctx_.messages);
        });
    }
    connectMenuItem(this, "mnuFx_zjcs", [this] {
        frmParameter dialog(ctx_, this);
        dialog.exec();
    });
    // Two hidden items open nothing but an empty window with their caption.
    for (const auto& [name, caption] :
         {std::pair{"mnuWnxgbb", "修改万能报表"}, std::pair{"mnuWncxbb", "查询万能报表"}}) {
        // The capture converts the caption into a QString of its own, so the handler does not
        // depend on the loop's variables.
        connectMenuItem(this, name, [this, caption = QString::fromUtf8(caption)] {
            QDialog empty(this);
            empty.setWindowTitle(caption);
            empty.exec();
        });
    }
    // The notice comes before whatever the user-table area connects to this item; the item stays disabled
    // until that connection exists.
    if (QAction* create = findMenuItem(this, MenuCommand::CreateUserTable)) {
        // A plain connect() does not set the mark that connectMenuItem() leaves, so this alone
        // does not count as a handler. Qt calls slots in the order of connection, which puts the
        // notice first.
        connect(create, &QAction::triggered, this, [this] {
            ctx_.messages.info(
                QStringLiteral(
                    "表和项目名称录入时，应使用手工录入，若拷贝EXCEL内容，不应直接拷贝EXCEL单元格，而应准确"
                    "拷贝EXCEL单元格中的内容，否则数据查询时会查询不到，录入的内容不应出现空格或符号，如果"
                    "出现空格\n或符号如 + - * / = & ^ % $ # @ ! ~ ` | \\ / . , ? : ; ' 等等时，会出现创建"
                    "万能表错误的现象"),
                QStringLiteral("录入注意事项"));
        });
    }
}

QAction* frmMain::toolbarButton(ToolbarButton button) const {
    return findMenuItem(this, button);
}

void frmMain::refreshAnalysisEnabled() {
    // The count is text and only "0" blocks the analysis; an empty text would pass as periods
    // being set.
    analysisAllowed_ = ctx_.state.PeriodCount != QLatin1String("0");
    applyEnabled();
}

// Searches the menu and its nested submenus for one connected leaf. Entries that open a submenu
// are skipped, since they carry no handler themselves; a menu name that is not found gives false.
bool frmMain::anyItemConnected(const QString& menuName) {
    const QMenu* menu = findChild<QMenu*>(menuName);
    if (!menu) return false;
    for (const QAction* a : menu->findChildren<QAction*>())
        if (!a->menu() && isMenuItemConnected(this, a->objectName())) return true;
    return false;
}

// Works out every state anew from analysisAllowed_ and the connection marks, so it can run at any
// time and in any order. An analysis menu needs both conditions: with the count at "0" it stays
// disabled however many of its items are connected.
void frmMain::applyEnabled() {
    for (const QString& name : analysisMenuNames())
        if (QMenu* menu = findChild<QMenu*>(name))
            menu->menuAction()->setEnabled(analysisAllowed_ && anyItemConnected(name));

    for (const MainToolbarButton& b : mainToolbarButtons()) {
        QAction* button = toolbarButton(b.button);
        if (!button) continue;
        bool enabled = true;
        // Such a button follows the mark of its menu item, not its own: createToolbar() connects
        // the button in any case, even when nothing stands behind the item.
        if (b.kind == MainToolbarButton::Kind::Item)
            enabled = isMenuItemConnected(this, menuItemName(b.item));
        else if (b.kind == MainToolbarButton::Kind::Report)
            enabled = analysisAllowed_ && isMenuItemConnected(this, button->objectName());
        button->setEnabled(enabled);
    }
}

void frmMain::runToolbarButton(const MainToolbarButton& b) {
    if (b.kind == MainToolbarButton::Kind::Item) {
        runMenuItemHandler(findMenuItem(this, b.item));
        return;
    }
    if (b.button == ToolbarButton::Help) {
        openHelp();
        // The first use of the button switches F1 on for the rest of the run.
        helpKey_->setEnabled(true);
    } else if (b.button == ToolbarButton::Exit) {
        close();
    }
}

void frmMain::openHelp() {
    writeHelpPage(ctx_.folder); // puts the page back if it was removed
    const QString page = ctx_.folder.helpFile();
    // The desktop starts its browser on its own, so a desktop without one reports nothing back: the
    // status line names the page either way.
    statusBar()->showMessage(QStringLiteral("帮助页：") + page);
    openUrl(QUrl::fromLocalFile(page));
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // Setting an action's enabled state changes no dynamic property, so applyEnabled() does not
    // set this filter off again.
    if (event->type() == QEvent::DynamicPropertyChange && qobject_cast<QAction*>(watched)) applyEnabled();
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The same event arrives when the window loses activation, hence the second test. Coming back
    // from a dialog that changed the periods is the case that matters.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) refreshAnalysisEnabled();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Emitted before anything else closes; the login window answers by closing itself and the
    // database, so windows closed below can no longer use the connection.
    emit closing();
    // Windows that other parts keep loaded but hidden close with the main window.
    QList<QPointer<QWidget>> others;
    // The list is collected first and held in QPointers, because closing one window may delete
    // others that are still waiting in it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && !qobject_cast<QMenu*>(w)) others << w;
    for (const QPointer<QWidget>& w : others)
        if (w) w->close();
    event->accept();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (QWidget* area = centralWidget()) {
        // The position follows the label's size hint: with a label of 200 x 16 in an area of 1000
        // x 700 it goes to x = 1000 - 210 = 790 and y = 700 - 320 = 380.
        const QSize label = lblUserAndCorp_->sizeHint();
        lblUserAndCorp_->move(int(area->width() - 1.05 * label.width()),
                              area->height() - 20 * label.height());
    }
}
