/*
 * Drives the user windows through their named widgets and checks, after the clicks, the recorded
 * messages, the rows of the user table and the window's result. SetUp gives each test the same
 * four users, so ids, names and passwords are known. The acting user is p.state.UserName, which
 * stays admin unless a test overwrites it. An answer to a question must be queued with answerNext
 * before the click that raises it, and messages pile up in p.messages until a test clears them.
 */
#include "MasterDataTestSupport.h"
#include "common/PasswordHash.h"
#include "masterdata/UserWindows.h"

#include <QSqlQueryModel>
#include <QSqlRecord>

using namespace mdtest;

namespace {

// admin (id 1, password "1") and users 2 to 4: 张三, 李四, 王五 with the password "pw".
class UsersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.loginDemo();
        const QStringList names = {"张三", "李四", "王五"};
        // Ids start at 2 because admin holds 1, so i = 0 gives 张三 id 2. The INSERT names no
        // columns, so the three values must follow the table's column order.
        for (int i = 0; i < names.size(); ++i)
            p.db.exec("INSERT INTO \"user\" VALUES (?, ?, ?)", {i + 2, names[i], PasswordHash::hash("pw")});
    }

    QString storedHash(const QString& name) {
        return p.db.scalar("SELECT user_password FROM \"user\" WHERE user_name = ?", {name}).toString();
    }

    // Joins id and name into one text such as "2张三", so one comparison covers both. While ids run
    // unbroken from 1, the user with id n sits at index n - 1.
    QStringList users() { return texts(p.db, "SELECT user_id || user_name FROM \"user\" ORDER BY user_id"); }

    void selectUser(GridWindow& w, const QString& name) {
        for (int row = 0; row < w.rowCount(); ++row)
            if (w.value(row, "user_name").toString() == name) return w.setCurrentRow(row);
        // FAIL leaves just this helper, not the calling test, which goes on with whatever row was
        // current before.
        FAIL() << "no user " << name.toStdString();
    }

    TestProgram p;
};

TEST_F(UsersTest, AddChecksInputsAndStoresAHash) {
    // The blank name counts as missing and " 张三 " as a duplicate of 张三, so the name is trimmed
    // before both checks. One window serves these refusals and the two additions below, which
    // shows that a refusal leaves it usable.
    const struct {
        const char* name;
        const char* pwd1;
        const char* pwd2;
        const char* message;
        const char* title;
    } cases[] = {
        {"  ", "a", "a", "没有输入用户名！", "增加用户"},
        {"新人", "", "", "没有输入密码！", "增机用户"},
        {"新人", "a", "b", "两次密码不一致！", "增加用户"},
        {" 张三 ", "a", "a", "用户已存在！", "增加用户"},
    };
    frmAddUser w(p.ctx);
    EXPECT_EQ(child<QLineEdit>(w, "txtPwd1")->echoMode(), QLineEdit::Password);
    for (const auto& c : cases) {
        p.messages.clear();
        type(w, "txtUserName", QString::fromUtf8(c.name));
        type(w, "txtPwd1", QString::fromUtf8(c.pwd1));
        type(w, "txtPwd2", QString::fromUtf8(c.pwd2));
        click(w, "cmdOk");
        ASSERT_EQ(p.messages.messages.size(), 1);
        EXPECT_EQ(p.messages.last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(p.messages.last().title, QString::fromUtf8(c.title));
        EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Error);
    }
    EXPECT_EQ(users().size(), 4);

    // Yes to "continue" empties the boxes; No closes the window.
    p.messages.clear();
    p.messages.answerNext(true);
    // The blanks around the name are dropped, while those in and around the password are part of
    // it, as the stored name and the verify calls at the end show.
    type(w, "txtUserName", " 新人 ");
    type(w, "txtPwd1", " 密 码 ");
    type(w, "txtPwd2", " 密 码 ");
    click(w, "cmdOk");
    EXPECT_EQ(p.messages.texts(), QStringList{"增加用户成功！\n是否继续增加？"});
    EXPECT_TRUE(p.messages.last().defaultYes);
    EXPECT_TRUE(child<QLineEdit>(w, "txtUserName")->text().isEmpty());
    EXPECT_TRUE(child<QLineEdit>(w, "txtPwd2")->text().isEmpty());
    EXPECT_NE(w.result(), QDialog::Accepted);
    p.messages.answerNext(false);
    type(w, "txtUserName", "另一人");
    type(w, "txtPwd1", "x");
    type(w, "txtPwd2", "x");
    click(w, "cmdOk");
    EXPECT_EQ(w.result(), QDialog::Accepted);

    // mid(4) skips the users from SetUp; new ids go on from the highest, 4, to 5 and 6.
    EXPECT_EQ(users().mid(4), (QStringList{"5新人", "6另一人"}));
    const QString hash = storedHash("新人");
    EXPECT_NE(hash, " 密 码 ");
    EXPECT_TRUE(PasswordHash::verify(" 密 码 ", hash));
    EXPECT_FALSE(PasswordHash::verify("密 码", hash));
}

