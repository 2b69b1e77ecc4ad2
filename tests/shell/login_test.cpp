/*
 * Drives the login window and the program's start on temporary data and checks what is left
 * behind: the message, the focus, the shared state and whether the database is open. LoginWindow
 * loads the units first and then shows the window; a test edits the fields and clicks a button. A
 * refused login leaves one message and no main window, while an accepted one fills the state in
 * TestProgram and opens the main window. The ProgramStart tests need no window: they call
 * startProgram with a lock, a database and a message service that records instead of showing.
 */
#include "common/AppSettings.h"
#include "common/PasswordHash.h"
#include "shell/ProgramStart.h"
#include "shell/frmLogin.h"
#include "shell/frmMain.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QSysInfo>
#include <gtest/gtest.h>

namespace {

// Keeps the result of loadUnits so that a test can check it. The window works on the context of
// the TestProgram passed in, so that program has to be declared first and outlive this struct.
struct LoginWindow {
    explicit LoginWindow(TestProgram& p) : window(p.ctx) {
        loaded = window.loadUnits();
        window.show();
    }
    QComboBox* corp() { return window.findChild<QComboBox*>("cmbCorp"); }
    QLineEdit* user() { return window.findChild<QLineEdit*>("txtUserName"); }
    QLineEdit* password() { return window.findChild<QLineEdit*>("txtPassword"); }
    // click() runs the connected handler before it returns, so a test can check the outcome on the
    // next line without waiting for events.
    void clickOk() { window.findChild<QPushButton*>("cmdOK")->click(); }

    frmLogin window;
    bool loaded = false;
};

// The password goes in as a hash, as the login expects it; plain text would not match. The table's
// name is quoted because user is a reserved word in standard SQL.
void addUser(TestProgram& p, int id, const QString& name, const QString& password) {
    p.db.exec("INSERT INTO \"user\" VALUES (?, ?, ?)", {id, name, PasswordHash::hash(password)});
}

} // namespace

TEST(LoginWindow, ListsEveryUnitAndPrefillsTheAdministrator) {
    TestProgram p;
    // TestProgram already has unit 1, so this makes two. The name holds blanks on purpose, since
    // the list's text is the number, a blank and the name.
    p.db.exec("INSERT INTO corporation VALUES (2, '北方 重工 集团', '制造业')");
    LoginWindow w(p);
    ASSERT_TRUE(w.loaded);
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral("登录"));
    ASSERT_EQ(w.corp()->count(), 2);
    EXPECT_EQ(w.corp()->itemText(0), QStringLiteral("1 演示公司"));
    EXPECT_EQ(w.corp()->itemText(1), QStringLiteral("2 北方 重工 集团"));
    EXPECT_EQ(w.corp()->currentIndex(), 0);
    EXPECT_FALSE(w.corp()->isEditable());
    EXPECT_EQ(w.user()->text(), "admin");
    EXPECT_EQ(w.password()->text(), AppSettings::defaultPassword());
    EXPECT_EQ(w.password()->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(p.messages.empty());
}

// The login window is the program's first: all its texts share the title's face (宋体 at 12 points for the
// title), so its start loads one CJK font, not one for the title and another for the rest.
TEST(LoginWindow, EveryTextIsSetInTheTitlesFace) {
    TestProgram p;
    LoginWindow w(p);
    const QLabel* title = w.window.findChild<QLabel*>("Label1");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font().pointSize(), 12);
    // 宋体 under one of its names, or a serif CJK face where the machine has no 宋体.
    const QStringList songti{QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"),
                             QStringLiteral("Noto Sans CJK SC")};
    ASSERT_FALSE(title->font().families().isEmpty());
    for (const QString& family : title->font().families()) EXPECT_TRUE(songti.contains(family)) << family.toStdString();
    const QList<QWidget*> widgets = w.window.findChildren<QWidget*>();
    // Guards the loop below: with no children found it would pass without checking anything.
    ASSERT_GE(widgets.size(), 8);
    for (const QWidget* widget : widgets)
        EXPECT_EQ(widget->font().families(), title->font().families()) << widget->objectName().toStdString();
}

