/*
 * Runs the period query dialog through its own widgets against a test program's database, then
 * checks either the result window or the message reported instead. The fixture's query() fills in
 * a new dialog, hooks the point where the result would be shown, presses OK and hands back a copy
 * of what the window held. Tests compare that copy with the expected headers, texts and captions;
 * for a refused query they read the last entry of the program's message list. Database and
 * messages outlive a single query within a test, so a message has to be checked before the next
 * query adds another.
 */
#include "DataDialogDriver.h"

#include "numbers/Amount.h"
#include "statements/frmQueryData.h"
#include "statements/frmShowData.h"
#include "support/TestProgram.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <gtest/gtest.h>

using namespace DataDialogDriver;

namespace {

// A copy taken while the result window exists, so tests can look at it after the dialog is gone.
// If the window is not shown, the defaults stay: shown is false and the lists are empty, so a test
// must check shown before it indexes them. headers, texts and alignments share one index.
struct Shown {
    bool shown = false;
    int rows = 0;
    QStringList headers;             // visible value columns
    QList<QStringList> texts;        // per visible value column, the shown texts
    QList<Qt::Alignment> alignments; // per visible value column, as its first cell is painted
    QString caption;
    QString label;
};

// GoogleTest builds a new fixture for each TEST_F, so rows and tables that one test adds to the
// database do not reach another.
class PeriodQueryDialog : public ::testing::Test {
  protected:
    TestProgram p;

    // Opens the dialog, picks unit 1, the table and the number of query times (as a user picks it), sets
    // the times given and presses OK; returns what the result window showed.
    Shown query(const QString& table, const QString& count, const QList<QStringList>& times) {
        frmQueryData dialog(p.ctx);
        EXPECT_TRUE(dialog.loaded());
        pick(dialog, "cmbCorp", QStringLiteral("1 演示公司"));
        pickTable(dialog, table);
        auto* periods = dialog.findChild<QComboBox*>("cmbPeriod");
        // A count missing from the list, such as "6" or "2.", gives -1 and is typed into the box
        // instead. For a listed one, setCurrentIndex alone does not emit activated, which Qt keeps
        // for user choices, so the signal is sent by hand.
        const int index = periods->findText(count);
        if (index >= 0) {
            periods->setCurrentIndex(index);
            emit periods->activated(index);
        } else {
            periods->setEditText(count);
        }
        // The first time's widgets have no suffix and the later ones count from 1, so times[2]
        // goes to txtYear2. value() yields an empty string past the end, which lets {"2013", "12"}
        // stand for a time without a day.
        for (int k = 0; k < times.size(); ++k) {
            const QString suffix = k == 0 ? QString() : QString::number(k);
            setTime(dialog, times[k].value(0), times[k].value(1), times[k].value(2), suffix);
        }
        Shown result;
        // Must be set before OK is pressed. It writes to the local result by reference, so it has
        // to run within the click, before query() returns.
        dialog.showResult = [&](frmShowData& window) {
            result.shown = true;
            result.rows = window.rowCount();
            result.caption = window.captionLabel()->text();
            result.label = window.findChild<QLabel*>("lblStatementName")->text();
            for (int c = 0; c < window.model()->columnCount(); ++c) {
                const QString name = window.model()->record().fieldName(c);
                // Skipped columns leave no gap: texts[1] is the second visible value column,
                // whatever its number in the model.
                if (!name.startsWith("field_tmp_value") || window.grid()->isColumnHidden(c)) continue;
                result.headers << window.model()->headerData(c, Qt::Horizontal).toString();
                QStringList column;
                for (int r = 0; r < window.rowCount(); ++r)
                    column << window.shownText(r, name);
                result.texts << column;
                result.alignments << shownCell(window, 0, c).alignment;
            }
        };
        click(dialog, "cmdOk");
        return result;
    }
};

TEST_F(PeriodQueryDialog, OneToFivePeriodsShowSideBySide) {
    // Copies the 2011 rows as 2010. The INSERT names no columns, so the SELECT has to follow the
    // table's own order: six leading columns with the year replaced, then the rest from position 6
    // on, each name put in double quotes by the regular expression.
    p.db.exec("INSERT INTO 资产负债表 SELECT corp_id, '2010', zcfz_month, zcfz_date, period, ysorsj, " +
              QStringList(p.db.columns(QStringLiteral("资产负债表")).mid(6))
                  .replaceInStrings(QRegularExpression("^(.*)$"), "\"\\1\"")
                  .join(',') +
              " FROM 资产负债表 WHERE zcfz_year = '2011'");
    // 2009 is copied from 2012, not from 2011 like 2010, so the fifth column can be told from its
    // neighbour, the fourth.
    p.db.exec("INSERT INTO 资产负债表 SELECT corp_id, '2009', zcfz_month, zcfz_date, period, ysorsj, " +
              QStringList(p.db.columns(QStringLiteral("资产负债表")).mid(6))
                  .replaceInStrings(QRegularExpression("^(.*)$"), "\"\\1\"")
                  .join(',') +
              " FROM 资产负债表 WHERE zcfz_year = '2012'");
    const QList<QStringList> all = {{"2013", "12", "31"},
                                    {"2012", "12", "31"},
                                    {"2011", "12", "31"},
                                    {"2010", "12", "31"},
                                    {"2009", "12", "31"}};
    // Each round asks for the first n times, so the newest period stays in the first column while
    // older ones join on the right.
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const Shown shown = query(QStringLiteral("资产负债表"), QString::number(n), all.mid(0, n));
        ASSERT_TRUE(shown.shown);
        EXPECT_EQ(shown.rows, 60);
        ASSERT_EQ(shown.headers.size(), n);
        EXPECT_EQ(shown.alignments, QList<Qt::Alignment>(n, Qt::AlignRight | Qt::AlignVCenter));
        EXPECT_EQ(shown.headers.first(), QStringLiteral("2013年  12月"));
        EXPECT_EQ(shown.label, QStringLiteral("资产负债表"));
        EXPECT_EQ(shown.caption,
                  QStringLiteral("编制单位：演示公司") + QString(26, ' ') + QStringLiteral("单位：（元）"));
        if (n >= 3) {
            EXPECT_EQ(shown.headers[2], QStringLiteral("2011年  12月"));
            EXPECT_EQ(shown.texts[2][0], QStringLiteral("54,744,496.71")); // 货币资金 2011
        }
        if (n == 5) {
            EXPECT_EQ(shown.texts[4], shown.texts[1]); // 2009 is a copy of 2012
        }
    }
}

