/*
 * Runs one set of tests over the three statement loaders. A traits struct for each class supplies
 * the table kind, the column mapping and the load call, and the typed fixture reaches the class
 * through these alone. A test stores rows with insertStatement, loads by key and compares members
 * with columns. The rule checked is that exactly one matching row fills the object, while no row,
 * two rows, an empty mapped amount or a failed query leave it as if newly made.
 */
#include "support/QtPrinters.h"
#include "StatementFixture.h"
#include "model/clsBS.h"
#include "model/clsCashflow.h"
#include "model/clsIncome.h"
#include "numbers/UnreadableStoredAmount.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// What each statement class is expected to load: the member <-> column pairs, the members that are
// never loaded, and how its loader and key members are reached.
struct BSTraits {
    using T = clsBS;
    static constexpr StatementKind kind = StatementKind::BalanceSheet;
    // The pairs hold member pointers, applied as o.*member, so the shared tests reach a class's
    // fields without naming them.
    static std::vector<std::pair<Amount T::*, QString>> loaded() {
        return {{&T::Hbzj, "货币资金"}, {&T::Yingszk, "应收账款"},
                {&T::Ch, "存货"},       {&T::Ldzchj, "流动资产合计"},
                {&T::Zczj, "资产总计"}, {&T::Ldfzhj, "流动负债合计"},
                {&T::Fzhj, "负债合计"}, {&T::Gdqyhj, "所有者权益（或股东权益）合计"}};
    }
    static std::vector<Amount T::*> unloaded() {
        return {&T::Xj, &T::Yhck, &T::Hzzb, &T::Yszkje, &T::Chdjzb, &T::Chbxss, &T::Chje};
    }
    // A column with no member in loaded(), so its amount can be read just through the generic
    // value().
    static QString otherColumn() { return "固定资产"; }
    // The loader takes ysorsj before period. Both are plain strings, so swapping them would
    // compile and simply match no row.
    static void load(T& o, Database& db, const StatementKey& k) {
        o.GetBSInfoFromDB(db, k.corpId, k.year, k.month, k.day, k.ysorsj, k.period);
    }
    static QStringList keys(const T& o) { return {o.BSCorpId, o.BSYear, o.BSMonth, o.BSDate}; }
    static QStringList expectedKeys(const StatementKey& k) { return {k.corpId, k.year, k.month, k.day}; }
};

struct IncomeTraits {
    using T = clsIncome;
    static constexpr StatementKind kind = StatementKind::Income;
    static std::vector<std::pair<Amount T::*, QString>> loaded() {
        return {{&T::Zyywsr, "一、营业收入"}, {&T::Zyywcb, "减：营业成本"},  {&T::Yyfy, "销售费用"},
                {&T::Glfy, "管理费用"},       {&T::Cwfy, "财务费用"},        {&T::Yylr, "二、营业利润"},
                {&T::Tzsy, "投资收益"},       {&T::Yywsr, "加：营业外收入"}, {&T::Yywzc, "减：营业外支出"},
                {&T::Lrze, "三、利润总额"},   {&T::Jlr, "四、净利润"}};
    }
    static std::vector<Amount T::*> unloaded() { return {&T::Qtywlr}; }
    static QString otherColumn() { return "gjia"; }
    // The income statement's key has no day, so k.day is not passed on here or compared in
    // expectedKeys.
    static void load(T& o, Database& db, const StatementKey& k) {
        o.GetIncomeInfoFromDB(db, k.corpId, k.year, k.month, k.ysorsj, k.period);
    }
    static QStringList keys(const T& o) { return {o.IncomeCorpId, o.IncomeYear, o.IncomeMonth}; }
    static QStringList expectedKeys(const StatementKey& k) { return {k.corpId, k.year, k.month}; }
};

struct CashflowTraits {
    using T = clsCashflow;
    static constexpr StatementKind kind = StatementKind::CashFlow;
    static std::vector<std::pair<Amount T::*, QString>> loaded() {
        return {{&T::Jyhdcsxjllje1, "经营活动产生的现金流量净额"},
                {&T::Tzhdcsxjllje, "投资活动产生的现金流量净额"},
                {&T::Czhdcsxjllje, "筹资活动产生的现金流量净额"}};
    }
    // The loops over unloaded members simply do nothing for this class.
    static std::vector<Amount T::*> unloaded() { return {}; }
    static QString otherColumn() { return "期末现金及现金等价物余额"; }
    static void load(T& o, Database& db, const StatementKey& k) {
        o.GetCashflowInfoFromDB(db, k.corpId, k.year, k.month, k.ysorsj, k.period);
    }
    static QStringList keys(const T& o) { return {o.CashflowCorpId, o.CashflowYear, o.CashflowMonth}; }
    static QStringList expectedKeys(const StatementKey& k) { return {k.corpId, k.year, k.month}; }
};

