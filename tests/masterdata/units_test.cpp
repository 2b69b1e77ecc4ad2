/*
 * Checks adding, listing, modifying and deleting units, through the real windows and a
 * demonstration database. Deleting is the heart of it: the unit's rows go from the tables that
 * carry its id, and later units move down by one so that the ids stay without gaps. The login
 * state and the group selection must follow that move, and a failure must leave all of it as it
 * was. The fixture stores each unit's name inside its rows, so a test can tell whose rows ended up
 * under an id. Questions with no queued answer count as yes.
 */
#include "MasterDataTestSupport.h"
#include "masterdata/UnitWindows.h"

#include <QComboBox>
#include <QSqlQueryModel>

using namespace mdtest;

namespace {

const QString UserTable = QStringLiteral("自编报表");
const QString BuiltInUserTable = QStringLiteral("产品主要原材料成本差异分析");

// Units 2 to 5 (A to D) beside the demonstration unit, each with rows in every table that carries a unit id.
class UnitsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.loginDemo();
        // The user tables hold the unit id as text, unlike the numeric ids elsewhere, so
        // renumbering has to handle both kinds.
        p.db.exec("CREATE TABLE \"" + UserTable +
                  "\" (corp_id TEXT, year TEXT, month TEXT, day TEXT, period TEXT, ysorsj TEXT, 项目 TEXT)");
        const QStringList names = {"A", "B", "C", "D"};
        for (int i = 0; i < names.size(); ++i)
            addUnitWithData(i + 2, names[i]);
        p.messages.clear();
    }

    // The name is also written into memory, 项目 and the year column as a marker. After a
    // renumbering the id alone would not show whether a row belongs to the deleted unit or to the
    // one that took over its number.
    void addUnitWithData(int id, const QString& name, const QString& trade = QStringLiteral("商业")) {
        p.db.exec("INSERT INTO corporation VALUES (?, ?, ?)", {id, name, trade});
        p.db.exec("INSERT INTO \"资产负债表\" (corp_id, zcfz_year, zcfz_month) VALUES (?, '2020', '12')",
                  {id});
        p.db.exec("INSERT INTO \"利润表\" (corp_id, sy_year, sy_month) VALUES (?, '2020', '12')", {id});
        p.db.exec("INSERT INTO \"现金流量表\" (corp_id, xjll_year, xjll_month) VALUES (?, '2020', '12')",
                  {id});
        p.db.exec("INSERT INTO rze (corp_id) VALUES (?)", {id});
        p.db.exec("INSERT INTO memory VALUES (?, 'hbzj', ?)", {id, name});
        p.db.exec("INSERT INTO \"" + UserTable + "\" (corp_id, 项目) VALUES (?, ?)",
                  {QString::number(id), name});
        p.db.exec("INSERT INTO \"" + BuiltInUserTable + "\" (corp_id, year) VALUES (?, ?)",
                  {QString::number(id), name});
    }

    // The unit ids a table holds, ascending; each id once per row.
    QVariantList idsIn(const QString& table) {
        // Text ids sort as text, which matches numeric order only while they have one digit, as
        // here.
        return column(p.db, "SELECT corp_id FROM \"" + table + "\" ORDER BY corp_id, rowid");
    }

    // FAIL returns from this helper only, so after a miss the test goes on with whatever row was
    // current.
    void selectUnit(GridWindow& w, int corpId) {
        for (int row = 0; row < w.rowCount(); ++row)
            if (w.value(row, "corp_id").toInt() == corpId) return w.setCurrentRow(row);
        FAIL() << "no unit " << corpId;
    }

    TestProgram p;
};

// ---- adding ----

struct AddCase {
    const char* name;
    const char* trade; // empty: none chosen
    const char* message;
    MessageService::Icon icon;
};

