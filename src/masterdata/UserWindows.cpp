/*
 * Lets users be added, listed, changed and deleted, asking UserStore for the rules and turning its
 * answers into messages. The grid row says whom an action concerns and the login name in RunState
 * says who is acting; together they decide whether an editor or a delete question appears. The
 * modification editor works in three steps, check, confirm and apply, so refusals come before the
 * question and nothing is written until the user agrees. Actions that can change the rows are
 * followed by a reload of the grid that started them.
 */
#include "masterdata/UserWindows.h"

#include "common/MessageService.h"
#include "common/RunState.h"
#include "masterdata/UserStore.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString AddTitle = QStringLiteral("增加用户");
const QString ModifyTitle = QStringLiteral("修改用户");
const QString DeleteTitle = QStringLiteral("删除用户");

QHBoxLayout* buttonRow(QVBoxLayout* outer) {
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    // The stretch goes in before the buttons and takes up the spare width, which pushes the
    // buttons to the far end of the row.
    row->addStretch();
    return row;
}

} // namespace

frmAddUser::frmAddUser(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    FormParts::setUpDialog(this, "frmAddUser", AddTitle);
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    txtUserName_ = FormParts::addLineEdit(grid, QStringLiteral("用户名："), "txtUserName");
    txtPwd1_ = FormParts::addLineEdit(grid, QStringLiteral("密码："), "txtPwd1", true);
    txtPwd2_ = FormParts::addLineEdit(grid, QStringLiteral("重复输入密码："), "txtPwd2", true);
    QHBoxLayout* row = buttonRow(outer);
    connect(FormParts::addButton(row, "cmdOk", QStringLiteral("确定")), &QPushButton::clicked, this,
            &frmAddUser::onOk);
    connect(FormParts::addButton(row, "cmdCancel", QStringLiteral("取消")), &QPushButton::clicked, this,
            &QDialog::reject);
}

// Checks the fields from top to bottom and stops at the first problem. The name is trimmed, so "
// u1 " is added as "u1".
void frmAddUser::onOk() {
    const QString name = txtUserName_->text().trimmed();
    const QString password = txtPwd1_->text(); // passwords keep their blanks
    if (name.isEmpty()) {
        ctx_.messages.error(QStringLiteral("没有输入用户名！"), AddTitle);
        txtUserName_->setFocus();
        return;
    }
    // Tested without trimming, so a password made up of blanks counts as entered.
    if (password.isEmpty()) {
        ctx_.messages.error(QStringLiteral("没有输入密码！"), QStringLiteral("增机用户"));
        txtPwd1_->setFocus();
        return;
    }
    // The repetition has to be compared here, as UserStore::add() receives just one password.
    if (password != txtPwd2_->text()) {
        ctx_.messages.error(QStringLiteral("两次密码不一致！"), AddTitle);
        txtPwd2_->setFocus();
        return;
    }
    switch (UserStore::add(ctx_.db, name, password)) {
    case UserStore::AddResult::Exists:
        ctx_.messages.error(QStringLiteral("用户已存在！"), AddTitle);
        txtUserName_->setFocus();
        return;
    case UserStore::AddResult::QueryFailed:
        ctx_.messages.error(QStringLiteral("数据库执行查询数据错误，增加用户失败！"), AddTitle);
        return;
    case UserStore::AddResult::InsertFailed:
        ctx_.messages.error(QStringLiteral("数据库执行插入数据错误，增加用户失败！"), AddTitle);
        return;
    case UserStore::AddResult::Added:
        break;
    }
    // Yes keeps the window open for another user. The fields are emptied so that the next user
    // does not start with the previous name and password.
    if (ctx_.messages.ask(QStringLiteral("增加用户成功！\n是否继续增加？"), AddTitle, true)) {
        txtUserName_->clear();
        txtPwd1_->clear();
        txtPwd2_->clear();
        txtUserName_->setFocus();
    } else {
        accept();
    }
}