template <class Traits> class StatementLoader : public ::testing::Test {
  protected:
    using T = typename Traits::T;

    // Distinct amounts per loaded column (some negative, some with four decimals), so a swapped mapping
    // shows.
    QHash<QString, QVariant> distinctAmounts() const {
        QHash<QString, QVariant> values;
        int i = 0;
        for (const auto& [member, column] : Traits::loaded()) {
            ++i;
            // i starts at 1 and each third amount is negative: 1 gives 1000000008, 2 gives
            // 2000000016 and 3 gives -3000000024. The LL keeps the product in 64 bits, since the
            // third value no longer fits in 32.
            const qint64 units = (i % 3 == 0 ? -1 : 1) * (i * 1000000007LL + i);
            values.insert(column, Amount::fromUnits(units).toDb());
        }
        values.insert(Traits::otherColumn(), amt("-42.0001"));
        return values;
    }

    // Compares keys, mapped and unmapped members and the generic accessor with a new object's
    // state, so neither an old row nor half of a new one can remain unnoticed.
    void expectReset(const T& o) {
        for (const QString& k : Traits::keys(o))
            EXPECT_EQ(k, "");
        for (const auto& [member, column] : Traits::loaded())
            EXPECT_EQ(o.*member, Amount()) << column.toStdString();
        for (auto member : Traits::unloaded())
            EXPECT_EQ(o.*member, Amount());
        EXPECT_FALSE(o.isLoaded());
        EXPECT_EQ(o.value(Traits::otherColumn()), std::nullopt);
    }

    TestProgram p;
    const StatementKey key = keyOf("7", "2013");
};

using Kinds = ::testing::Types<BSTraits, IncomeTraits, CashflowTraits>;
// Each TYPED_TEST below runs once for each traits struct in Kinds. Fixture members need this->
// there, because the base class depends on the type parameter.
TYPED_TEST_SUITE(StatementLoader, Kinds);

TYPED_TEST(StatementLoader, OneMatchingRowFillsEveryMappedMemberFromItsColumn) {
    const auto values = this->distinctAmounts();
    insertStatement(this->p.db, TypeParam::kind, this->key, values);
    typename TypeParam::T o;
    TypeParam::load(o, this->p.db, this->key);

    EXPECT_EQ(TypeParam::keys(o), TypeParam::expectedKeys(this->key));
    for (const auto& [member, column] : TypeParam::loaded())
        EXPECT_EQ((o.*member).units(), values.value(column).toLongLong()) << column.toStdString();
    for (auto member : TypeParam::unloaded())
        EXPECT_EQ(o.*member, Amount());
    // Every other line through the generic accessor; unknown columns give nothing.
    EXPECT_TRUE(o.isLoaded());
    EXPECT_EQ(o.value(TypeParam::otherColumn()), Amount::parse("-42.0001"));
    EXPECT_EQ(o.value("no such column"), std::nullopt);
}

TYPED_TEST(StatementLoader, NoRowOrTwoRowsResetAnObjectThatHeldARow) {
    const StatementKey twice = keyOf("7", "2012");
    insertStatement(this->p.db, TypeParam::kind, this->key, this->distinctAmounts());
    insertStatement(this->p.db, TypeParam::kind, twice, this->distinctAmounts());
    insertStatement(this->p.db, TypeParam::kind, twice, this->distinctAmounts());

    for (const StatementKey& k : {keyOf("7", "2011"), twice}) {
        typename TypeParam::T o;
        // The good key is loaded first so that the second load has something to wipe; a fresh
        // object would pass expectReset even if the loader did nothing.
        TypeParam::load(o, this->p.db, this->key);
        ASSERT_TRUE(o.isLoaded());
        TypeParam::load(o, this->p.db, k);
        this->expectReset(o);
    }
}