// The window is built while its face is the application's, so that its line edits load no other face; every
// later window still gets the application's own font.
TEST(LoginWindow, LeavesTheApplicationsFontAsItWas) {
    // Taken before the login window is built, because afterwards a changed font could no longer be
    // told from the original.
    const QFont before = QApplication::font();
    TestProgram p;
    LoginWindow w(p);
    EXPECT_EQ(QApplication::font(), before);
    EXPECT_NE(w.window.font().families(), before.families());
}

// The checks run in a fixed order, unit, user name, password, and then the look in the database,
// and the first that fails gives the message. A name of blanks counts as empty, whereas blanks
// around a password make it a wrong one.
TEST(LoginWindow, RefusalsShowTheirMessageAndFocusTheirControl) {
    struct Case {
        const char* what;
        int unitIndex; // -1: no unit chosen
        QString user;
        QString password;
        QString message;
        QString focus;
    };
    // A quote in the name must end as an unknown user and not as a failed query. "Secret" is
    // refused because the stored password is "secret": case counts.
    const Case cases[] = {
        {"no unit", -1, "admin", "1", QStringLiteral("没有选择单位！"), "cmbCorp"},
        {"no user name", 0, "", "1", QStringLiteral("没有输入用户名！"), "txtUserName"},
        {"blank user name", 0, "   ", "1", QStringLiteral("没有输入用户名！"), "txtUserName"},
        {"no password", 0, "admin", "", QStringLiteral("没有输入密码！"), "txtPassword"},
        {"unknown user", 0, "nobody", "1", QStringLiteral("用户名不存在！"), "txtUserName"},
        {"quote in the name", 0, "ad'min", "1", QStringLiteral("用户名不存在！"), "txtUserName"},
        {"wrong password", 0, "admin", "2", QStringLiteral("密码错误！"), "txtPassword"},
        {"password with blanks", 0, "admin", " 1 ", QStringLiteral("密码错误！"), "txtPassword"},
        {"password case", 0, "zhang", "Secret", QStringLiteral("密码错误！"), "txtPassword"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new program for each case, so that the message count starts at zero and no user name
        // is left from the case before.
        TestProgram p;
        addUser(p, 2, "zhang", "secret");
        LoginWindow w(p);
        w.corp()->setCurrentIndex(c.unitIndex);
        w.user()->setText(c.user);
        w.password()->setText(c.password);
        w.window.findChild<QWidget*>("cmdCancel")->setFocus(); // so the refusal has to move it
        w.clickOk();

        ASSERT_EQ(p.messages.messages.size(), 1);
        EXPECT_EQ(p.messages.last().text, c.message);
        EXPECT_EQ(p.messages.last().title, QStringLiteral("登录错误"));
        EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Error);
        // focusWidget() of the window names the child that has the focus or would get it once the
        // window is active, so the check does not depend on the desktop activating the window.
        ASSERT_NE(w.window.focusWidget(), nullptr);
        EXPECT_EQ(w.window.focusWidget()->objectName(), c.focus);
        EXPECT_TRUE(w.window.isVisible());
        EXPECT_EQ(w.window.mainWindow(), nullptr);
        EXPECT_TRUE(p.state.UserName.isEmpty());
    }
}

// The table is dropped after the units are loaded, so the failure meets the login's own query. The
// prefilled name and password get it past the checks for empty fields.
TEST(LoginWindow, DatabaseFailureDuringTheLoginLeavesTheWindowOpen) {
    TestProgram p;
    LoginWindow w(p);
    p.db.exec("DROP TABLE \"user\"");
    w.clickOk();
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("从数据库中查询登录用户信息失败！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("登录错误"));
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Error);
    EXPECT_TRUE(w.window.isVisible());
    EXPECT_EQ(w.window.mainWindow(), nullptr);
}