// LoadedUserName keeps the name as the grid showed it. The Modification compares the edited text
// with it to tell whether the name is changing.
frmModUser2::frmModUser2(AppContext& ctx, int userId, const QString& userName, QWidget* parent)
    : QDialog(parent), ctx_(ctx), userId_(userId), LoadedUserName(userName) {
    FormParts::setUpDialog(this, "frmModUser2", ModifyTitle);
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    txtUserName_ = FormParts::addLineEdit(grid, QStringLiteral("用户名："), "txtUserName");
    txtOriPwd_ = FormParts::addLineEdit(grid, QStringLiteral("原密码："), "txtOriPwd", true);
    txtNewPwd1_ = FormParts::addLineEdit(grid, QStringLiteral("新密码："), "txtNewPwd1", true);
    txtNewPwd2_ = FormParts::addLineEdit(grid, QStringLiteral("重复输入新密码："), "txtNewPwd2", true);
    QHBoxLayout* row = buttonRow(outer);
    connect(FormParts::addButton(row, "cmdOk", QStringLiteral("确定")), &QPushButton::clicked, this,
            &frmModUser2::onOk);
    connect(FormParts::addButton(row, "cmdCancel", QStringLiteral("取消")), &QPushButton::clicked, this,
            &QDialog::reject);
    // Presetting the name lets a user change just the password: the untouched text equals
    // LoadedUserName, so no rename is checked or written.
    txtUserName_->setText(userName);
}

// Collects the fields into a Modification and passes the same object to check() and then to
// apply(), so what is written is what was checked.
void frmModUser2::onOk() {
    UserStore::Modification m;
    m.userId = userId_;
    m.loadedName = LoadedUserName;
    m.name = txtUserName_->text().trimmed();
    m.oldPassword = txtOriPwd_->text();
    m.newPassword = txtNewPwd1_->text();
    m.repeatPassword = txtNewPwd2_->text();

    using C = UserStore::CheckResult;
    struct Refusal {
        C code;
        const char* text;
        QLineEdit* focus;
    };
    // Maps the refusals to their message and the field to correct; database failures have no
    // field, hence nullptr. Ok has no row, which is how it gets past the loop below. A new
    // CheckResult value needs a row here, because a code without one goes on to the confirmation
    // as if it were Ok.
    const Refusal refusals[] = {
        {C::NameEmpty, "修改后的用户名不能为空！", txtUserName_},
        {C::AdminRename, "admin用户名不能修改！", txtUserName_},
        {C::NameTaken, "要修改的用户名已存在！", txtUserName_},
        {C::NameQueryFailed, "查询用户名失败！", nullptr},
        {C::OldPasswordMissing, "如果要修改该用户的密码，请首先输入用户的原密码！", txtOriPwd_},
        {C::NewPasswordsDiffer, "两次输入新密码不一致！", txtNewPwd1_},
        {C::NewPasswordEmpty, "新密码不能为空！", txtNewPwd1_},
        {C::OldPasswordWrong, "原密码不正确！", txtOriPwd_},
        {C::PasswordQueryFailed, "查询用户原密码失败！", nullptr},
    };
    const C result = UserStore::check(ctx_.db, m);
    for (const Refusal& r : refusals) {
        if (r.code != result) continue;
        ctx_.messages.error(QString::fromUtf8(r.text), ModifyTitle);
        if (r.focus) r.focus->setFocus();
        return;
    }
    // Also asked when nothing was edited. With the loaded name and empty password fields check()
    // gives Ok, and apply() then runs no UPDATE and returns true.
    if (!ctx_.messages.ask(QStringLiteral("是否修改？"), ModifyTitle, true)) return;
    // For a non-admin who renamed himself this also updates the login name in ctx_.state, which
    // later permission checks use.
    if (!UserStore::apply(ctx_.db, ctx_.state, m)) {
        ctx_.messages.error(QStringLiteral("更新用户信息失败！"), ModifyTitle);
        return;
    }
    ctx_.messages.info(QStringLiteral("用户信息修改成功！"), ModifyTitle);
    accept();
}

GridSetup userGridSetup(const QString& windowName, const QString& windowCaption, const QString& gridCaption,
                        const QString& messageTitle) {
    // Sets a query where corpGridSetup() names a table and a sort column, so that the columns to
    // be read are spelled out. onModify() and onDelete() depend on user_id and user_name being
    // among them.
    GridSetup s;
    s.windowName = windowName;
    s.windowCaption = windowCaption;
    s.gridName = "dtgrdUser";
    s.sourceName = "adoUser";
    // The password hashes never reach a grid.
    s.query = "SELECT user_id, user_name FROM \"user\" ORDER BY user_id";
    s.gridCaption = gridCaption;
    s.columns = {{"user_id", QStringLiteral("用户编号"), 0.25},
                 {"user_name", QStringLiteral("用户名称"), 0.70}};
    s.loadFailureMessage = QStringLiteral("查询用户数据失败！");
    s.messageTitle = messageTitle;
    return s;
}