TYPED_TEST(StatementLoader, OnlyTheExactKeyMatches) {
    insertStatement(this->p.db, TypeParam::kind, this->key, this->distinctAmounts());
    struct Case {
        const char* what;
        StatementKey key;
    };
    // Copies the stored key and edits one field, so a case that still loads points at the one
    // field being ignored.
    auto changed = [&](auto edit) {
        StatementKey k = this->key;
        edit(k);
        return k;
    };
    // Months are compared as text: "012" and " 12" are not "12". The unit id is a number, yet "7
    // or 1=1" must not be read as 7, and quotes inside a value must stay part of that value.
    const std::vector<Case> cases = {
        {"other unit", changed([](StatementKey& k) { k.corpId = "8"; })},
        {"unit id that is no number", changed([](StatementKey& k) { k.corpId = "7 or 1=1"; })},
        {"month with leading zero", changed([](StatementKey& k) { k.month = "012"; })},
        {"month with a blank", changed([](StatementKey& k) { k.month = " 12"; })},
        {"other year", changed([](StatementKey& k) { k.year = "2014"; })},
        {"budget figures", changed([](StatementKey& k) { k.ysorsj = "预算数"; })},
        {"other period kind", changed([](StatementKey& k) { k.period = "月"; })},
        {"quote in a value", changed([](StatementKey& k) { k.period = "年' or '1'='1"; })},
    };
    for (const Case& c : cases) {
        typename TypeParam::T o;
        TypeParam::load(o, this->p.db, c.key);
        EXPECT_FALSE(o.isLoaded()) << c.what;
    }
}

TYPED_TEST(StatementLoader, ALoadedColumnWithoutValueFailsAndLeavesTheObjectReset) {
    auto values = this->distinctAmounts();
    // insert replaces the amount already there. The last mapped column is emptied, so a loader
    // that filled the members in listed order as it read would stop half filled and fail
    // expectReset.
    values.insert(TypeParam::loaded().back().second, QVariant());
    insertStatement(this->p.db, TypeParam::kind, this->key, values);
    typename TypeParam::T o;
    // Named where it is stored: another program's empty amount.
    EXPECT_THROW(TypeParam::load(o, this->p.db, this->key), UnreadableStoredAmount);
    this->expectReset(o);
}

TYPED_TEST(StatementLoader, AFailedQueryIsPassedOnAndLeavesTheObjectReset) {
    insertStatement(this->p.db, TypeParam::kind, this->key, this->distinctAmounts());
    typename TypeParam::T o;
    TypeParam::load(o, this->p.db, this->key);
    ASSERT_TRUE(o.isLoaded());
    // Dropped after a successful load, so the failing query meets an object with a row in it and
    // must still clear it.
    this->p.db.exec("DROP TABLE " +
                    Database::quoteIdentifier(StandardAccounts::statement(TypeParam::kind).tableName));
    EXPECT_THROW(TypeParam::load(o, this->p.db, this->key), DbError);
    this->expectReset(o);
}

TYPED_TEST(StatementLoader, AnotherLineWithoutValueLoadsAndReadsAsNothing) {
    auto values = this->distinctAmounts();
    values.insert(TypeParam::otherColumn(), QVariant());
    insertStatement(this->p.db, TypeParam::kind, this->key, values);
    typename TypeParam::T o;
    TypeParam::load(o, this->p.db, this->key);
    EXPECT_TRUE(o.isLoaded());
    EXPECT_EQ(o.value(TypeParam::otherColumn()), std::nullopt);
    // value() returns nothing both for an empty amount and for an unknown column; required() is
    // the strict way and throws for the empty one. row() is dereferenced, so the object must be
    // loaded.
    EXPECT_THROW(o.row()->required(TypeParam::otherColumn()), UnreadableStoredAmount);
}

TEST(StatementLoaderBalanceSheet, TheDayIsPartOfTheKey) {
    TestProgram p;
    StatementKey day30 = keyOf("7", "2013");
    day30.day = "30";
    // The two rows differ in the day and in the amount, 30 against 31. If the loader ignored the
    // day, both would match and the object would be reset instead of holding 30.
    insertStatement(p.db, StatementKind::BalanceSheet, day30, {{"资产总计", amt("30")}});
    insertStatement(p.db, StatementKind::BalanceSheet, keyOf("7", "2013"), {{"资产总计", amt("31")}});
    clsBS bs;
    bs.GetBSInfoFromDB(p.db, "7", "2013", "12", "30", "实际数", "年");
    EXPECT_EQ(bs.Zczj, *Amount::parse("30"));
    EXPECT_EQ(bs.BSDate, "30");
}

} // namespace
