// The run's statement store: its grouped read finds exactly what a keyed look-up of every unit and period
// finds, and it reads each table once per run.
#include "support/QtPrinters.h"
#include "StatementFixture.h"
#include "common/DbError.h"
#include "common/RunState.h"
#include "model/PeriodStatements.h"
#include "model/StatementStore.h"
#include "numbers/Amount.h"
#include "numbers/UnreadableStoredAmount.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using K = StatementKind;
const QList<K> Kinds = {K::BalanceSheet, K::Income, K::CashFlow};

// Periods newest first; each entry is year and figure kind (ysorsj).
void setPeriods(RunState& s, const QList<std::pair<QString, QString>>& periods) {
    s.PeriodCount = QString::number(periods.size());
    for (int i = 0; i < periods.size(); ++i) {
        AnalysisPeriod& p = s.PeriodTable[i];
        p.ZcfzYear = p.SXYear = periods[i].first;
        p.ZcfzMonth = p.SXMonth = "12";
        p.ZcfzDate = "31";
        p.Ysorsj = periods[i].second;
    }
}

void setGroup(RunState& s, const QStringList& ids) {
    if (s.GroupCorps.size() < RunState::MaxGroupCorps) s.applyMainWindowStart(); // the group list's entries
    s.GroupCorpCount = int(ids.size());
    for (int j = 0; j < ids.size(); ++j)
        s.GroupCorps[j] = {ids[j], "单位" + ids[j], "工业", {}};
}

// A row of every statement with amounts that tell it from any other row, one of them stored empty.
void insertAll(Database& db, const StatementKey& key, int seed) {
    const auto some = [seed](int n) { return QVariant(qlonglong(seed * 1000 + n) * 10000); };
    insertStatement(db, K::BalanceSheet, key,
                    {{"货币资金", some(1)}, {"资产总计", some(2)}, {"存货", QVariant()}});
    insertStatement(db, K::Income, key, {{"一、营业收入", some(3)}, {"四、净利润", some(4)}});
    insertStatement(db, K::CashFlow, key, {{"经营活动产生的现金流量净额", some(5)}});
}

StatementKey key(const QString& corpId, const QString& year, const QString& ysorsj = "实际数") {
    StatementKey k = keyOf(corpId, year);
    k.ysorsj = ysorsj;
    return k;
}

// Both absent, or the same key and the same amount (or emptiness) in every column.
void expectSameRow(const std::optional<StatementRow>& grouped, const std::optional<StatementRow>& keyed) {
    ASSERT_EQ(grouped.has_value(), keyed.has_value());
    if (!keyed) return;
    EXPECT_TRUE(grouped->key() == keyed->key());
    for (const QString& column : StandardAccounts::statement(keyed->kind()).accountColumns())
        EXPECT_EQ(grouped->value(column), keyed->value(column)) << column.toStdString();
}

TEST(StatementStore, TheGroupedReadFindsWhatAKeyedLookUpOfEachUnitAndPeriodFinds) {
    TestProgram p;
    Database& db = p.db;
    // 7: everything, the oldest period's budget figures too.
    for (const QString y : {"2013", "2012"})
        insertAll(db, key("7", y), y.toInt());
    insertAll(db, key("7", "2011", "预算数"), 11);
    insertAll(db, key("7", "2011"), 12); // actual figures of a period analysed as budget: not the run's
    // 8: a balance sheet stored twice, an income statement missing, rows of another period kind and month.
    insertAll(db, key("8", "2013"), 81);
    insertAll(db, key("8", "2012"), 82);
    insertStatement(db, K::BalanceSheet, key("8", "2012"), {{"资产总计", amt("1")}});
    db.exec("DELETE FROM 利润表 WHERE corp_id = 8 AND sy_year = '2013'");
    StatementKey monthly = key("8", "2011", "预算数");
    monthly.period = "月";
    insertAll(db, monthly, 83);
    insertAll(db, keyOf("8", "2011", "06"), 84);
    // An id that is no number, stored as text, and a unit outside the group.
    db.exec("INSERT INTO 资产负债表 (corp_id, zcfz_year, zcfz_month, zcfz_date, period, ysorsj, 资产总计) "
            "VALUES ('x7', '2013', '12', '31', '年', '实际数', 5)");
    insertAll(db, key("10", "2013"), 10);

    // Periods 2 and 3 share their key; the unit 7 is in the group twice.
    setGroup(p.state, {"7", "8", "x7", "9", "7"});
    setPeriods(p.state, {{"2013", "实际数"}, {"2012", "实际数"}, {"2012", "实际数"}, {"2011", "预算数"}});

    StatementStore grouped(db, p.state);
    for (K kind : Kinds)
        for (const QString id : {"7", "8", "x7", "9"})
            for (int k = 1; k <= 4; ++k) {
                SCOPED_TRACE(
                    QStringLiteral("%1 of %2, period %3").arg(int(kind)).arg(id).arg(k).toStdString());
                expectSameRow(grouped.find(kind, id, k),
                              StatementRow::load(db, kind, StatementStore::keyOf(p.state, kind, id, k)));
            }
    // What the test stands on: rows found, and keys without a single row.
    EXPECT_TRUE(grouped.find(K::BalanceSheet, "x7", 1).has_value());
    EXPECT_EQ(grouped.find(K::BalanceSheet, "7", 4)->value("货币资金"), Amount::fromUnits(11001 * 10000));
    EXPECT_FALSE(grouped.find(K::BalanceSheet, "8", 2).has_value());
    EXPECT_FALSE(grouped.find(K::Income, "8", 1).has_value());
    EXPECT_FALSE(grouped.find(K::BalanceSheet, "8", 4).has_value());
}

