/*
 * Tests the windows that add, rename, delete and list industries, including the two rows of
 * standards in tradeindex that go with each added industry. The windows are operated by object
 * name through the mdtest helpers, and results are read from the recorded messages and directly
 * from the database. Sixteen built-in industries exist at the start, so added ones are numbered
 * from 17, and the tests rely on this to see renumbering. A modal dialog is replaced through
 * runDialog, so nothing waits for a user.
 */
#include "MasterDataTestSupport.h"
#include "masterdata/IndustryWindows.h"
#include "masterdata/TradeIndexColumns.h"

#include <QSqlRecord>

#include <algorithm>
#include <utility>

using namespace mdtest;

namespace {

class IndustriesTest : public ::testing::Test {
  protected:
    void SetUp() override { p.loginDemo(); }

    // Joins number and name, as in "17甲", so one comparison covers renames, deletions and
    // renumbering. The built-in industries up to 16 are left out.
    QStringList industries() {
        return texts(
            p.db,
            "SELECT industry_id || industry_name FROM industry WHERE industry_id > 16 ORDER BY industry_id");
    }
    qint64 standardsRows(const QString& trade) {
        return p.db.count("SELECT count(*) FROM tradeindex WHERE trade = ?", {trade});
    }
    // The assertion ends this helper alone, not the test that called it; the test then goes on
    // with the failure recorded.
    void addIndustry(const QString& name) {
        frmAddIndustry w(p.ctx);
        type(w, "industryName", name);
        click(w, "cmdOk");
        ASSERT_EQ(p.messages.texts().last(), "增加行业成功！");
    }
    // Has to return void because FAIL() contains a plain return. It is also why the result of
    // setCurrentRow can be returned directly.
    void selectIndustry(GridWindow& w, const QString& name) {
        for (int row = 0; row < w.rowCount(); ++row)
            if (w.value(row, "industry_name").toString() == name) return w.setCurrentRow(row);
        FAIL() << "no industry " << name.toStdString();
    }