TEST_F(PeriodQueryDialog, MissingPeriodStopsWithItsOwnMessage) {
    // The gap is the second of three times, so finding the first is not enough to open the window.
    // For this table the message names year and month only, though a day was given.
    Shown shown = query(QStringLiteral("资产负债表"), "3",
                        {{"2013", "12", "31"}, {"2008", "6", "30"}, {"2011", "12", "31"}});
    EXPECT_FALSE(shown.shown);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("没有找到2008年6月的数据记录！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("查询数据"));

    // A user-defined table is looked up by day as well, and its message includes the day. The
    // first two times exist, so the third is the one reported.
    const QString user = QStringLiteral("产品主要原材料成本差异分析");
    shown = query(user, "5",
                  {{"2013", "12", "31"},
                   {"2012", "12", "31"},
                   {"2010", "12", "31"},
                   {"2011", "12", "31"},
                   {"2011", "12", "31"}});
    EXPECT_FALSE(shown.shown);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("没有找到2010年12月31日的数据记录！"));
}

TEST_F(PeriodQueryDialog, IncomeStatementNeedsNoDay) {
    // Neither time has a day, and the headers show only year and month.
    auto shown = query(QStringLiteral("利润表"), "2", {{"2013", "12"}, {"2012", "12"}});
    ASSERT_TRUE(shown.shown);
    EXPECT_EQ(shown.rows, 23);
    EXPECT_EQ(shown.headers, (QStringList{QStringLiteral("2013年  12月"), QStringLiteral("2012年  12月")}));
}

TEST_F(PeriodQueryDialog, UserDefinedTableShowsStoredTexts) {
    const QString user = QStringLiteral("产品主要原材料成本差异分析");
    auto shown = query(user, "2", {{"2013", "12", "31"}, {"2011", "12", "31"}});
    ASSERT_TRUE(shown.shown);
    // With two query times the header has two blanks before the day; the query for three further
    // down expects none there.
    EXPECT_EQ(shown.headers.first(), QStringLiteral("2013年  12月  31日"));
    EXPECT_EQ(shown.texts[0][0], "47900");
    EXPECT_EQ(shown.texts[1][0], "41200");
    EXPECT_EQ(shown.caption, QStringLiteral("编制单位：演示公司  "));
    EXPECT_EQ(shown.alignments, QList<Qt::Alignment>(2, Qt::AlignRight | Qt::AlignVCenter));
    shown = query(user, "3", {{"2013", "12", "31"}, {"2011", "12", "31"}, {"2012", "12", "31"}});
    EXPECT_EQ(shown.headers.first(), QStringLiteral("2013年  12月31日"));
}

TEST_F(PeriodQueryDialog, FinancingTableHasOneQueryTimeOnly) {
    // The new table stays empty, yet 11 rows are expected. The figure checked comes from rze:
    // 1234500 is stored there and shown divided by 10,000, as 123.45. No times are passed, so the
    // dialog's time fields are left as they are.
    p.db.exec("CREATE TABLE \"融资分析表\" (corp_id TEXT, year TEXT, month TEXT, day TEXT, period TEXT, "
              "ysorsj TEXT, a TEXT)");
    p.db.exec("INSERT INTO rze (corp_id, qcxj) VALUES (1, 1234500)");
    auto shown = query(QStringLiteral("融资分析表"), "1", {});
    ASSERT_TRUE(shown.shown);
    EXPECT_EQ(shown.rows, 11);
    EXPECT_EQ(shown.texts[0][0], QStringLiteral("123.45"));
    EXPECT_EQ(shown.caption,
              QStringLiteral("编制单位：演示公司") + QString(15, ' ') + QStringLiteral("单位：（元）"));

    shown = query(QStringLiteral("融资分析表"), "2", {});
    EXPECT_FALSE(shown.shown);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("融资分析表只能查询一期！"));
}

