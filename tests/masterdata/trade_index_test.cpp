/*
 * Checks the window that edits the industry standards, and the read-only grid that shows them,
 * against a demonstration database. The tradeindex table keeps two rows per industry, one in force
 * (isdefault 0) and one with the defaults (isdefault 1). An edit goes through the grid's model and
 * stays pending until it is saved, its row is left or the program closes the window, so the tests
 * compare the window's state with what the database holds. Questions take the answers queued
 * beforehand; with none queued, the expected results rely on a yes.
 */
#include "MasterDataTestSupport.h"
#include "masterdata/IndustryStore.h"
#include "masterdata/TradeIndexColumns.h"
#include "masterdata/TradeIndexWindows.h"

#include <QTableView>

using namespace mdtest;

namespace {

const QString Ratio = QStringLiteral("营业净利率");  // shown as a percentage
const QString Turnover = QStringLiteral("流动比率"); // shown as a number

class TradeIndexTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.loginDemo();
        // Defaults differ from the values in force, so a restore is visible.
        p.db.exec("UPDATE tradeindex SET \"" + Ratio + "\" = 0.2, \"" + Turnover +
                  "\" = 1.5 WHERE isdefault = 1");
        p.db.exec("UPDATE tradeindex SET \"" + Ratio + "\" = 0.5, \"" + Turnover +
                  "\" = 9 WHERE isdefault = 0");
    }

    // Reads the database and not the window's model, so an edit that is still pending does not
    // show here. The column name is joined into the SQL because a placeholder can bind only a
    // value.
    double inForce(const QString& trade, const QString& column) {
        return p.db
            .scalar("SELECT \"" + column + "\" FROM tradeindex WHERE trade = ? AND isdefault = 0", {trade})
            .toDouble();
    }
    // Whether the row in force of the industry equals its default row in every indicator column.
    bool equalsDefaults(const QString& trade) {
        // Sorting on isdefault puts the row in force first and the default row second. Any other
        // number of rows means the pair is incomplete or doubled, which counts as not equal.
        const DbRows rows =
            p.db.query("SELECT * FROM tradeindex WHERE trade = ? ORDER BY isdefault", {trade});
        if (rows.size() != 2) return false;
        for (const TradeIndexColumn& c : TradeIndexColumns::all())
            if (rows[0].value(c.name) != rows[1].value(c.name)) return false;
        return true;
    }
    // A miss records a failure without ending the test, so the caller goes on with -1.
    int rowOf(GridWindow& w, const QString& trade) {
        for (int row = 0; row < w.rowCount(); ++row)
            if (w.value(row, "trade").toString() == trade) return row;
        ADD_FAILURE() << "no row " << trade.toStdString();
        return -1;
    }
    // Makes the row current before changing its cell, because moving off another row is what
    // writes that row's pending edit. ASSERT_TRUE returns from this helper only: a refused value
    // fails the test, but the test goes on.
    void edit(GridWindow& w, const QString& trade, const QString& column, double value) {
        const int row = rowOf(w, trade);
        w.setCurrentRow(row);
        ASSERT_TRUE(w.model()->setData(w.model()->index(row, w.columnIndex(column)), value));
    }

    TestProgram p;
};

TEST_F(TradeIndexTest, QueryGridShowsTheStandardsInTheirFormats) {
    // Only the row in force gets these values. Its default row still holds 0.2 and 1.5, so showing
    // the wrong row of the pair would give 20.00% and not 12.50%.
    p.db.exec("UPDATE tradeindex SET \"" + Ratio + "\" = 0.125, \"" + Turnover +
              "\" = 3.5 WHERE trade = '制造业' AND isdefault = 0");
    std::unique_ptr<GridWindow> w(makeQueryTradeIndex(p.ctx));
    ASSERT_TRUE(p.messages.empty());
    // One row per industry, although the table holds two for each: the default rows must be
    // filtered out.
    EXPECT_EQ(w->rowCount(), 16);
    const int row = rowOf(*w, "制造业");
    EXPECT_EQ(w->shownText(row, Ratio), "12.50%");
    EXPECT_EQ(w->shownText(row, Turnover), "3.50");
    EXPECT_EQ(w->model()->headerData(w->columnIndex("trade"), Qt::Horizontal).toString(), "行业");
    EXPECT_EQ(w->model()->headerData(w->columnIndex(Ratio), Qt::Horizontal).toString(), Ratio);
    int hidden = 0;
    for (int c = 0; c < w->model()->columnCount(); ++c)
        hidden += w->grid()->isColumnHidden(c) ? 1 : 0;
    EXPECT_EQ(hidden, 27 + 1); // the text columns and isdefault
    EXPECT_TRUE(w->grid()->isColumnHidden(w->columnIndex(QStringLiteral("净利润"))));
    EXPECT_FALSE(w->model()->flags(w->model()->index(row, w->columnIndex(Ratio))) & Qt::ItemIsEditable);
}