TEST_F(UnitsTest, AddValidatesAndStoresTheNameAsTyped) {
    // The cases share one database and run in order. A unit is a duplicate only if both name and
    // industry match: A in 商业 is refused, while A in 制造业 is accepted. A name of blanks counts as
    // empty, but blanks around a real name are stored, and a quote must reach the table unchanged.
    const AddCase cases[] = {
        {"", "制造业", "请输入单位名称！", MessageService::Icon::Error},
        {"   ", "制造业", "请输入单位名称！", MessageService::Icon::Error},
        {"新单位", "", "请为单位选择所属行业！", MessageService::Icon::Error},
        {"A", "商业", "该单位已存在，请重新输入单位名称或选择其它行业！", MessageService::Icon::Error},
        {"演示公司", "制造业", "该单位已存在，请重新输入单位名称或选择其它行业！",
         MessageService::Icon::Error},
        {"A", "制造业", "增加单位成功！", MessageService::Icon::Information},
        {" 空格 ", "商业", "增加单位成功！", MessageService::Icon::Information},
        {"O'Brien", "商业", "增加单位成功！", MessageService::Icon::Information},
    };
    // The demonstration unit plus A to D.
    int expectedUnits = 5;
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        p.messages.clear();
        // A new dialog for each case, so no name or industry carries over from the one before.
        frmAddCorp w(p.ctx);
        EXPECT_EQ(w.windowTitle(), "增加分析单位");
        EXPECT_EQ(child<QComboBox>(w, "cmbCorpTrade")->currentIndex(), -1);
        type(w, "txtCorpName", QString::fromUtf8(c.name));
        if (*c.trade) choose(w, "cmbCorpTrade", QString::fromUtf8(c.trade));
        click(w, "cmdOk");
        ASSERT_EQ(p.messages.messages.size(), 1);
        EXPECT_EQ(p.messages.last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(p.messages.last().title, "增加单位");
        EXPECT_EQ(p.messages.last().icon, c.icon);
        // The icon tells the outcome: Information stands for a stored unit, so the dialog must be
        // accepted and the count must rise. After an error the dialog stays unaccepted and the
        // count is unchanged.
        const bool added = c.icon == MessageService::Icon::Information;
        if (added) ++expectedUnits;
        EXPECT_EQ(w.result(), added ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(p.db.count("SELECT count(*) FROM corporation"), expectedUnits);
    }
    // New ids are the largest plus one; the blanks around a name stay.
    EXPECT_EQ(
        texts(p.db,
              "SELECT corp_name || '/' || corp_trade FROM corporation WHERE corp_id > 5 ORDER BY corp_id"),
        (QStringList{"A/制造业", " 空格 /商业", "O'Brien/商业"}));
}

TEST_F(UnitsTest, IndustryListOffersEveryIndustry) {
    p.db.exec("INSERT INTO industry VALUES (17, '新行业')");
    frmAddCorp w(p.ctx);
    QComboBox* list = child<QComboBox>(w, "cmbCorpTrade");
    // The 16 industries already there plus the new one, which has the highest id and is expected
    // last.
    ASSERT_EQ(list->count(), 17);
    EXPECT_EQ(list->itemText(0), "采矿冶金业");
    EXPECT_EQ(list->itemText(16), "新行业");
}

// ---- query ----

TEST_F(UnitsTest, QueryGridShowsUnitsInIdOrder) {
    std::unique_ptr<GridWindow> w(makeQueryCorp(p.ctx));
    EXPECT_EQ(w->objectName(), "frmQueryCorp");
    EXPECT_EQ(w->rowCount(), 5);
    // Five units in id order put unit 5, named D, at row 4.
    EXPECT_EQ(w->value(4, "corp_name").toString(), "D");
    EXPECT_EQ(w->model()->headerData(0, Qt::Horizontal).toString(), "单位编号");
    EXPECT_EQ(w->model()->headerData(2, Qt::Horizontal).toString(), "所属行业");
    EXPECT_TRUE(p.messages.empty());
}

// ---- modifying ----

TEST_F(UnitsTest, ModifyRefusesTheReservedAndTheLoggedInUnitByName) {
    // Unit 6 shares only its name with the reserved unit, and unit 7 only its name with the
    // logged-in one. Both must be refused, since the check goes by name and not by id.
    p.db.exec("INSERT INTO corporation VALUES (6, '演示公司', '商业')");
    // The login moves to B so that unit 1 is refused as reserved and not as the unit in use.
    p.state.CorpName = "B";
    p.db.exec("INSERT INTO corporation VALUES (7, 'B', '建筑业')");
    frmModifyCorp w(p.ctx);
    bool opened = false;
    // Stands in for running the dialog. If opened stays false, the refusal came before the dialog
    // was shown.
    w.runDialog = [&](QDialog&) {
        opened = true;
        return 0;
    };
    const struct {
        int id;
        const char* message;
    } cases[] = {{1, "该单位为系统保留使用，不能修改！"},
                 {6, "该单位为系统保留使用，不能修改！"},
                 {3, "不能修改系统登录正在使用的单位！"},
                 {7, "不能修改系统登录正在使用的单位！"}};
    for (const auto& c : cases) {
        p.messages.clear();
        selectUnit(w, c.id);
        click(w, "cmdModify");
        ASSERT_EQ(p.messages.messages.size(), 1);
        EXPECT_EQ(p.messages.last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(p.messages.last().title, "修改单位");
    }
    EXPECT_FALSE(opened);
}

TEST_F(UnitsTest, ModifyAsksForAUnitWithStatementsAndKeepsItsId) {
    // Unit 3 sits at index 1 of the group, so the change must reach that entry and leave index 0
    // alone.
    p.state.GroupCorpCount = 2;
    p.state.GroupCorps[0] = {"2", "A", "商业", ""};
    p.state.GroupCorps[1] = {"3", "B", "商业", ""};
    frmModifyCorp w(p.ctx);
    selectUnit(w, 3);
    int runs = 0;
    // Drives the dialog from inside the hook, where the program would otherwise wait for a user.
    // The value returned is what the window takes as the dialog's result.
    w.runDialog = [&](QDialog& d) {
        ++runs;
        EXPECT_EQ(d.objectName(), "frmModCorp");
        EXPECT_TRUE(child<QLineEdit>(d, "txtCorpName")->text().isEmpty());
        // Modifying trims the name, so 新名 is stored without blanks, whereas adding keeps them.
        type(d, "txtCorpName", "  新名  ");
        choose(d, "cmbCorpTrade", "建筑业");
        // After a no the dialog is still usable with its input. The second click asks again, which
        // is why the question appears twice in the expected messages.
        p.messages.answerNext(false); // first: keep the unit as it is
        click(d, "cmdOk");
        EXPECT_FALSE(d.result() == QDialog::Accepted);
        p.messages.answerNext(true);
        click(d, "cmdOk");
        return d.result();
    };
    click(w, "cmdModify");
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(p.messages.texts(),
              (QStringList{"该单位已导入数据将属于修改后的单位，是否仍旧修改？",
                           "该单位已导入数据将属于修改后的单位，是否仍旧修改？", "修改单位信息成功！"}));
    EXPECT_FALSE(p.messages.messages[0].defaultYes);
    EXPECT_EQ(texts(p.db, "SELECT corp_name || '/' || corp_trade FROM corporation WHERE corp_id = 3"),
              QStringList{"新名/建筑业"});
    EXPECT_EQ(w.currentValue("corp_name").toString(), "新名");
    // The group holds its own copy of name and industry, so it has to be updated along with the
    // table.
    EXPECT_EQ(p.state.GroupCorps[1].CorpName, "新名");
    EXPECT_EQ(p.state.GroupCorps[1].CorpTrade, "建筑业");
    EXPECT_EQ(p.state.GroupCorps[0].CorpName, "A");
}

TEST_F(UnitsTest, ModifyValidatesTheNewNameAndIndustry) {
    p.db.exec("INSERT INTO corporation VALUES (6, 'E', '商业')"); // no statements: no question
    const struct {
        const char* name;
        const char* trade;
        const char* message;
    } cases[] = {
        {"  ", "商业", "请输入单位名称！"},
        {"E", "", "请选择单位所属行业！"},
        {"E", "商业", "新的单位已经存在，修改失败！\n请输入其它单位名称或选择其它所属行业！"},
        {" A ", "商业", "新的单位已经存在，修改失败！\n请输入其它单位名称或选择其它所属行业！"},
        {"E", "建筑业", "修改单位信息成功！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        p.messages.clear();
        frmModCorp d(p.ctx, 6);
        type(d, "txtCorpName", QString::fromUtf8(c.name));
        if (*c.trade) choose(d, "cmbCorpTrade", QString::fromUtf8(c.trade));
        click(d, "cmdOk");
        EXPECT_EQ(p.messages.texts(), QStringList{QString::fromUtf8(c.message)});
    }
    EXPECT_EQ(texts(p.db, "SELECT corp_trade FROM corporation WHERE corp_id = 6"), QStringList{"建筑业"});
}

// ---- deleting ----

TEST_F(UnitsTest, DeleteRenumbersLaterUnitsInEveryTable) {
    // The logged-in unit is C with id 4, just above the one being deleted, so its id in the login
    // state has to move as well.
    p.state.CorpId = "4";
    p.state.CorpName = "C";
    frmDeleteCorp w(p.ctx);
    selectUnit(w, 3); // B
    p.messages.answerNext(true);
    p.messages.answerNext(true);
    click(w, "cmdDel");
    ASSERT_EQ(p.messages.texts(),
              (QStringList{"是否删除当前记录？", "若删除该单位，已导入数据将一同删除，是否执行删除？",
                           "删除单位成功！"}));
    EXPECT_FALSE(p.messages.messages[0].defaultYes);
    EXPECT_FALSE(p.messages.messages[1].defaultYes);
    // B is gone, C moves from 4 to 3 and D from 5 to 4, while the demonstration unit and A keep
    // their ids.
    EXPECT_EQ(texts(p.db, "SELECT corp_id || corp_name FROM corporation ORDER BY corp_id"),
              (QStringList{"1演示公司", "2A", "3C", "4D"}));
    for (const QString& table :
         {QStringLiteral("资产负债表"), QStringLiteral("利润表"), QStringLiteral("现金流量表"),
          QStringLiteral("rze"), QStringLiteral("memory")}) {
        SCOPED_TRACE(table.toStdString());
        // The demonstration unit's rows are left out, as the fixture gave one row to each of the
        // other units only. A leftover row of B would show up here as a second 3.
        const QVariantList ids =
            column(p.db, "SELECT corp_id FROM \"" + table + "\" WHERE corp_id > 1 ORDER BY corp_id");
        EXPECT_EQ(ids, (QVariantList{2, 3, 4}));
    }
    EXPECT_EQ(texts(p.db, "SELECT corp_id || 项目 FROM \"" + UserTable + "\" ORDER BY corp_id"),
              (QStringList{"2A", "3C", "4D"}));
    // The demonstration unit's rows stay; the text ids of the built-in user table follow too.
    EXPECT_EQ(texts(p.db, "SELECT corp_id || year FROM \"" + BuiltInUserTable +
                              "\" WHERE corp_id <> '1' ORDER BY corp_id"),
              (QStringList{"2A", "3C", "4D"}));
    EXPECT_EQ(p.db.count("SELECT count(*) FROM \"" + BuiltInUserTable + "\" WHERE corp_id = '1'"), 4);
    // The id alone could also be B's old row; the marker C proves that C's row was moved there.
    EXPECT_EQ(p.db.count("SELECT count(*) FROM memory WHERE corp_id = 3 AND exacc = 'C'"), 1);
    // Without this step the session would go on under id 4, which now belongs to D.
    EXPECT_EQ(p.state.CorpId, "3");
    EXPECT_EQ(w.rowCount(), 4);
    EXPECT_EQ(w.value(3, "corp_id").toInt(), 4);
}

TEST_F(UnitsTest, DeleteTheLastUnitRenumbersNothing) {
    frmDeleteCorp w(p.ctx);
    selectUnit(w, 5);
    // No answers are queued, so both questions are taken as yes.
    click(w, "cmdDel");
    EXPECT_EQ(p.messages.texts().last(), "删除单位成功！");
    EXPECT_EQ(texts(p.db, "SELECT corp_id || corp_name FROM corporation ORDER BY corp_id"),
              (QStringList{"1演示公司", "2A", "3B", "4C"}));
    EXPECT_EQ(idsIn(UserTable), (QVariantList{"2", "3", "4"}));
}

TEST_F(UnitsTest, DeleteRefusesTheLoggedInAndReservedUnits) {
    p.db.exec("INSERT INTO corporation VALUES (6, '演示公司', '商业')");
    p.state.CorpName = "C";
    frmDeleteCorp w(p.ctx);
    const struct {
        int id;
        const char* message;
    } cases[] = {{1, "不能删除登录系统正在使用的单位！"}, // the logged-in check comes first
                 {4, "不能删除登录系统正在使用的单位！"},
                 {6, "该单位为系统保留使用，不能删除！"}};
    p.state.CorpName = "C";
    for (const auto& c : cases) {
        // For unit 1 both refusals apply, as it is then reserved and logged in, which shows their
        // order. For unit 6 the login is C, so only the reserved name is left to stop it.
        p.state.CorpName = c.id == 1 ? QStringLiteral("演示公司") : QStringLiteral("C");
        p.messages.clear();
        selectUnit(w, c.id);
        click(w, "cmdDel");
        EXPECT_EQ(p.messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(p.messages.last().title, "删除单位");
    }
    EXPECT_EQ(p.db.count("SELECT count(*) FROM corporation"), 6);
}

TEST_F(UnitsTest, AnsweringNoLeavesEverything) {
    // With false the first question ends it; with true the second one, about the imported data, is
    // refused. Neither round may change anything, so both can run on the same database and expect
    // the same counts.
    for (bool firstAnswer : {false, true}) {
        p.messages.clear();
        frmDeleteCorp w(p.ctx);
        selectUnit(w, 2);
        p.messages.answerNext(firstAnswer);
        if (firstAnswer) p.messages.answerNext(false);
        click(w, "cmdDel");
        EXPECT_EQ(p.messages.texts().size(), firstAnswer ? 2 : 1);
        EXPECT_EQ(p.db.count("SELECT count(*) FROM corporation"), 5);
        EXPECT_EQ(idsIn(UserTable), (QVariantList{"2", "3", "4", "5"}));
        EXPECT_EQ(p.db.count("SELECT count(*) FROM memory"), 4);
    }
}

TEST_F(UnitsTest, UnitWithUserTableRowsOnlyAsksOnce) {
    p.db.exec("INSERT INTO corporation VALUES (6, 'E', '商业')");
    // These units have no financial statements. Rows in a user table alone do not bring up the
    // second question, yet they must be deleted and renumbered like the rest.
    p.db.exec("INSERT INTO \"" + UserTable + "\" (corp_id, 项目) VALUES ('6', 'E')");
    p.db.exec("INSERT INTO corporation VALUES (7, 'F', '商业')");
    p.db.exec("INSERT INTO \"" + UserTable + "\" (corp_id, 项目) VALUES ('7', 'F')");
    frmDeleteCorp w(p.ctx);
    selectUnit(w, 6);
    click(w, "cmdDel");
    EXPECT_EQ(p.messages.texts(), (QStringList{"是否删除当前记录？", "删除单位成功！"}));
    // Unit 6's own row, marked E, is deleted, and F moves from 7 to 6. Had the user table been
    // skipped, 6E and 7F would remain.
    EXPECT_EQ(
        texts(p.db, "SELECT corp_id || 项目 FROM \"" + UserTable + "\" WHERE corp_id > '5' ORDER BY corp_id"),
        QStringList{"6F"});
}

// Every user-defined table is visited, the shipped ones included; a table without unit ids is left alone.
TEST_F(UnitsTest, UserTableWithoutUnitIdsDoesNotStopTheDeletion) {
    p.db.exec(QStringLiteral("CREATE TABLE \"备注表\" (note TEXT)"));
    // The value equals the id of a unit that is about to move. It must still be 3 afterwards, as
    // this column is not a unit id.
    p.db.exec(QStringLiteral("INSERT INTO \"备注表\" VALUES ('3')"));
    frmDeleteCorp w(p.ctx);
    selectUnit(w, 2);
    p.messages.answerNext(true);
    p.messages.answerNext(true);
    click(w, "cmdDel");
    EXPECT_EQ(p.messages.texts().last(), "删除单位成功！");
    EXPECT_EQ(idsIn(UserTable), (QVariantList{"2", "3", "4"}));
    EXPECT_EQ(texts(p.db, QStringLiteral("SELECT note FROM \"备注表\"")), QStringList{"3"});
}

TEST_F(UnitsTest, GroupIsClearedOnlyWhenItHoldsAMovedUnit) {
    // Unit 3 is deleted in each case. A group of 1 and 2 lies below it and stays valid; one that
    // holds 3 loses a member; one that holds 5 would point to an old number, since that unit
    // becomes 4.
    const struct {
        QStringList group;
        bool cleared;
    } cases[] = {{{"1", "2"}, false}, {{"1", "3"}, true}, {{"5"}, true}};
    for (const auto& c : cases) {
        // Each case gets its own program, because the deletion changes the units the next case
        // would need.
        TestProgram q;
        q.loginDemo();
        for (int id = 2; id <= 5; ++id)
            q.db.exec("INSERT INTO corporation VALUES (?, ?, '商业')", {id, QString::number(id)});
        q.state.GroupCorpCount = static_cast<int>(c.group.size());
        for (int i = 0; i < c.group.size(); ++i)
            q.state.GroupCorps[i] = {c.group[i], "n", "商业", ""};
        frmDeleteCorp w(q.ctx);
        // The units run from 1 to 5 in id order, so row 2 is unit 3.
        w.setCurrentRow(2); // unit 3
        click(w, "cmdDel");
        const QString cleared = "集团分析设置已失效，如需进行集团分析，请重新设置！";
        EXPECT_EQ(q.messages.texts().contains(cleared), c.cleared);
        EXPECT_EQ(q.state.GroupCorpCount, c.cleared ? 0 : c.group.size());
        EXPECT_EQ(q.state.GroupCorps[0].CorpId.isEmpty(), c.cleared);
    }
}

TEST_F(UnitsTest, FailedRenumberingLeavesTheDatabaseAsItWas) {
    // A write that fails half-way through the renumbering (unit 4 cannot move).
    p.db.exec("CREATE TRIGGER stop_move BEFORE UPDATE ON memory WHEN NEW.corp_id = 3 "
              "BEGIN SELECT RAISE(ABORT, 'blocked'); END");
    p.state.CorpId = "5";
    p.state.CorpName = "D";
    frmDeleteCorp w(p.ctx);
    selectUnit(w, 2);
    click(w, "cmdDel");
    EXPECT_EQ(p.messages.texts().last(), "删除单位失败！");
    EXPECT_EQ(p.messages.last().icon, MessageService::Icon::Error);
    EXPECT_EQ(texts(p.db, "SELECT corp_id || corp_name FROM corporation ORDER BY corp_id"),
              (QStringList{"1演示公司", "2A", "3B", "4C", "5D"}));
    EXPECT_EQ(idsIn("memory"), (QVariantList{2, 3, 4, 5}));
    EXPECT_EQ(idsIn(UserTable), (QVariantList{"2", "3", "4", "5"}));
    // The login state is not part of the database and no rollback would undo it, so it must not
    // become 4 before the deletion has succeeded.
    EXPECT_EQ(p.state.CorpId, "5");
    EXPECT_EQ(w.rowCount(), 5);
}

TEST_F(UnitsTest, FailedDataDeletionKeepsTheUnitAndItsRows) {
    // Blocks the removal of the unit's data, not the renumbering, so a different message is
    // expected. The rows in the other tables must survive too.
    p.db.exec("CREATE TRIGGER stop_delete BEFORE DELETE ON rze BEGIN SELECT RAISE(ABORT, 'blocked'); END");
    frmDeleteCorp w(p.ctx);
    selectUnit(w, 2);
    click(w, "cmdDel");
    EXPECT_EQ(p.messages.texts().last(), "删除单位已导入数据失败！");
    EXPECT_EQ(idsIn(UserTable), (QVariantList{"2", "3", "4", "5"}));
    EXPECT_EQ(p.db.count("SELECT count(*) FROM \"资产负债表\" WHERE corp_id = 2"), 1);
}

TEST_F(UnitsTest, DeletingTheLastRowDisablesTheButton) {
    p.db.exec("DELETE FROM corporation WHERE corp_id > 1");
    // Both refusals go by name. The new name gets the unit past the reserved check, and the login
    // name Y gets it past the check for the unit in use.
    p.db.exec("UPDATE corporation SET corp_name = 'X'");
    p.state.CorpName = "Y";
    frmDeleteCorp w(p.ctx);
    QPushButton* del = child<QPushButton>(w, "cmdDel");
    EXPECT_TRUE(del->isEnabled());
    click(w, "cmdDel");
    // With no row left there is no current unit to delete, so the button has to go disabled after
    // the reload.
    EXPECT_EQ(w.rowCount(), 0);
    EXPECT_FALSE(del->isEnabled());
}

} // namespace
