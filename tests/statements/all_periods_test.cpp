/*
 * Each query() call builds a fresh dialog on the fixture's program, picks the entries, hooks
 * showResult and clicks cmdOk. The hook copies the result window into a Listing, which the tests
 * compare with the expected rows. When the dialog refuses or finds nothing, the Listing keeps its
 * defaults and the tests read the last entry of p.messages instead. Rows a test needs must be in
 * the database before query() is called, as the dialog is built and loaded inside it.
 */
#include "DataDialogDriver.h"

#include "statements/frmQueryTotalData.h"
#include "support/TestProgram.h"

#include <QLabel>
#include <QTableView>
#include <gtest/gtest.h>

using namespace DataDialogDriver;

namespace {

struct Listing {
    bool shown = false;
    QStringList headers;
    QList<QStringList> rows;
    QString caption;
    QList<Qt::Alignment> alignments; // of the first row's shown cells
};

class AllPeriods : public ::testing::Test {
  protected:
    TestProgram p;

    // An empty unit or table is left unpicked, which is how the tests reach the dialog's own input
    // checks; the two kind boxes are set on every call.
    Listing query(const QString& unit, const QString& table, const QString& period = QStringLiteral("年"),
                  const QString& ysorsj = QStringLiteral("实际数")) {
        frmQueryTotalData dialog(p.ctx);
        EXPECT_TRUE(dialog.loaded());
        if (!unit.isEmpty()) pick(dialog, "cmbCorp", unit);
        if (!table.isEmpty()) pick(dialog, "cmbTable", table);
        pick(dialog, "period", period);
        pick(dialog, "ysorsj", ysorsj);
        Listing listing;
        // The hook writes to a local by reference and query() returns right after the click, so
        // the window has to be shown while the click is still running.
        dialog.showResult = [&](frmShowTotalData& window) {
            listing.shown = true;
            listing.caption = window.captionLabel()->text();
            for (int c = 0; c < window.model()->columnCount(); ++c) {
                if (window.grid()->isColumnHidden(c)) continue;
                listing.headers << window.model()->headerData(c, Qt::Horizontal).toString();
                listing.alignments << shownCell(window, 0, c).alignment;
            }
            // Rows take every column of the model, hidden ones too, while headers and alignments
            // skip the hidden ones; an extra hidden column would therefore show up as a longer
            // row.
            for (int r = 0; r < window.rowCount(); ++r) {
                QStringList row;
                for (int c = 0; c < window.model()->columnCount(); ++c)
                    row << window.model()->index(r, c).data().toString();
                listing.rows << row;
            }
        };
        click(dialog, "cmdOk");
        return listing;
    }
};

TEST_F(AllPeriods, OneUnitListsTheDatesOfItsRows) {
    Listing l = query(QStringLiteral("1 演示公司"), QStringLiteral("资产负债表"));
    ASSERT_TRUE(l.shown);
    EXPECT_EQ(l.headers, (QStringList{QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日")}));
    EXPECT_EQ(l.rows, (QList<QStringList>{{"2011", "12", "31"}, {"2012", "12", "31"}, {"2013", "12", "31"}}));
    EXPECT_EQ(l.caption, QStringLiteral("编制单位：演示公司") + QString(10, ' '));
    EXPECT_EQ(l.alignments, QList<Qt::Alignment>(3, Qt::AlignCenter));

    // The income statement has no day column, so only year and month are listed, and the budget
    // kind selects other rows than the actual figures do.
    l = query(QStringLiteral("1 演示公司"), QStringLiteral("利润表"), QStringLiteral("年"),
              QStringLiteral("预算数"));
    EXPECT_EQ(l.headers, (QStringList{QStringLiteral("年"), QStringLiteral("月")}));
    EXPECT_EQ(l.rows, (QList<QStringList>{{"2013", "12"}}));
}

TEST_F(AllPeriods, AllUnitsNamesTheUnitOfEachRow) {
    // Adding unit 2 moves the entry for all units to number 3, which the query below picks.
    p.db.exec("INSERT INTO corporation VALUES (2, '乙公司', '制造业')");
    const QString table = QStringLiteral("产品主要原材料成本差异分析");
    p.db.exec("INSERT INTO " + Database::quoteIdentifier(table) +
              " (corp_id, year, month, day, period, ysorsj) VALUES ('2', '2014', '3', '31', '年', '实际数')");
    p.db.exec("INSERT INTO " + Database::quoteIdentifier(table) +
              " (corp_id, year, month, day, period, ysorsj) VALUES ('9', '2015', '3', '31', '年', '实际数')");
    const Listing l = query(QStringLiteral("3 全部单位"), table);
    ASSERT_TRUE(l.shown);
    EXPECT_EQ(l.headers.first(), QStringLiteral("单位名称"));
    EXPECT_EQ(l.alignments, QList<Qt::Alignment>(4, Qt::AlignCenter));
    EXPECT_TRUE(l.caption.isEmpty());
    EXPECT_EQ(l.rows.size(), 4); // three of unit 1, one of unit 2; the row of no unit is left out
    EXPECT_TRUE(l.rows.contains(QStringList{QStringLiteral("乙公司"), "2014", "3", "31"}));
}

TEST_F(AllPeriods, NothingFoundAndInputChecks) {
    Listing l = query(QStringLiteral("1 演示公司"), QStringLiteral("现金流量表"), QStringLiteral("年 "));
    EXPECT_FALSE(l.shown);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("没有找到符合检索条件的数据记录！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("查询全部期间"));
    // A quote typed into a kind box is only a value that finds nothing.
    l = query(QStringLiteral("1 演示公司"), QStringLiteral("现金流量表"), QStringLiteral("年'"));
    EXPECT_EQ(p.messages.last().text, QStringLiteral("没有找到符合检索条件的数据记录！"));
    // The unit stays unpicked here and the table in the next query; the returned Listing is of no
    // interest, only the message.
    query({}, QStringLiteral("利润表"));
    EXPECT_EQ(p.messages.last().text, QStringLiteral("请选择单位！"));
    query(QStringLiteral("1 演示公司"), {});
    EXPECT_EQ(p.messages.last().text, QStringLiteral("请选择报表类型！"));
}

TEST_F(AllPeriods, AllUnitsEntryFollowsTheLastUnit) {
    frmQueryTotalData dialog(p.ctx);
    auto* units = dialog.findChild<QComboBox*>("cmbCorp");
    EXPECT_EQ(units->itemText(units->count() - 1), QStringLiteral("2 全部单位"));
}

} // namespace