// The demonstration login, admin with the demonstration unit, is the one that presets periods, so
// the reports can be used without a visit to the period dialog.
TEST(LoginWindow, DemonstrationLoginReachesTheMainWindowWithThreePeriods) {
    TestProgram p;
    LoginWindow w(p);
    QWidget* prepared = nullptr;
    // The hook is called with the finished main window before it is shown, which is the time to
    // connect handlers to its menu items. The pointer is kept to check that it was this very
    // window.
    w.window.setupMainWindow = [&](QWidget* mainWindow) {
        prepared = mainWindow;
        EXPECT_FALSE(mainWindow->isVisible()); // wired before it shows
    };
    w.clickOk();

    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join("|").toStdString();
    frmMain* main = w.window.mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(prepared, main);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(w.window.isVisible());

    EXPECT_EQ(p.state.UserName, "admin");
    EXPECT_EQ(p.state.CorpId, "1");
    EXPECT_EQ(p.state.CorpName, QStringLiteral("演示公司"));
    EXPECT_EQ(p.state.CorpTrade, QStringLiteral("制造业"));
    EXPECT_EQ(p.state.PeriodCount, "3");
    // The newest year comes first: entry 0 is 2013 and entry 2 is 2011, all ending on 31 December.
    // PeriodCount is a text, "3".
    const char* years[] = {"2013", "2012", "2011"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.state.PeriodTable[i].ZcfzYear, years[i]);
        EXPECT_EQ(p.state.PeriodTable[i].ZcfzMonth, "12");
        EXPECT_EQ(p.state.PeriodTable[i].ZcfzDate, "31");
        EXPECT_EQ(p.state.PeriodTable[i].SXYear, years[i]);
        EXPECT_EQ(p.state.PeriodTable[i].SXMonth, "12");
    }
    // Entries past the count stay empty; here these are 3 and 4.
    EXPECT_TRUE(p.state.PeriodTable[3].ZcfzYear.isEmpty());
    EXPECT_TRUE(p.state.PeriodTable[4].SXMonth.isEmpty());
    EXPECT_EQ(main->findChild<QWidget*>("lblUserAndCorp")->property("text").toString(),
              QStringLiteral("当前公司：演示公司    当前用户：admin"));
}

// The user name loses its outer blanks, so "  Li Ming  " finds "Li Ming". The password and the
// unit's name are left as they are.
TEST(LoginWindow, UnitNameWithBlanksAndPaddedUserNameAreTakenAsStored) {
    TestProgram p;
    // The name has a blank in front and two in the middle. Cutting it out of the list's text at
    // blanks, or trimming it, would not give back the stored name that the state must hold.
    p.db.exec("INSERT INTO corporation VALUES (2, ' 北方 重工  集团', '采掘业')");
    addUser(p, 2, "Li Ming", " pass word ");
    LoginWindow w(p);
    w.corp()->setCurrentIndex(1);
    w.user()->setText("  Li Ming  ");
    w.password()->setText(" pass word ");
    w.clickOk();

    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join("|").toStdString();
    EXPECT_EQ(p.state.CorpId, "2");
    EXPECT_EQ(p.state.CorpName, QStringLiteral(" 北方 重工  集团"));
    EXPECT_EQ(p.state.CorpTrade, QStringLiteral("采掘业"));
    EXPECT_EQ(p.state.UserName, "Li Ming");
    EXPECT_EQ(p.state.PeriodCount, "0"); // only the demonstration login presets periods
}

// Builds frmLogin directly, since LoginWindow would also show it. A list without units is treated
// as a failure to load, with its own message, and the false result tells the caller not to go on.
TEST(LoginWindow, NoUnitMeansTheProgramCannotStart) {
    TestProgram p;
    p.db.exec("DELETE FROM corporation");
    frmLogin window(p.ctx);
    EXPECT_FALSE(window.loadUnits());
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("从数据库中装载单位信息表数据失败！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("装载数据"));
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Error);
}

// Cancel has to close the database as well as the window, since no main window will be there to do
// it.
TEST(LoginWindow, CancelClosesTheWindowAndReleasesTheDatabase) {
    TestProgram p;
    LoginWindow w(p);
    w.window.findChild<QPushButton*>("cmdCancel")->click();
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_FALSE(p.db.isOpen());
}