// Rows read together share one block of packed amounts: each column of each row reads back as stored (Null,
// a text amount, the largest and smallest amounts), however many rows and columns lie around it.
TEST(StatementStore, EveryAmountOfEveryRowReadsBackAsStored) {
    TestProgram p;
    const auto stored = [](K kind, int unit, int column) -> QVariant {
        if ((unit + column) % 7 == 0) return QVariant(); // Null
        // The largest amounts either way (beyond them a read is refused, see below).
        if (column == 1 && unit == 2) return QVariant(qlonglong(Amount::LargestUnits));
        if (column == 2 && unit == 2) return QVariant(qlonglong(-Amount::LargestUnits));
        if (column == 3) return QVariant(unit + 0.5); // no whole number: converted on reading
        return QVariant(qlonglong(int(kind) * 1000000 + unit * 1000 + column) * (column % 2 ? -1 : 1));
    };
    const auto expected = [&](K kind, int unit, int column) -> std::optional<Amount> {
        return Amount::fromDb(stored(kind, unit, column));
    };
    const QStringList ids = {"7", "8", "9"}; // units the demonstration data has none of
    for (K kind : Kinds)
        for (int u = 1; u <= 3; ++u) {
            const QStringList columns = StandardAccounts::statement(kind).accountColumns();
            QHash<QString, QVariant> amounts;
            for (int c = 1; c <= columns.size(); ++c)
                amounts.insert(columns[c - 1], stored(kind, u, c));
            insertStatement(p.db, kind, key(ids[u - 1], "2013"), amounts);
        }
    setGroup(p.state, ids);
    setPeriods(p.state, {{"2013", "实际数"}});

    StatementStore store(p.db, p.state);
    for (K kind : Kinds) {
        const QStringList columns = StandardAccounts::statement(kind).accountColumns();
        for (int u = 1; u <= 3; ++u) {
            const std::optional<StatementRow> grouped = store.find(kind, ids[u - 1], 1);
            const std::optional<StatementRow> alone =
                StatementRow::load(p.db, kind, StatementStore::keyOf(p.state, kind, ids[u - 1], 1));
            ASSERT_TRUE(grouped && alone);
            for (int c = 1; c <= columns.size(); ++c) {
                SCOPED_TRACE(QStringLiteral("%1, unit %2, %3").arg(int(kind)).arg(u).arg(columns[c - 1]).toStdString());
                EXPECT_EQ(grouped->value(columns[c - 1]), expected(kind, u, c));
                EXPECT_EQ(alone->value(columns[c - 1]), expected(kind, u, c));
                // By name, and by the place found once for the statement.
                const int place = StatementRow::columnPosition(kind, columns[c - 1]);
                EXPECT_EQ(place, c - 1);
                if (expected(kind, u, c)) {
                    EXPECT_EQ(grouped->required(columns[c - 1]), *expected(kind, u, c));
                    EXPECT_EQ(grouped->required(place, columns[c - 1]), *expected(kind, u, c));
                } else {
                    // An empty amount where one must be read is named where it is stored.
                    EXPECT_THROW(grouped->required(columns[c - 1]), UnreadableStoredAmount);
                    EXPECT_THROW(grouped->required(place, columns[c - 1]), UnreadableStoredAmount);
                }
            }
            EXPECT_FALSE(grouped->value("no such column"));
            EXPECT_EQ(StatementRow::columnPosition(kind, "no such column"), -1);
            // A place outside the statement's accounts is no column, not a read past its row.
            for (const int outside : {-1, int(columns.size()), int(columns.size()) + 64})
                EXPECT_THROW(grouped->required(outside, "no such column"), DbError) << outside;
        }
    }
}