// Every password box shows one "*" per character typed.
TEST_F(UsersTest, PasswordBoxesShowStars) {
    frmAddUser add(p.ctx);
    frmModUser2 modify(p.ctx, 2, "张三");
    const std::pair<QWidget*, const char*> boxes[] = {{&add, "txtPwd1"},
                                                      {&add, "txtPwd2"},
                                                      {&modify, "txtOriPwd"},
                                                      {&modify, "txtNewPwd1"},
                                                      {&modify, "txtNewPwd2"}};
    for (const auto& [window, name] : boxes) {
        QLineEdit* box = child<QLineEdit>(*window, name);
        // Two Chinese characters, a blank and a digit make four stars; counting UTF-8 bytes would
        // give eight. displayText is what the box draws, whereas text would return the password
        // itself.
        box->setText("密码 1");
        EXPECT_EQ(box->echoMode(), QLineEdit::Password) << name;
        EXPECT_EQ(box->displayText(), "****") << name;
    }
    EXPECT_EQ(child<QLineEdit>(add, "txtUserName")->displayText(), "");
    type(add, "txtUserName", "张三");
    EXPECT_EQ(child<QLineEdit>(add, "txtUserName")->displayText(), "张三");
}

TEST_F(UsersTest, GridsNeverLoadThePasswords) {
    std::unique_ptr<GridWindow> query(makeQueryUser(p.ctx));
    frmModUser1 modify(p.ctx);
    frmDeleteUser del(p.ctx);
    // The casts give the braced list one element type. The expected -1 is columnIndex's answer for
    // a column the grid does not have.
    for (GridWindow* w : {query.get(), static_cast<GridWindow*>(&modify), static_cast<GridWindow*>(&del)}) {
        EXPECT_EQ(w->rowCount(), 4);
        EXPECT_EQ(w->columnIndex("user_password"), -1);
        EXPECT_EQ(w->model()->headerData(1, Qt::Horizontal).toString(), "用户名称");
    }
}

