/*
 * Checks the financing-need arithmetic first on plain figures in memory, then through a database
 * row that is recomputed and read back, and last checks how two data dialogs open when no units
 * are stored. The database and dialog tests each build their own TestProgram, so rows inserted or
 * deleted in one don't reach another. Amounts are compared as Amount values, never as floating
 * point.
 */
#include "numbers/Amount.h"
#include "numbers/UnreadableStoredAmount.h"
#include "statements/FinancingNeed.h"
#include "statements/frmDeleteData.h"
#include "statements/frmQueryData.h"
#include "support/TestProgram.h"

#include <QComboBox>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

// The parse result is dereferenced unchecked, so pass only literals that parse as amounts.
Amount yuan(const char* text) {
    return *Amount::parse(text);
}

TEST(FinancingNeed, DerivedFiguresOfSurplusAndShortfall) {
    struct Case {
        const char* qcxj;
        const char* xjxssr;
        const char* spending; // fxcb; the other three cash outlays are 0
        const char* zdxjcyl;
        const char* xjdyhbz;
        const char* rze;
    };
    // The third row: 10 + 5 - 45 = -30 is left, and reaching the minimum of 100 takes 100 - (-30)
    // = 130. In the second, 130 already exceeds 100, so the need is 0 and not -30. The last row
    // works in steps of 0.0001, where any rounding would show.
    const Case cases[] = {
        {"100", "50", "50", "100", "100", "0"}, // surplus equals the minimum holding
        {"100", "50", "20", "100", "130", "0"}, // surplus above it
        {"10", "5", "45", "100", "-30", "130"}, // shortfall: more than the minimum holding
        {"0.0001", "0", "0", "0.0002", "0.0001", "0.0001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xjdyhbz);
        FinancingFigures f;
        f.qcxj = yuan(c.qcxj);
        f.xjxssr = yuan(c.xjxssr);
        f.fxcb = yuan(c.spending);
        f.zdxjcyl = yuan(c.zdxjcyl);
        EXPECT_EQ(f.xjdyhbz(), yuan(c.xjdyhbz));
        EXPECT_EQ(f.rze(), yuan(c.rze));
    }
}

TEST(FinancingNeed, RecomputeWritesTheFourDerivedColumnsFromTheStoredOnes) {
    TestProgram p;
    // The row starts with 42 in rze, a value the calculation can't give here, so a recomputation
    // that skipped the column would be noticed.
    p.db.exec("INSERT INTO rze (corp_id, qcxj, xjxssr, fxcb, fxgxfy, fxcqtze, fxgdzctze, zdxjcyl, rze) "
              "VALUES (1, ?, ?, ?, ?, ?, ?, ?, 42)",
              {yuan("10").toDb(), yuan("5").toDb(), yuan("20").toDb(), yuan("10").toDb(), yuan("10").toDb(),
               yuan("5").toDb(), yuan("100").toDb()});
    RecomputeFinancingNeed(p.db, 1);
    const QSqlRecord r = p.db.query("SELECT * FROM rze WHERE corp_id = 1").first();
    EXPECT_EQ(Amount::fromDb(r.value("xjsrxj")), yuan("15"));
    // All four outlays count: 20 + 10 + 10 + 5 = 45, against receipts of 10 + 5 = 15.
    EXPECT_EQ(Amount::fromDb(r.value("xjzcxj")), yuan("45"));
    EXPECT_EQ(Amount::fromDb(r.value("xjdyhbz")), yuan("-30"));
    EXPECT_EQ(Amount::fromDb(r.value("rze")), yuan("130"));
    // No row was inserted for unit 2, and that is an error rather than a silent no-op.
    EXPECT_THROW(RecomputeFinancingNeed(p.db, 2), DbError);
}

// A stored figure beyond the largest amount (another program's) could make the sums overflow: the
// recomputation refuses it and writes nothing.
TEST(FinancingNeed, ARecomputeOverAStoredFigureBeyondTheLargestWritesNothing) {
    TestProgram p;
    // The oversized figure is bound as a raw integer, one unit past the limit, instead of through
    // toDb().
    p.db.exec("INSERT INTO rze (corp_id, qcxj, xjxssr, fxcb, fxgxfy, fxcqtze, fxgdzctze, zdxjcyl, rze) "
              "VALUES (1, ?, 0, 0, 0, 0, 0, 0, 42)",
              {qlonglong(Amount::LargestUnits + 1)});
    EXPECT_THROW(RecomputeFinancingNeed(p.db, 1), UnreadableStoredAmount);
    const QSqlRecord r = p.db.query("SELECT rze, xjsrxj FROM rze WHERE corp_id = 1").first();
    // Both columns keep their state from before the call: 42 as inserted, and 0 for the one the
    // insert left out.
    EXPECT_EQ(r.value("rze").toLongLong(), 42);
    EXPECT_EQ(r.value("xjsrxj").toLongLong(), 0);
}

TEST(DataDialogsLoad, WithoutUnitsTheDialogsReportAndStayClosed) {
    TestProgram p;
    p.db.exec("DELETE FROM corporation");
    frmDeleteData deletion(p.ctx);
    EXPECT_FALSE(deletion.loaded());
    EXPECT_EQ(p.messages.last().text, QStringLiteral("从数据库中装载单位信息表数据失败！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("删除数据"));
}

TEST(DataDialogsLoad, WithoutUnitsTheQueryDialogStillOpensWithTheStatementsAndEveryTimeControl) {
    TestProgram p;
    p.db.exec("DELETE FROM corporation");
    frmQueryData query(p.ctx);
    // Unlike the deletion dialog, this one counts as loaded although it reports the same message.
    EXPECT_TRUE(query.loaded());
    EXPECT_EQ(p.messages.last().text, QStringLiteral("从数据库中装载单位信息表数据失败！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("查询数据"));
    auto* tables = query.findChild<QComboBox*>("cmbTable");
    QStringList offered;
    for (int i = 0; i < tables->count(); ++i)
        offered << tables->itemText(i);
    // List equality also checks the order and that no extra entry is offered.
    EXPECT_EQ(offered, StatementData::fixedTableTexts());
    for (const QString& name :
         {QStringLiteral("txtYear4"), QStringLiteral("cmbMonth3"), QStringLiteral("cmbDate1")})
        EXPECT_TRUE(query.findChild<QWidget*>(name)->isEnabled()) << name.toStdString();
}

} // namespace