TEST(StatementStore, ReadsEachTableOnceForTheWholeRun) {
    TestProgram p;
    for (const QString id : {"7", "8"})
        for (const QString y : {"2013", "2012"})
            insertAll(p.db, key(id, y), id.toInt() * 10000 + y.toInt());
    setGroup(p.state, {"7", "8"});
    setPeriods(p.state, {{"2013", "实际数"}, {"2012", "实际数"}});

    StatementStore store(p.db, p.state);
    ASSERT_TRUE(store.find(K::BalanceSheet, "7", 1));
    p.db.exec("DELETE FROM 资产负债表");
    p.db.exec("DELETE FROM 利润表 WHERE corp_id = 8");

    // The balance sheets of every unit and period came with the first one.
    const std::optional<StatementRow> kept = store.find(K::BalanceSheet, "8", 2);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->value("资产总计"), Amount::fromUnits((82012LL * 1000 + 2) * 10000));
    // A new run reads the table as it is now.
    EXPECT_FALSE(StatementStore(p.db, p.state).find(K::BalanceSheet, "8", 2));
    // The income statements are read when first asked for, as they are stored then.
    EXPECT_TRUE(store.find(K::Income, "7", 2));
    EXPECT_FALSE(store.find(K::Income, "8", 1));

    // A key outside the run's units and periods (a budget row) is read on its own, then kept.
    StatementKey budget = key("7", "2013", "预算数");
    insertStatement(p.db, K::Income, budget, {{"一、营业收入", amt("9")}});
    EXPECT_EQ(store.find(K::Income, budget)->value("一、营业收入"), Amount::parse("9"));
    p.db.exec("DELETE FROM 利润表");
    EXPECT_TRUE(store.find(K::Income, budget));
    EXPECT_TRUE(store.find(K::Income, "7", 1));
}

// A unit's period is found in the run by its number, but only while that number still stands for the key the
// run read: a period changed afterwards is found by its own key.
TEST(StatementStore, APeriodChangedAfterTheReadIsFoundByItsOwnKey) {
    TestProgram p;
    for (const QString y : {"2013", "2012", "2011"})
        insertAll(p.db, key("7", y), y.toInt());
    setGroup(p.state, {"7", "8"});
    setPeriods(p.state, {{"2013", "实际数"}, {"2012", "实际数"}});
    StatementStore store(p.db, p.state);
    ASSERT_TRUE(store.find(K::BalanceSheet, "7", 1));
    EXPECT_EQ(store.find(K::BalanceSheet, "7", 1)->key().year, "2013");

    setPeriods(p.state, {{"2011", "实际数"}, {"2012", "实际数"}});
    for (int k = 1; k <= 2; ++k)
        expectSameRow(store.find(K::BalanceSheet, "7", k),
                      StatementRow::load(p.db, K::BalanceSheet,
                                         StatementStore::keyOf(p.state, K::BalanceSheet, "7", k)));
    EXPECT_EQ(store.find(K::BalanceSheet, "7", 1)->value("货币资金"), Amount::fromUnits(2011001LL * 10000));
}

// Another program may have stored an amount no sum can take, as a whole number or as a text: the read is
// refused with a message that names the table, the row and the account, in the store as in a keyed look-up.
TEST(StatementStore, AStoredAmountBeyondTheLargestIsRefusedNamingWhereItIs) {
    const QList<QVariant> beyond = {QVariant(qlonglong(Amount::LargestUnits + 1)),
                                    QVariant(qlonglong(std::numeric_limits<qlonglong>::min())),
                                    QVariant(QString::number(Amount::LargestUnits + 1))};
    for (const QVariant& value : beyond) {
        SCOPED_TRACE(value.toString().toStdString());
        TestProgram p;
        const StatementDefinition& income = StandardAccounts::statement(K::Income);
        insertStatement(p.db, K::Income, key("7", "2013"), {{income.accounts[1].column, value}});
        setGroup(p.state, {"7", "7"});
        setPeriods(p.state, {{"2013", "实际数"}});
        StatementStore store(p.db, p.state);
        const QString where = "数据库表“利润表”中corp_id=7，";
        const QString what = "的行的“" + income.accounts[1].caption + "”的金额超出了系统能够汇总计算的范围";
        try {
            store.find(K::Income, "7", 1);
            ADD_FAILURE() << "the store took it";
        } catch (const UnreadableStoredAmount& e) {
            EXPECT_TRUE(e.message().startsWith(where) && e.message().contains(what)) << e.message().toStdString();
        }
        try {
            StatementRow::load(p.db, K::Income, StatementStore::keyOf(p.state, K::Income, "7", 1));
            ADD_FAILURE() << "the look-up took it";
        } catch (const UnreadableStoredAmount& e) {
            EXPECT_TRUE(e.message().startsWith(where) && e.message().contains(what)) << e.message().toStdString();
        }
    }
}