    TestProgram p;
};

TEST_F(IndustriesTest, AddCreatesBothStandardsRows) {
    // The order matters: the third case stores the name that the fourth then finds taken. The name
    // keeps its surrounding blanks, as the query on tradeindex below expects.
    const struct {
        const char* name;
        const char* message;
    } cases[] = {{"  ", "请输入行业名称！"},
                 {"制造业", "该行业已存在，请重新输入行业名称！"},
                 {" 新行业 ", "增加行业成功！"},
                 {" 新行业 ", "该行业已存在，请重新输入行业名称！"}};
    for (const auto& c : cases) {
        p.messages.clear();
        frmAddIndustry w(p.ctx);
        type(w, "industryName", QString::fromUtf8(c.name));
        click(w, "cmdOk");
        EXPECT_EQ(p.messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(p.messages.last().title, "增加行业");
    }
    EXPECT_EQ(industries(), QStringList{"17 新行业 "});
    const DbRows rows = p.db.query("SELECT * FROM tradeindex WHERE trade = ' 新行业 ' ORDER BY isdefault");
    ASSERT_EQ(rows.size(), 2);
    int texts = 0, numbers = 0;
    for (int r = 0; r < 2; ++r) {
        // Sorting by isdefault puts the row with 0 first and the row with 1 second, so the loop
        // index is also the expected flag.
        EXPECT_EQ(rows[r].value("isdefault").toInt(), r);
        for (const TradeIndexColumn& c : TradeIndexColumns::all()) {
            const QVariant v = rows[r].value(c.name);
            if (c.kind == TradeIndexKind::Text) {
                EXPECT_EQ(v.toString(), "无") << c.name.toStdString();
                ++texts;
            } else {
                EXPECT_EQ(v.toDouble(), 0.0);
                // A null would also convert to 0.0, so it has to be ruled out separately.
                EXPECT_FALSE(v.isNull());
                ++numbers;
            }
        }
    }
    // Each row has 27 text columns and 77 others, with percentages counted among the numbers. Two
    // rows make 54 and 154.
    EXPECT_EQ(texts, 2 * 27);
    EXPECT_EQ(numbers, 2 * 77);
}

// The standards columns come from the indicator catalogue: the table's own columns in its order, each shown
// as its indicator shows values.
TEST_F(IndustriesTest, StandardsColumnsAreTheTablesInItsOrder) {
    const QSqlRecord record = p.db.query("SELECT * FROM tradeindex LIMIT 1").first();
    QStringList schema;
    for (int i = 0; i < record.count(); ++i)
        schema << record.fieldName(i);
    // These two columns lead the table but are not indicators, so the catalogue does not list
    // them.
    QStringList columns{"trade", "isdefault"};
    for (const TradeIndexColumn& c : TradeIndexColumns::all())
        columns << c.name;
    EXPECT_EQ(columns, schema);

    const std::pair<const char*, TradeIndexKind> kinds[] = {
        {"主营业务利润", TradeIndexKind::Text},       {"营业净利率", TradeIndexKind::Percent},
        {"流动比率", TradeIndexKind::Number},         {"总资产周转天数", TradeIndexKind::Number},
        {"其他业务利润", TradeIndexKind::Text},       {"现金总负债保障系数", TradeIndexKind::Number},
        {"盈亏平衡点营业收入", TradeIndexKind::Text}, {"经营安全系数", TradeIndexKind::Number},
        {"市场规模增长率", TradeIndexKind::Percent},
    };
    for (const auto& [name, kind] : kinds) {
        const auto it =
            std::find_if(TradeIndexColumns::all().begin(), TradeIndexColumns::all().end(),
                         [&](const TradeIndexColumn& c) { return c.name == QString::fromUtf8(name); });
        ASSERT_NE(it, TradeIndexColumns::all().end()) << name;
        EXPECT_EQ(it->kind, kind) << name;
    }
}

TEST_F(IndustriesTest, BuiltInAndUsedIndustriesAreLocked) {
    addIndustry("已用行业");
    p.db.exec("INSERT INTO corporation VALUES (2, 'A', '已用行业')");
    p.messages.clear();
    frmModifyIndustry modify(p.ctx);
    frmDeleteIndustry del(p.ctx);
    bool opened = false;
    // Notes that the rename dialog was requested instead of showing it. A locked industry must be
    // refused before that point.
    modify.runDialog = [&](QDialog&) {
        opened = true;
        return 0;
    };
    const struct {
        const char* name;
        const char* modifyMessage;
        const char* deleteMessage;
        MessageService::Icon icon;
    } cases[] = {
        {"制造业", "该行业为系统保留使用，不能修改！", "该行业为系统保留使用，不能删除！",
         MessageService::Icon::Error},
        {"其它行业", "该行业为系统保留使用，不能修改！", "该行业为系统保留使用，不能删除！",
         MessageService::Icon::Error},
        {"已用行业", "该行业已被公司引用，不能修改！", "该行业已被公司引用，不能删除！",
         MessageService::Icon::Information},
    };
    for (const auto& c : cases) {
        for (GridWindow* w : {static_cast<GridWindow*>(&modify), static_cast<GridWindow*>(&del)}) {
            p.messages.clear();
            selectIndustry(*w, QString::fromUtf8(c.name));
            click(*w, w == &modify ? "cmdModify" : "cmdDel");
            EXPECT_EQ(p.messages.texts(),
                      QStringList{QString::fromUtf8(w == &modify ? c.modifyMessage : c.deleteMessage)});
            EXPECT_EQ(p.messages.last().icon, c.icon);
        }
    }
    EXPECT_FALSE(opened);
    // The 16 built-in industries and the one added above are still there after all the refused
    // attempts.
    EXPECT_EQ(p.db.count("SELECT count(*) FROM industry"), 17);
    EXPECT_EQ(standardsRows("已用行业"), 2);

    // Once no unit uses it, it can be deleted.
    p.db.exec("DELETE FROM corporation WHERE corp_id = 2");
    p.messages.clear();
    // The window was opened while the industry was still in use. That the deletion now works shows
    // that the use is looked up on the click, not remembered from loading.
    selectIndustry(del, "已用行业");
    click(del, "cmdDel");
    EXPECT_EQ(p.messages.texts(), QStringList{"删除行业成功！"});
}

TEST_F(IndustriesTest, RenameMovesTheStandardsRows) {
    addIndustry("旧名");
    addIndustry("其它");
    p.messages.clear();
    frmModifyIndustry w(p.ctx);
    selectIndustry(w, "旧名");
    // Plays the user inside the dialog. Refused names leave it open, so four attempts run in a
    // row: the old name and another existing one count as taken, blanks count as empty, and the
    // last name is accepted.
    w.runDialog = [&](QDialog& d) {
        EXPECT_TRUE(child<QLineEdit>(d, "industryName")->text().isEmpty());
        for (const char* taken : {"旧名", "其它", "  "}) {
            type(d, "industryName", QString::fromUtf8(taken));
            click(d, "cmdOk");
        }
        type(d, "industryName", " 新名 ");
        click(d, "cmdOk");
        return d.result();
    };
    click(w, "cmdModify");
    EXPECT_EQ(p.messages.texts(), (QStringList{"新的行业已经存在，修改失败！\n请输入其它行业名称！",
                                               "新的行业已经存在，修改失败！\n请输入其它行业名称！",
                                               "请输入行业名称！", "修改行业信息成功！"}));
    // The renamed industry keeps its number 17, and the blanks around the new name are gone.
    EXPECT_EQ(industries(), (QStringList{"17新名", "18其它"}));
    EXPECT_EQ(standardsRows("旧名"), 0);
    EXPECT_EQ(standardsRows("新名"), 2);
    EXPECT_EQ(w.currentValue("industry_name").toString(), "新名");
}

TEST_F(IndustriesTest, DeleteRenumbersAndDropsTheStandardsWithoutAsking) {
    addIndustry("甲");
    addIndustry("乙");
    addIndustry("丙");
    p.messages.clear();
    frmDeleteIndustry w(p.ctx);
    selectIndustry(w, "乙");
    click(w, "cmdDel");
    EXPECT_EQ(p.messages.texts(), QStringList{"删除行业成功！"});
    // Deleting number 18 closes the gap: 丙 moves from 19 to 18, and its two standards rows remain.
    EXPECT_EQ(industries(), (QStringList{"17甲", "18丙"}));
    EXPECT_EQ(standardsRows("乙"), 0);
    EXPECT_EQ(standardsRows("丙"), 2);
    // 16 built-in and 3 added industries, less the deleted one.
    EXPECT_EQ(p.db.count("SELECT count(*) FROM industry"), 18);
}

TEST_F(IndustriesTest, FailedDeletionChangesNothing) {
    addIndustry("甲");
    addIndustry("乙");
    // The trigger makes the database refuse to delete standards rows, so the deletion fails part
    // of the way. Afterwards 甲 must still be there and 乙 must still have number 18.
    p.db.exec("CREATE TRIGGER stop BEFORE DELETE ON tradeindex BEGIN SELECT RAISE(ABORT, 'blocked'); END");
    p.messages.clear();
    frmDeleteIndustry w(p.ctx);
    selectIndustry(w, "甲");
    click(w, "cmdDel");
    EXPECT_EQ(p.messages.texts(), QStringList{"删除行业失败！"});
    EXPECT_EQ(industries(), (QStringList{"17甲", "18乙"}));
}

TEST_F(IndustriesTest, QueryGridListsIndustries) {
    std::unique_ptr<GridWindow> w(makeQueryIndustry(p.ctx));
    EXPECT_EQ(w->rowCount(), 16);
    EXPECT_EQ(w->value(0, "industry_name").toString(), "采矿冶金业");
    EXPECT_EQ(w->model()->headerData(0, Qt::Horizontal).toString(), "编号");
    // Column 1 holds the name; the query window must refuse edits to it in the model.
    EXPECT_FALSE(w->model()->flags(w->model()->index(0, 1)) & Qt::ItemIsEditable);
}

} // namespace