TEST_F(UsersTest, WhoMayModifyWhom) {
    const struct {
        const char* loggedIn;
        const char* row;
        const char* message; // empty: the editor opens
    } cases[] = {
        {"张三", "admin", "该用户为系统保留使用，不能由其它用户修改！"},
        {"张三", "李四", "用户只能修改自身信息！"},
        {"张三", "张三", ""},
        {"admin", "李四", ""},
        {"admin", "admin", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        p.messages.clear();
        p.state.UserName = QString::fromUtf8(c.loggedIn);
        frmModUser1 w(p.ctx);
        QString opened;
        // Takes the place of the editor's modal run, which would wait for input. opened stays
        // empty when the click is refused before the editor runs, and the 0 returned equals
        // QDialog::Rejected.
        w.runDialog = [&](QDialog& d) {
            opened = static_cast<frmModUser2&>(d).loadedUserName();
            EXPECT_EQ(child<QLineEdit>(d, "txtUserName")->text(), opened);
            return 0;
        };
        selectUser(w, QString::fromUtf8(c.row));
        click(w, "cmdModify");
        if (*c.message) {
            EXPECT_EQ(p.messages.texts(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_TRUE(opened.isEmpty());
        } else {
            EXPECT_TRUE(p.messages.empty());
            EXPECT_EQ(opened, QString::fromUtf8(c.row));
        }
    }
}

TEST_F(UsersTest, ModificationRefusals) {
    // admin is logged in throughout, so these refusals come from the editor's own checks. Filling
    // either new password box asks for a change and needs the old password first: with "" and "n"
    // the missing old one is reported, not the mismatch. An old password alone also counts as a
    // change, hence the refusal of two empty new ones. "PW" fails because case matters.
    const struct {
        const char* user;
        const char* name;
        const char* oldPwd;
        const char* new1;
        const char* new2;
        const char* message;
    } cases[] = {
        {"张三", "  ", "", "", "", "修改后的用户名不能为空！"},
        {"admin", "root", "", "", "", "admin用户名不能修改！"},
        {"张三", "李四", "", "", "", "要修改的用户名已存在！"},
        {"张三", "张三", "", "n", "n", "如果要修改该用户的密码，请首先输入用户的原密码！"},
        {"张三", "张三", "", "", "n", "如果要修改该用户的密码，请首先输入用户的原密码！"},
        {"张三", "张三", "pw", "n", "m", "两次输入新密码不一致！"},
        {"张三", "张三", "pw", "", "", "新密码不能为空！"},
        {"张三", "张三", "PW", "n", "n", "原密码不正确！"},
        {"admin", "admin", "2", "n", "n", "原密码不正确！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        p.messages.clear();
        const QString user = QString::fromUtf8(c.user);
        frmModUser2 d(p.ctx, p.db.scalar("SELECT user_id FROM \"user\" WHERE user_name = ?", {user}).toInt(),
                      user);
        type(d, "txtUserName", QString::fromUtf8(c.name));
        type(d, "txtOriPwd", QString::fromUtf8(c.oldPwd));
        type(d, "txtNewPwd1", QString::fromUtf8(c.new1));
        type(d, "txtNewPwd2", QString::fromUtf8(c.new2));
        click(d, "cmdOk");
        EXPECT_EQ(p.messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(p.messages.last().title, "修改用户");
    }
    // A refusal must not have written part of its change: names and 张三's password are as SetUp
    // left them.
    EXPECT_EQ(users(), (QStringList{"1admin", "2张三", "3李四", "4王五"}));
    EXPECT_TRUE(PasswordHash::verify("pw", storedHash("张三")));
}

TEST_F(UsersTest, AUserRenamesHimselfAndChangesHisPassword) {
    p.state.UserName = "张三";
    frmModUser1 w(p.ctx);
    selectUser(w, "张三");
    // Runs inside the click on cmdModify below, so the editor is filled in while the list window
    // waits for its result.
    w.runDialog = [&](QDialog& d) {
        type(d, "txtUserName", " 张三丰 ");
        type(d, "txtOriPwd", "pw");
        type(d, "txtNewPwd1", "新密码");
        type(d, "txtNewPwd2", "新密码");
        p.messages.answerNext(false); // "是否修改？" No: nothing changes, the editor stays
        click(d, "cmdOk");
        EXPECT_NE(d.result(), QDialog::Accepted);
        // No answer is queued this time and the question counts as accepted: the messages below
        // show it twice, then the success.
        click(d, "cmdOk");
        return d.result();
    };
    click(w, "cmdModify");
    EXPECT_EQ(p.messages.texts(), (QStringList{"是否修改？", "是否修改？", "用户信息修改成功！"}));
    EXPECT_EQ(users(), (QStringList{"1admin", "2张三丰", "3李四", "4王五"}));
    EXPECT_TRUE(PasswordHash::verify("新密码", storedHash("张三丰")));
    // The logged-in name follows the rename; with the old name kept, the user would no longer
    // match his own row in the list.
    EXPECT_EQ(p.state.UserName, "张三丰");
    EXPECT_EQ(w.currentValue("user_name").toString(), "张三丰");
}

TEST_F(UsersTest, AdminRenamingAnotherUserStaysAdmin) {
    // The password boxes stay empty, which means no change of password, so "pw" must still match
    // after the rename.
    frmModUser2 d(p.ctx, 3, "李四");
    type(d, "txtUserName", "李四四");
    click(d, "cmdOk");
    EXPECT_EQ(p.messages.texts(), (QStringList{"是否修改？", "用户信息修改成功！"}));
    EXPECT_EQ(p.state.UserName, "admin");
    EXPECT_EQ(users()[2], "3李四四");
    EXPECT_TRUE(PasswordHash::verify("pw", storedHash("李四四")));

    // admin changes its own password with the old one.
    p.messages.clear();
    frmModUser2 self(p.ctx, 1, "admin");
    type(self, "txtOriPwd", "1");
    type(self, "txtNewPwd1", "secret");
    type(self, "txtNewPwd2", "secret");
    click(self, "cmdOk");
    EXPECT_EQ(p.messages.texts().last(), "用户信息修改成功！");
    EXPECT_TRUE(PasswordHash::verify("secret", storedHash("admin")));
}

TEST_F(UsersTest, DeleteRenumbersAndRefusesAdminAndSelf) {
    p.state.UserName = "王五";
    frmDeleteUser w(p.ctx);
    const struct {
        const char* row;
        const char* message;
    } refusals[] = {{"admin", "该用户为系统保留使用，不能删除！"}, {"王五", "不能删除用户自身！"}};
    for (const auto& r : refusals) {
        p.messages.clear();
        selectUser(w, QString::fromUtf8(r.row));
        click(w, "cmdDel");
        EXPECT_EQ(p.messages.texts(), QStringList{QString::fromUtf8(r.message)});
    }
    p.messages.clear();
    selectUser(w, "张三");
    p.messages.answerNext(false);
    click(w, "cmdDel");
    EXPECT_EQ(users().size(), 4);
    EXPECT_FALSE(p.messages.last().defaultYes);

    p.messages.clear();
    // The row is still selected after the No, so a second click asks again and, with no answer
    // queued, deletes.
    click(w, "cmdDel");
    EXPECT_EQ(p.messages.texts(), (QStringList{"是否删除当前记录？", "删除用户成功！"}));
    // The ids after the deleted one close up: 李四 goes from 3 to 2 and 王五 from 4 to 3.
    EXPECT_EQ(users(), (QStringList{"1admin", "2李四", "3王五"}));
    EXPECT_EQ(w.rowCount(), 3);
}

} // namespace