TEST_F(PeriodQueryDialog, ChecksInOrder) {
    struct Case {
        const char* count;
        QList<QStringList> times;
        const char* message;
    };
    // The faults sit at different depths: the fourth case has two good times before the bad year,
    // so later times are checked too. In the fifth, month and day are both blank and the month is
    // reported.
    const QList<Case> cases = {
        {"6", {{"2013", "12", "31"}}, "查询期数只能为1至5！"},
        {"2.", {{"2013", "12", "31"}}, "查询期数只能为1至5！"},
        {"1", {{"", "12", "31"}}, "请输入年份！"},
        {"3", {{"2013", "12", "31"}, {"2012", "12", "31"}, {"12", "12", "31"}}, "请输入合法年份！"},
        {"2", {{"2013", "12", "31"}, {"2012", "", ""}}, "请输入月份！"},
        {"1", {{"2013", "12", ""}}, "请输入日期！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Shown shown = query(QStringLiteral("资产负债表"), c.count, c.times);
        EXPECT_FALSE(shown.shown);
        EXPECT_EQ(p.messages.last().text, QString::fromUtf8(c.message));
    }
    // Nothing is picked here, so unit, table and times are all open, and the unit is asked for
    // first.
    frmQueryData empty(p.ctx);
    click(empty, "cmdOk");
    EXPECT_EQ(p.messages.last().text, QStringLiteral("请选择单位！"));
}

TEST_F(PeriodQueryDialog, EnablingFollowsCountAndTable) {
    frmQueryData dialog(p.ctx);
    pickTable(dialog, QStringLiteral("利润表"));
    auto* periods = dialog.findChild<QComboBox*>("cmbPeriod");
    // Index 2 is the third entry, a count of three, so the times with k = 0, 1 and 2 become
    // editable.
    periods->setCurrentIndex(2);
    emit periods->activated(2);
    for (int k = 0; k < 5; ++k) {
        const QString suffix = k == 0 ? QString() : QString::number(k);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("txtYear" + suffix)->isEnabled(), k < 3) << k;
        EXPECT_EQ(dialog.findChild<QComboBox*>("cmbMonth" + suffix)->isEnabled(), k < 3) << k;
        // The day stays disabled even for the three active times, because this table is queried by
        // month.
        EXPECT_FALSE(dialog.findChild<QComboBox*>("cmbDate" + suffix)->isEnabled()) << k;
    }
    // Changing the table alone must re-enable the days while the count of three still holds: the
    // third day opens, the fourth stays shut.
    pickTable(dialog, QStringLiteral("资产负债表"));
    EXPECT_TRUE(dialog.findChild<QComboBox*>("cmbDate2")->isEnabled());
    EXPECT_FALSE(dialog.findChild<QComboBox*>("cmbDate3")->isEnabled());
}

TEST_F(PeriodQueryDialog, FillWritesEachQueryTimeIntoItsScratchColumn) {
    const QString cash = QStringLiteral("货币资金");
    // Run for what it leaves in the database; the returned window contents are not needed. 2011 is
    // the second time, hence field_tmp_value1 below.
    query(QStringLiteral("资产负债表"), "2", {{"2013", "12", "31"}, {"2011", "12", "31"}});
    const QSqlRecord r =
        p.db.query("SELECT * FROM fieldsattribute WHERE field_name_abbr = ?", {cash}).first();
    const QSqlRecord bs = p.db.query("SELECT 货币资金 FROM 资产负债表 WHERE zcfz_year = '2011'").first();
    // Both sides become amounts first, so a different spelling of the same number does not matter.
    EXPECT_EQ(Amount::parse(r.value("field_tmp_value1").toString()), Amount::fromDb(bs.value(0)));
}

TEST_F(PeriodQueryDialog, ItemsDifferingOnlyByOuterBlanksShowTheirOwnValues) {
    const QString table = QStringLiteral("销量表");
    // "销量" and "销量 " would become one item if names were trimmed, and 100 and 200 could no longer
    // be told apart. The inserts below give six key values, then one value for each of these items
    // in this order.
    storeUserTable(p.db, table, {QStringLiteral(" 收入"), QStringLiteral("销量"), QStringLiteral("销量 ")});
    p.db.exec("INSERT INTO 销量表 VALUES ('1', '2014', '12', '31', '年', '实际数', '50', '100', '200')");
    p.db.exec("INSERT INTO 销量表 VALUES ('1', '2013', '12', '31', '年', '实际数', '40', '90', '190')");
    const Shown shown = query(table, "2", {{"2014", "12", "31"}, {"2013", "12", "31"}});
    ASSERT_TRUE(shown.shown) << p.messages.texts().join('|').toStdString();
    EXPECT_EQ(shown.texts, (QList<QStringList>{{"50", "100", "200"}, {"40", "90", "190"}}));
}

} // namespace