// What another program stored that is no amount, or an amount beyond the largest as a REAL or a text: the
// read is refused naming the table, the row and the account. An empty amount is read as none and named
// where an amount must be read.
TEST(StatementStore, AStoredValueThatIsNoAmountIsRefusedNamingWhereItIs) {
    const StatementDefinition& income = StandardAccounts::statement(K::Income);
    const QString place = "数据库表“利润表”中corp_id=7，sy_year=2013，sy_month=12，period=年，ysorsj=实际数的行的“" +
                          income.accounts[1].caption + "”的金额";
    const struct {
        const char* name;
        QVariant stored;
        QString says; // empty: read as no amount
    } cases[] = {
        {"the text 1e20", QStringLiteral("1e20"), "超出了系统能够汇总计算的范围"},
        {"the text 99999999999999999999", QStringLiteral("99999999999999999999"), "超出了系统能够汇总计算的范围"},
        {"a REAL beyond 64 bits", QVariant(-1e19), "超出了系统能够汇总计算的范围"},
        {"the text abc", QStringLiteral("abc"), "不是有效的金额数据，请检查并改正该数据！"},
        {"bytes", QVariant(QByteArray("\x01")), "不是有效的金额数据，请检查并改正该数据！"},
        {"NULL", QVariant(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgram p;
        insertStatement(p.db, K::Income, key("7", "2013"), {{income.accounts[1].column, c.stored}});
        setGroup(p.state, {"7", "7"});
        setPeriods(p.state, {{"2013", "实际数"}});
        StatementStore store(p.db, p.state);
        try {
            const std::optional<StatementRow> row = store.find(K::Income, "7", 1);
            ASSERT_TRUE(c.says.isEmpty()) << "the store took it";
            ASSERT_TRUE(row);
            EXPECT_FALSE(row->value(income.accounts[1].column).has_value());
            // Where an amount must be read, the empty one is named.
            row->required(income.accounts[1].column);
            ADD_FAILURE() << "an empty amount was required";
        } catch (const UnreadableStoredAmount& e) {
            const QString says = c.says.isEmpty() ? QStringLiteral("为空，请检查并改正该数据！") : c.says;
            EXPECT_TRUE(e.message().startsWith(place)) << e.message().toStdString();
            EXPECT_EQ(e.message().mid(place.size()).left(says.size()), says);
        }
    }
}

TEST(StatementStore, AFailedReadKeepsNothingSoALaterReadFindsTheRows) {
    TestProgram p;
    insertAll(p.db, key("7", "2013"), 1);
    setGroup(p.state, {"7", "7"});
    setPeriods(p.state, {{"2013", "实际数"}});
    StatementStore store(p.db, p.state);
    p.db.exec("ALTER TABLE 利润表 RENAME TO 利润表_away");
    EXPECT_THROW(store.find(K::Income, "7", 1), DbError);
    p.db.exec("ALTER TABLE 利润表_away RENAME TO 利润表");
    EXPECT_TRUE(store.find(K::Income, "7", 1));
}

} // namespace

TEST(StatementStore, KeepsEachUnitsStatementObjectsForTheRun) {
    TestProgram p;
    for (const QString y : {"2013", "2012"})
        for (K kind : {K::BalanceSheet, K::Income, K::CashFlow})
            insertStatement(p.db, kind, key("7", y), {});
    setGroup(p.state, {"7"});
    setPeriods(p.state, {{"2013", "实际数"}, {"2012", "实际数"}});
    p.state.DataCheckState = 0;

    StatementStore store(p.db, p.state);
    const PeriodStatements& first = LoadPeriodStatements(store, "7");
    ASSERT_TRUE(first.bs(2));
    ASSERT_TRUE(first.cashflow(1));
    EXPECT_EQ(&LoadPeriodStatements(store, "7"), &first);
    p.db.exec("DELETE FROM 资产负债表");
    EXPECT_TRUE(LoadPeriodStatements(store, "7").bs(1));
    // Without a complete data check the objects have no cash-flow statements, built apart.
    p.state.DataCheckState = 1;
    EXPECT_FALSE(LoadPeriodStatements(store, "7").cashflow(1));
    // The next run reads the tables as they are then.
    p.state.DataCheckState = 0;
    StatementStore next(p.db, p.state);
    EXPECT_FALSE(LoadPeriodStatements(next, "7").bs(1));
}