TEST_F(TradeIndexTest, EditAndSave) {
    frmModifyTradeIndex w(p.ctx);
    QAbstractItemModel* m = w.model();
    const int row = rowOf(w, "制造业");
    EXPECT_FALSE(m->flags(m->index(row, w.columnIndex("trade"))) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(row, w.columnIndex(Ratio))) & Qt::ItemIsEditable);
    EXPECT_EQ(child<QPushButton>(w, "cmdBack")->toolTip(), "恢复当前选定行业的所有指标的系统默认值");

    click(w, "cmdSave"); // nothing edited: nothing happens
    EXPECT_TRUE(p.messages.empty());

    edit(w, "制造业", Ratio, 0.125);
    EXPECT_TRUE(w.standardsEdited());
    // The database still has the 0.5 from SetUp, while the model already holds 0.125.
    EXPECT_EQ(inForce("制造业", Ratio), 0.5); // pending until saved or the row is left
    click(w, "cmdSave");
    EXPECT_EQ(p.messages.texts(), QStringList{"行业标准修改成功！"});
    EXPECT_EQ(p.messages.last().title, "行业标准修改");
    EXPECT_FALSE(w.standardsEdited());
    EXPECT_EQ(inForce("制造业", Ratio), 0.125);
    EXPECT_EQ(w.shownText(row, Ratio), "12.50%");
    // Saving must leave the default rows alone: all 16 keep 0.2, the edited industry's included.
    EXPECT_EQ(p.db.count("SELECT count(*) FROM tradeindex WHERE isdefault = 1 AND \"" + Ratio + "\" = 0.2"),
              16);
}

TEST_F(TradeIndexTest, RestoreOneIndustry) {
    frmModifyTradeIndex w(p.ctx);
    edit(w, "商业", Turnover, 7);
    edit(w, "制造业", Ratio, 0.3); // leaving 商业 wrote its edit
    EXPECT_EQ(inForce("商业", Turnover), 7);

    // Refusing the restore must neither write nor drop anything: the database keeps 0.5 and the
    // 0.3 stays pending in the window.
    p.messages.answerNext(false);
    click(w, "cmdBack");
    EXPECT_EQ(inForce("制造业", Ratio), 0.5);
    EXPECT_TRUE(w.standardsEdited());

    p.messages.clear();
    click(w, "cmdBack");
    EXPECT_EQ(p.messages.texts(),
              (QStringList{"是否恢复当前行业标准的系统默认值？", "恢复当前行业标准系统默认值成功！"}));
    EXPECT_TRUE(p.messages.messages[0].defaultYes);
    EXPECT_TRUE(equalsDefaults("制造业"));
    EXPECT_EQ(inForce("制造业", Ratio), 0.2);
    // Restoring one industry leaves the others as they are, so the 7 written earlier is not set
    // back to 1.5.
    EXPECT_EQ(inForce("商业", Turnover), 7);
    EXPECT_FALSE(w.standardsEdited());
    // The restore must keep the same industry selected and show its new value of 0.2.
    EXPECT_EQ(w.currentValue("trade").toString(), "制造业");
    EXPECT_EQ(w.currentValue(Ratio).toDouble(), 0.2);

    // Afterwards leaving asks nothing.
    p.messages.clear();
    click(w, "cmdQuit");
    EXPECT_TRUE(p.messages.empty());
}

TEST_F(TradeIndexTest, RestoreAllIndustries) {
    frmModifyTradeIndex w(p.ctx);
    // The first click is answered no and must change nothing; the second has no queued answer and
    // goes through.
    p.messages.answerNext(false);
    click(w, "cmdBackAll");
    EXPECT_EQ(p.db.count("SELECT count(*) FROM tradeindex WHERE isdefault = 0 AND \"" + Ratio + "\" = 0.5"),
              16);

    click(w, "cmdBackAll");
    EXPECT_EQ(p.messages.texts().last(), "恢复全部行业标准系统默认值成功！");
    for (const QString& trade : texts(p.db, "SELECT industry_name FROM industry"))
        EXPECT_TRUE(equalsDefaults(trade));
    EXPECT_EQ(w.currentRow(), 0);
    EXPECT_EQ(w.currentValue(Turnover).toDouble(), 1.5);
}