TEST(ProgramStart, SecondInstanceIsRefusedBeforeTheDatabaseIsTouched) {
    QTemporaryDir dir;
    const AppFolder folder(dir.path());
    const QString reportsFolder = dir.filePath(QStringLiteral("分析报告"));
    ASSERT_TRUE(folder.ensureExists());
    QLockFile running(folder.lockFile());
    // A timeout of 0 makes a single attempt without waiting.
    ASSERT_TRUE(running.tryLock(0));

    // A program that has run for hours still holds its lock.
    QFile held(folder.lockFile());
    ASSERT_TRUE(held.open(QIODevice::ReadWrite));
    // QLockFile by default takes a lock older than 30 seconds for stale. Set back by 3 * 3600 =
    // 10800 seconds, the file checks that age alone does not let a second program in.
    ASSERT_TRUE(
        held.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 3600), QFileDevice::FileModificationTime));
    held.close();

    QLockFile second(folder.lockFile());
    Database db;
    RecordingMessageService messages;
    EXPECT_EQ(startProgram(folder, second, db, messages, reportsFolder), StartResult::AlreadyRunning);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("应用程序已经被启动，无法再次启动！"));
    EXPECT_EQ(messages.last().title, QStringLiteral("系统启动"));
    EXPECT_EQ(messages.last().icon, MessageService::Icon::Error);
    EXPECT_FALSE(db.isOpen());
    // The lock is tested before anything is opened, so the refused start has not even created the
    // database file.
    EXPECT_FALSE(QFile::exists(folder.databaseFile()));

    // Once the first program has ended, a start succeeds and creates the database.
    running.unlock();
    // The refusal's message has to go, or the check for an empty list after the next start would
    // fail. The same lock object is used again: a refused attempt does not spoil it.
    messages.clear();
    EXPECT_EQ(startProgram(folder, second, db, messages, reportsFolder), StartResult::Ready);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(db.isOpen());
    EXPECT_TRUE(QFile::exists(folder.databaseFile()));
}

// 4096 bytes of 'x' are no database. The start has to report this and stop, without replacing the
// file by a new, empty database.
TEST(ProgramStart, UnreadableDatabaseIsAConnectionFailure) {
    QTemporaryDir dir;
    const AppFolder folder(dir.path());
    const QString reportsFolder = dir.filePath(QStringLiteral("分析报告"));
    ASSERT_TRUE(folder.ensureExists());
    QFile garbage(folder.databaseFile());
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();

    QLockFile lock(folder.lockFile());
    Database db;
    RecordingMessageService messages;
    EXPECT_EQ(startProgram(folder, lock, db, messages, reportsFolder), StartResult::ConnectionFailed);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("数据库连接失败！\n系统无法正常启动！"));
    EXPECT_EQ(messages.last().title, QStringLiteral("数据库连接"));
    EXPECT_EQ(messages.last().icon, MessageService::Icon::Error);
    EXPECT_EQ(QFileInfo(folder.databaseFile()).size(), 4096); // the user's file is left alone
}

TEST(ProgramStart, LockLeftByAnEndedProgramDoesNotBlockTheStart) {
    QTemporaryDir dir;
    const AppFolder folder(dir.path());
    const QString reportsFolder = dir.filePath(QStringLiteral("分析报告"));
    ASSERT_TRUE(folder.ensureExists());
    {
        // The lock of a program that ended without removing it (a crash): a process id that no longer runs.
        QFile left(folder.lockFile());
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        // A lock file holds the process id, the program's name and the host's name, one to a line.
        // The host has to be this machine: QLockFile can look for the process only there, and
        // would not take another host's lock for a dead one.
        left.write("2147483646\nfinance-analysis\n" + QSysInfo::machineHostName().toLocal8Bit() + "\n");
    }
    QLockFile lock(folder.lockFile());
    Database db;
    RecordingMessageService messages;
    EXPECT_EQ(startProgram(folder, lock, db, messages, reportsFolder), StartResult::Ready);
    EXPECT_TRUE(messages.empty());
}
