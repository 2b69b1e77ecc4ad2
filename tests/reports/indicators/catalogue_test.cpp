// The catalogue as data: counts and numbering, and every statement item and standard column it names exists.
#include "common/Database.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

TEST(IndicatorCatalogue, HoldsTheIndicatorsOfEveryTopicInOrder) {
    const QList<IndicatorDef>& all = IndicatorCatalogue::all();
    ASSERT_EQ(all.size(), 104);
    const int perTopic[] = {6, 13, 5, 19, 8, 13, 4, 6, 22, 4, 4};
    int number = 0;
    for (const AnalysisTopic& topic : AnalysisTopics::all()) {
        const QList<const IndicatorDef*> defs = IndicatorCatalogue::ofTopic(topic.id);
        ASSERT_EQ(defs.size(), perTopic[topic.order() - 1]) << topic.text.toStdString();
        for (int i = 0; i < defs.size(); ++i) {
            EXPECT_EQ(defs[i]->number, ++number);
            EXPECT_EQ(defs[i]->numberInTopic, i + 1);
        }
    }
    // The first indicators of the later topics carry the running numbers the comprehensive tables use.
    EXPECT_EQ(IndicatorCatalogue::find(TopicId::Operations, "总资产周转率")->number, 25);
    EXPECT_EQ(IndicatorCatalogue::find(TopicId::CapitalStructure, "产权比例")->number, 52);
    EXPECT_EQ(IndicatorCatalogue::find(TopicId::Income, "营业收入")->number, 65);
    EXPECT_EQ(IndicatorCatalogue::find(TopicId::Growth, "成本费用规模增长率")->number, 104);
}

TEST(IndicatorCatalogue, StandardsAreShownByKind) {
    int counts[4] = {};
    for (const IndicatorDef& d : IndicatorCatalogue::all())
        ++counts[int(d.standard)];
    EXPECT_EQ(counts[int(StandardShown::AsStored)], 27);
    EXPECT_EQ(counts[int(StandardShown::Percent)], 39);
    EXPECT_EQ(counts[int(StandardShown::Number)], 28);
    EXPECT_EQ(counts[int(StandardShown::DaysScaled)], 10);
}

TEST(IndicatorCatalogue, SpellsTheTwoOtherBusinessProfitsApart) {
    EXPECT_NE(IndicatorCatalogue::find(TopicId::Profit, "其它业务利润"), nullptr);
    EXPECT_NE(IndicatorCatalogue::find(TopicId::Income, "其他业务利润"), nullptr);
    EXPECT_EQ(IndicatorCatalogue::find(TopicId::Profit, "其他业务利润"), nullptr);
}

// Every item names a column of its statement and carries that column's place in the statement's rows.
void expectColumnsExist(const ItemSum& sum, const IndicatorDef& d) {
    for (const Term& t : sum.terms) {
        const int number = StandardAccounts::statement(t.statement).numberOfColumn(t.column);
        EXPECT_GT(number, 0) << d.name.toStdString() << ": " << t.column.toStdString();
        EXPECT_EQ(t.position, number - 1) << d.name.toStdString() << ": " << t.column.toStdString();
    }
}

TEST(IndicatorCatalogue, EveryStatementItemIsAColumnOfItsStatement) {
    QList<const IndicatorDef*> defs;
    for (const IndicatorDef& d : IndicatorCatalogue::all())
        defs << &d;
    for (const AnalysisTopic& topic : AnalysisTopics::all())
        defs << IndicatorCatalogue::beyondRows(topic.id);
    for (const IndicatorDef* d : defs) {
        expectColumnsExist(d->formula.numerator, *d);
        expectColumnsExist(d->formula.denominator, *d);
        for (const ValidWhen& v : d->formula.validWhen)
            expectColumnsExist(v.value, *d);
    }
}

TEST(IndicatorCatalogue, EveryStandardColumnExistsInTradeindex) {
    TestProgram p;
    const QStringList columns = p.db.columns("tradeindex");
    for (const IndicatorDef& d : IndicatorCatalogue::all())
        EXPECT_TRUE(columns.contains(d.tradeColumn)) << d.tradeColumn.toStdString();
    // Every indicator column of the table belongs to exactly one indicator.
    EXPECT_EQ(columns.size(), 2 + IndicatorCatalogue::all().size());
}

// The index calculator's fifteen indices are the basic index table's, in its order, and every one is a
// formula of this engine: the topic's own row where a topic shows the index, else one of the calculator's.
TEST(IndicatorCatalogue, ComputesEveryBasicIndexOfTheIndexTable) {
    TestProgram p;
    QStringList stored;
    for (const QSqlRecord& r : p.db.query("SELECT index_name_cn FROM basicindex ORDER BY index_id"))
        stored << r.value(0).toString();
    EXPECT_EQ(IndicatorCatalogue::basicIndexNames(), stored);
    int ofTopics = 0;
    for (const QString& name : IndicatorCatalogue::basicIndexNames()) {
        const IndicatorDef* def = IndicatorCatalogue::basicIndex(name);
        ASSERT_NE(def, nullptr) << name.toStdString();
        EXPECT_EQ(def->name, name);
        if (def->number > 0) {
            ++ofTopics;
            EXPECT_EQ(def, IndicatorCatalogue::find(def->topic, name)) << name.toStdString();
        }
        expectColumnsExist(def->formula.numerator, *def);
        expectColumnsExist(def->formula.denominator, *def);
    }
    EXPECT_EQ(ofTopics, 10);
    EXPECT_EQ(IndicatorCatalogue::basicIndex("营业利润率"), nullptr);
}

TEST(IndicatorCatalogue, KnowsWhichStatementsATopicReads) {
    auto readsAny = [](TopicId topic, StatementKind kind) {
        for (const IndicatorDef* d : IndicatorCatalogue::ofTopic(topic))
            if (d->reads(kind)) return true;
        return false;
    };
    EXPECT_FALSE(readsAny(TopicId::Profit, StatementKind::BalanceSheet));
    EXPECT_FALSE(readsAny(TopicId::CapitalStructure, StatementKind::Income));
    EXPECT_TRUE(readsAny(TopicId::CashFlow, StatementKind::CashFlow));
    for (TopicId t : {TopicId::Profitability, TopicId::Operations, TopicId::Growth, TopicId::Risk})
        EXPECT_FALSE(readsAny(t, StatementKind::CashFlow));
    EXPECT_TRUE(IndicatorCatalogue::find(TopicId::Operations, "现金周转天数")->needsPrevious());
    EXPECT_FALSE(IndicatorCatalogue::find(TopicId::Solvency, "流动比率")->needsPrevious());
}

} // namespace
