/*
 * Shows the login window, checks the entries against the database and then opens the main window.
 * loadUnits() fills the fields; login() has them checked, stores the accepted identity in the run
 * state, and creates the main window on first success. From then on this window stays hidden but
 * alive, because it owns the main window and its closing shuts the database connection. Cancel,
 * Escape, a failed load and the main window's closing signal therefore all go through close().
 */
#include "shell/frmLogin.h"

#include "common/AppContext.h"
#include "common/AppSettings.h"
#include "common/Database.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "shell/Login.h"
#include "shell/frmMain.h"
#include "widgets/InstalledFamilies.h"
#include "widgets/NameList.h"
#include "widgets/ScopedApplicationFont.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

frmLogin::frmLogin(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ctx_(ctx) {
    setObjectName("frmLogin");
    setWindowTitle(QStringLiteral("登录"));

    // The whole window is set in 宋体, the title's face: the first window then loads one CJK font instead of
    // two (each costs milliseconds of the program's start), and reads like the rest of the title.
    QFont songti = font();
    songti.setFamilies(installedFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"),
                                          QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")}));
    setFont(songti);
    // A local object, so whatever it sets for the application lasts until the constructor returns;
    // it must stand before the child widgets are made.
    const ScopedApplicationFont buildingInSongti(songti);

    auto* title = new QLabel(QStringLiteral("QuorvaneV7-财务决策分析系统（标准版）"), this);
    title->setObjectName("Label1");
    QFont titleFont = songti;
    titleFont.setPointSize(12);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);

    cmbCorp_ = new NameList(this);
    cmbCorp_->setObjectName("cmbCorp");
    cmbCorp_->setEditable(false);
    cmbCorp_->setMinimumWidth(220);
    txtUserName_ = new QLineEdit(this);
    txtUserName_->setObjectName("txtUserName");
    txtPassword_ = new QLineEdit(this);
    txtPassword_->setObjectName("txtPassword");
    txtPassword_->setEchoMode(QLineEdit::Password);
    txtPassword_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*" for each character

    auto* form = new QFormLayout;
    // Each label becomes the buddy of its field, and both get object names by which they can be
    // found.
    const auto addRow = [&](const QString& caption, QWidget* field, const char* labelName) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(labelName);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    addRow(QStringLiteral("分析单位："), cmbCorp_, "lblCorp");
    addRow(QStringLiteral("用户名称："), txtUserName_, "lblUserName");
    addRow(QStringLiteral("密    码："), txtPassword_, "lblPassword");

    cmdOK_ = new QPushButton(QStringLiteral("确定"), this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel_->setObjectName("cmdCancel");
    // With autoDefault off, Enter keeps meaning OK even while this button has the focus.
    cmdCancel_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    // The layout holds the window at its size hint, so it cannot be resized but still grows when
    // the content needs more room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(14);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // The size must be settled before centring, since rect().center() is half the final size. On a
    // 1920 x 1040 work area a 400 x 240 window lands with its corner near (760, 400).
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(cmdOK_, &QPushButton::clicked, this, &frmLogin::login);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmLogin::close);
}

// Defined here because frmMain is only declared in the header, and the unique_ptr needs the full
// type to delete it.
frmLogin::~frmLogin() = default;

bool frmLogin::loadUnits() {
    try {
        // Clearing first keeps a repeated call from listing the units twice.
        cmbCorp_->clear();
        cmbCorp_->addItems(loadUnitEntries(ctx_.db));
        cmbCorp_->setCurrentIndex(0);
        txtUserName_->setText(QStringLiteral("admin"));
        txtPassword_->setText(AppSettings::defaultPassword());
        return true;
    } catch (const std::exception&) {
        ctx_.messages.error(QStringLiteral("从数据库中装载单位信息表数据失败！"), QStringLiteral("装载数据"));
        // close() runs closeEvent(), so the connection is released on this path as well.
        close();
        return false;
    }
}

void frmLogin::login() {
    const LoginOutcome outcome =
        checkLogin(ctx_.db, cmbCorp_->currentText(), txtUserName_->text(), txtPassword_->text());
    if (!outcome.accepted) {
        ctx_.messages.error(outcome.message, outcome.title);
        // The outcome names the field to correct by its object name, so the names set in the
        // constructor must match those that checkLogin() returns. An unknown name leaves the focus
        // where it was.
        if (!outcome.focus.isEmpty())
            if (auto* w = findChild<QWidget*>(outcome.focus)) w->setFocus(Qt::OtherFocusReason);
        return;
    }
    // This must come before the main window is made: its constructor reads the company and user
    // names from the state.
    ctx_.state.applyLogin(outcome.userName, outcome.corpId, outcome.corpName, outcome.corpTrade);

    // The main window opens once per run.
    if (!main_) {
        main_ = std::make_unique<frmMain>(ctx_);
        connect(main_.get(), &frmMain::closing, this, &frmLogin::close);
        // The setup may connect menu items and change the state, so the enabled states are worked
        // out again after it.
        if (setupMainWindow) setupMainWindow(main_.get());
        main_->refreshAnalysisEnabled();
    }
    // Without a window manager "maximised" means nothing, so start at the screen's size anyway.
    if (QScreen* screen = main_->screen()) main_->setGeometry(screen->availableGeometry());
    main_->showMaximized();
    hide();
    emit loggedIn();
}

void frmLogin::reject() {
    // QDialog::reject() would merely hide the window on Escape, skipping closeEvent() and leaving
    // the connection open.
    close();
}

void frmLogin::closeEvent(QCloseEvent* event) {
    // The connection lives as long as this window: nothing is read or written after it closes.
    ctx_.db.close();
    event->accept();
}