TEST_F(TradeIndexTest, RestoreFailsWithoutTheReferenceRow) {
    // The current industry is 商业, whose own default row is still there. Both buttons must fail all
    // the same, so either restore depends on the default row of 制造业.
    p.db.exec("DELETE FROM tradeindex WHERE trade = '制造业' AND isdefault = 1");
    frmModifyTradeIndex w(p.ctx);
    w.setCurrentRow(rowOf(w, "商业"));
    for (const char* button : {"cmdBack", "cmdBackAll"}) {
        p.messages.clear();
        click(w, button);
        EXPECT_EQ(p.messages.texts().last(), "提取行业指标数据失败！");
    }
    EXPECT_EQ(inForce("商业", Ratio), 0.5);
}

TEST_F(TradeIndexTest, RestoreAllIsAllOrNothing) {
    // An industry whose default row is missing, after industries that were restorable.
    p.db.exec("INSERT INTO tradeindex (trade, isdefault) VALUES ('孤行', 0)");
    frmModifyTradeIndex w(p.ctx);
    click(w, "cmdBackAll");
    EXPECT_EQ(p.messages.texts().last(), "恢复系统默认行业指标，更新数据库执行失败！");
    // Still 16 at 0.5 means the industries already restored to 0.2 were rolled back with the
    // failed one.
    EXPECT_EQ(p.db.count("SELECT count(*) FROM tradeindex WHERE isdefault = 0 AND \"" + Ratio + "\" = 0.5"),
              16);
}

TEST_F(TradeIndexTest, NewIndustryRestoresToZero) {
    // Adding the industry must also create its default row, or the restore below would have
    // nothing to copy. SetUp's update ran earlier, so the default is 0 here and not 0.2.
    ASSERT_EQ(IndustryStore::add(p.db, "新行业"), IndustryStore::AddResult::Added);
    frmModifyTradeIndex w(p.ctx);
    edit(w, "新行业", Ratio, 0.4);
    click(w, "cmdSave");
    EXPECT_EQ(inForce("新行业", Ratio), 0.4);
    click(w, "cmdBack");
    EXPECT_EQ(inForce("新行业", Ratio), 0.0);
    // The indicators go back to zero, but this text column is expected to hold 无.
    EXPECT_EQ(
        p.db.scalar("SELECT \"净利润\" FROM tradeindex WHERE trade = '新行业' AND isdefault = 0").toString(),
        "无");
}

TEST_F(TradeIndexTest, LeavingAnEditedWindowAsksAndDropsThePendingEdit) {
    frmModifyTradeIndex w(p.ctx);
    edit(w, "商业", Ratio, 0.11);
    edit(w, "制造业", Ratio, 0.33); // 商业 written on leaving its row; 制造业 pending

    p.messages.answerNext(false);
    click(w, "cmdQuit");
    EXPECT_EQ(p.messages.texts(), QStringList{"是否放弃所做的修改？"});
    EXPECT_FALSE(p.messages.last().defaultYes);
    EXPECT_FALSE(w.leaveConfirmed());
    EXPECT_NE(w.model(), nullptr); // still open with the edit

    p.messages.answerNext(true);
    click(w, "cmdQuit");
    EXPECT_TRUE(w.leaveConfirmed());
    EXPECT_EQ(w.model(), nullptr); // closed: its connection is released
    // The two edits end differently: 0.33 was pending and is dropped, while 0.11 was written when
    // its row was left and survives giving up the changes.
    EXPECT_EQ(inForce("制造业", Ratio), 0.5);
    EXPECT_EQ(inForce("商业", Ratio), 0.11);
}

TEST_F(TradeIndexTest, CloseByTheUserAsksCloseByTheProgramDoesNot) {
    {
        frmModifyTradeIndex w(p.ctx);
        w.show();
        edit(w, "制造业", Ratio, 0.33);
        p.messages.answerNext(false);
        // A no must keep the window open, and a yes closes it and discards 0.33, so the next block
        // starts from 0.5 again.
        w.reject(); // the user's close (Esc / close box)
        EXPECT_EQ(p.messages.texts(), QStringList{"是否放弃所做的修改？"});
        EXPECT_TRUE(w.isVisible());
        p.messages.answerNext(true);
        w.reject();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(inForce("制造业", Ratio), 0.5);
    }
    {
        p.messages.clear();
        frmModifyTradeIndex w(p.ctx);
        w.show();
        edit(w, "制造业", Ratio, 0.44);
        // close() differs from reject() in two ways: it asks nothing, and it writes the pending
        // 0.44 where reject() would have dropped it after a yes.
        w.close(); // by the program: no question, the edit is kept
        EXPECT_TRUE(p.messages.empty());
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(inForce("制造业", Ratio), 0.44);
    }
    {
        p.messages.clear();
        frmModifyTradeIndex w(p.ctx);
        w.show();
        w.reject(); // nothing edited: closes without a question
        EXPECT_TRUE(p.messages.empty());
        EXPECT_FALSE(w.isVisible());
    }
}

} // namespace
