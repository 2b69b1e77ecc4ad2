/*
 * Checks the sentence that ranks a group's units on one indicator. The sentence tests build a list
 * of units and pass it to rankingText with a rule, the one-based position of the consolidated unit
 * (0 for none) and a flag, then compare the whole sentence. For profit the flag picks the amount
 * unit: 元 when true, 万元 when false.
 */
#include "support/QtPrinters.h"
#include "reports/text/GroupRanking.h"

#include <gtest/gtest.h>

namespace {

QList<RankingUnit> units(std::initializer_list<std::pair<const char*, double>> list) {
    QList<RankingUnit> out;
    for (const auto& [name, v] : list)
        out.append({QString::fromUtf8(name), CellReading::of(v)});
    return out;
}

const RankingRule& profitRule() {
    return rankingRoutineOf(TopicId::Profit)->rankings.first();
}

TEST(ProfitContribution, WithoutConsolidatedTheSumIsTheTotal) {
    EXPECT_EQ(rankingText(profitRule(), units({{"甲", 100}, {"乙", 300}}), 0, true),
              QStringLiteral("贡献处于前两位的单位分别是乙、甲，利润总额分别为300.00、100.00元，"
                             "占集团利润总额的比例分别为75.00%、25.00%"));
    // At most three units are named, but the fourth still counts in the total: 400 of 1000 is
    // 40.00%.
    EXPECT_EQ(
        rankingText(profitRule(), units({{"甲", 100}, {"乙", 300}, {"丙", 200}, {"丁", 400}}), 0, false),
        QStringLiteral("贡献处于前三位的单位分别是丁、乙、丙，利润总额分别为400.00、300.00、200.00万元，"
                       "占集团利润总额的比例分别为40.00%、30.00%、20.00%"));
}

TEST(ProfitContribution, TheConsolidatedUnitIsTheTotalAndIsNotNamed) {
    // Two units: only the other one is named.
    EXPECT_EQ(rankingText(profitRule(), units({{"集团", 500}, {"乙", 300}}), 1, true),
              QStringLiteral("贡献处于首位的单位是乙，利润总额为300.00元，占集团利润总额的比例为60.00%"));
    // The shares divide by the consolidated 500, not by the 400 the other two add up to, so 300
    // gives 60.00%.
    EXPECT_EQ(rankingText(profitRule(), units({{"甲", 100}, {"集团", 500}, {"丙", 300}}), 2, true),
              QStringLiteral("贡献处于前两位的单位分别是丙、甲，利润总额分别为300.00、100.00元，"
                             "占集团利润总额的比例分别为60.00%、20.00%"));
}

TEST(Rankings, LowestFirstDaysAndInvalidUnitsLeftOut) {
    const RankingRule& days = rankingRoutineOf(TopicId::Operations)->rankings.first();
    QList<RankingUnit> list = units({{"甲", 120}, {"乙", 80}, {"丙", 100}});
    // The unit stays in the list without a number, so two units are left to name and the sentence
    // says two.
    list[2].value = CellReading::mark();
    EXPECT_EQ(rankingText(days, list, 0, true),
              QStringLiteral(
                  "总资产周转能力由强到弱前两位的单位分别是乙、甲，总资产周转天数分别为80.00、120.00天"));
}

TEST(Rankings, SolvencyRanksTwoIndicators) {
    const RankingRoutine* r = rankingRoutineOf(TopicId::Solvency);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->rankings.size(), 2);
    EXPECT_EQ(r->rankings[0].indicator, 1);
    EXPECT_EQ(
        rankingText(r->rankings[0], units({{"甲", 0.6}, {"乙", 0.4}}), 0, true),
        QStringLiteral("长期偿债能力由强到弱处于前两位的单位分别是乙、甲，资产负债率分别为40.00%、60.00%"));
    EXPECT_EQ(rankingRoutineOf(TopicId::CapitalStructure), nullptr);
}

TEST(Rankings, NamedCounts) {
    // A consolidated unit takes one name away: 2 units give 1, 3 give 2, and 7 stop at the limit
    // of 3.
    EXPECT_EQ(namedUnitCount(2, true), 1);
    EXPECT_EQ(namedUnitCount(3, true), 2);
    EXPECT_EQ(namedUnitCount(7, true), 3);
    EXPECT_EQ(namedUnitCount(2, false), 2);
    EXPECT_EQ(namedUnitCount(3, false), 3);
}

TEST(Rankings, NothingToRank) {
    QList<RankingUnit> list = units({{"甲", 1}, {"乙", 2}});
    list[0].value = list[1].value = CellReading::mark();
    EXPECT_EQ(rankingText(profitRule(), list, 0, true), QString());
}

} // namespace