// A plain GridWindow is enough, since users can be looked at here but not acted on.
GridWindow* makeQueryUser(AppContext& ctx, QWidget* parent) {
    auto* w = new GridWindow(ctx,
                             userGridSetup("frmQueryUser", QStringLiteral("查询用户"),
                                           QStringLiteral("用户查询"), QStringLiteral("查询用户")),
                             parent);
    w->addCloseButton("cmdQuit", QStringLiteral("退出"));
    return w;
}

frmModUser1::frmModUser1(AppContext& ctx, QWidget* parent)
    : GridWindow(ctx, userGridSetup("frmModUser1", ModifyTitle, QStringLiteral("用户修改"), ModifyTitle),
                 parent) {
    connect(addButton("cmdModify", QStringLiteral("修改"), true), &QPushButton::clicked, this,
            &frmModUser1::onModify);
    addCloseButton("cmdQuit", QStringLiteral("退出"));
}

// Qt sends ActivationChange both when a window gains activation and when it loses it;
// isActiveWindow() picks out the gain. The model() test skips activations that arrive before the
// grid has a model. The event goes on to the base class in either case.
void frmModUser1::changeEvent(QEvent* event) {
    // A change made in the editor shows as soon as this window is active again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && model()) refresh();
    GridWindow::changeEvent(event);
}

// A click without a current row is answered with an error here, while the delete window ignores
// it. Permission is settled before the editor opens, and the editor does not ask again.
void frmModUser1::onModify() {
    if (currentRow() < 0) {
        ctx_.messages.error(QStringLiteral("修改用户失败！"), ModifyTitle);
        return;
    }
    const QString name = currentValue("user_name").toString();
    switch (UserStore::mayModify(name, ctx_.state.UserName)) {
    case UserStore::ModifyPermission::AdminReserved:
        ctx_.messages.error(QStringLiteral("该用户为系统保留使用，不能由其它用户修改！"), ModifyTitle);
        return;
    case UserStore::ModifyPermission::OnlySelf:
        ctx_.messages.error(QStringLiteral("用户只能修改自身信息！"), ModifyTitle);
        return;
    case UserStore::ModifyPermission::Allowed:
        break;
    }
    frmModUser2 editor(ctx_, currentValue("user_id").toInt(), name, this);
    runDialog(editor);
    // Reloads whatever the editor returned. If u1 renames himself to u2, the login name becomes
    // u2; a grid still showing u1 would make mayModify() answer OnlySelf for his own row.
    refresh();
}

frmDeleteUser::frmDeleteUser(AppContext& ctx, QWidget* parent)
    : GridWindow(
          ctx,
          userGridSetup("frmDeleteUser", QStringLiteral("删除用户"), QStringLiteral("用户删除"), DeleteTitle),
          parent) {
    connect(addButton("cmdDel", QStringLiteral("删除"), true), &QPushButton::clicked, this,
            &frmDeleteUser::onDelete);
    addCloseButton("cmdQuit", QStringLiteral("退出"));
}

void frmDeleteUser::onDelete() {
    if (currentRow() < 0) return;
    const QString name = currentValue("user_name").toString();
    // Asked before the confirmation, so the user does not confirm a deletion that would be refused
    // anyway. The default branch takes Deleted, which here stands for no objection.
    switch (UserStore::deletionRefusal(ctx_.state.UserName, name)) {
    case UserStore::DeleteResult::AdminReserved:
        ctx_.messages.error(QStringLiteral("该用户为系统保留使用，不能删除！"), DeleteTitle);
        return;
    case UserStore::DeleteResult::Self:
        ctx_.messages.error(QStringLiteral("不能删除用户自身！"), DeleteTitle);
        return;
    default:
        break;
    }
    if (!ctx_.messages.ask(QStringLiteral("是否删除当前记录？"), DeleteTitle, false)) return;
    // remove() tests the same refusals again before it writes, so it does not depend on the check
    // above.
    const UserStore::DeleteResult result =
        UserStore::remove(ctx_.db, ctx_.state.UserName, currentValue("user_id").toInt(), name);
    // The later users have moved down by one, so their ids in the grid are out of date until this
    // reload. It runs after a failure as well.
    refresh();
    // The two refusals were already handled above with the same names, so what is left to report
    // here is a failed transaction.
    if (result != UserStore::DeleteResult::Deleted) {
        ctx_.messages.error(QStringLiteral("删除用户失败！"), DeleteTitle);
        return;
    }
    ctx_.messages.info(QStringLiteral("删除用户成功！"), DeleteTitle);
}
