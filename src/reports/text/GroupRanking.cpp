/*
 * Ranks the units of a group by one indicator and writes a sentence that names the leaders with
 * their values and, for amounts, their shares of the group. A fixed table gives each topic its
 * heading and its rules: the order, the number format and the phrases. rankingText applies one
 * such rule to the units' values. The consolidated unit is not ranked but supplies the group total
 * where there is one.
 */
#include "reports/text/GroupRanking.h"

#include "numbers/NumberFormat.h"

#include <algorithm>

namespace {

using O = RankingRule::Order;
using S = RankingRule::Shown;

// The share phrase may be left out because rankingText prints shares only for S::AmountWithShare.
RankingRule rankingOf(int indicator, O order, S shown, const char16_t* two, const char16_t* three,
                      const char16_t* values, const char16_t* share = u"") {
    return {indicator,
            order,
            shown,
            QString::fromUtf16(two),
            QString::fromUtf16(three),
            QString::fromUtf16(values),
            QString::fromUtf16(share)};
}

const QList<RankingRoutine>& routines() {
    // Built once on the first call and kept until the program ends, so pointers to its entries
    // stay valid. Debt ratio and turnover days rank lowest first, because there the smaller figure
    // marks the stronger unit.
    static const QList<RankingRoutine> list = {
        {TopicId::Profit,
         QStringLiteral("集团利润贡献分析："),
         {rankingOf(5, O::HighestFirst, S::AmountWithShare, u"贡献处于前两位的单位分别是",
                    u"贡献处于前三位的单位分别是", u"，利润总额分别为", u"，占集团利润总额的比例分别为")}},
        {TopicId::Profitability,
         QStringLiteral("集团营业获利能力比较分析："),
         {rankingOf(1, O::HighestFirst, S::Percent, u"营业获利能力处于前两位的单位分别是",
                    u"营业获利能力处于前三位的单位分别是", u"，营业净利率分别为")}},
        {TopicId::Solvency,
         QStringLiteral("集团偿债能力比较分析："),
         {rankingOf(1, O::LowestFirst, S::Percent, u"长期偿债能力由强到弱处于前两位的单位分别是",
                    u"长期偿债能力由强到弱处于前三位的单位分别是", u"，资产负债率分别为"),
          rankingOf(2, O::HighestFirst, S::Number, u"短期偿债能力由强到弱处于前两位的单位分别是",
                    u"短期偿债能力由强到弱处于前三位的单位分别是", u"，流动比率分别为")}},
        {TopicId::Operations,
         QStringLiteral("集团资产周转能力比较分析："),
         {rankingOf(2, O::LowestFirst, S::Days, u"总资产周转能力由强到弱前两位的单位分别是",
                    u"总资产周转能力由强到弱前三位的单位分别是", u"，总资产周转天数分别为")}},
        {TopicId::AssetStructure,
         QStringLiteral("集团资产流动能力比较分析："),
         {rankingOf(1, O::HighestFirst, S::Percent, u"资产流动能力处于前两位的单位分别是",
                    u"资产流动能力处于前三位的单位分别是", u"，流动资产占总资产比例分别为")}},
        {TopicId::Income,
         QStringLiteral("集团收入贡献分析："),
         {rankingOf(1, O::HighestFirst, S::AmountWithShare, u"贡献处于前两位的单位分别是",
                    u"收入总额处于前三位的单位分别是", u"，收入总额分别为",
                    u"，占集团收入总额的比例分别为")}},
        {TopicId::CashFlow,
         QStringLiteral("集团现金获取能力分析："),
         {rankingOf(1, O::HighestFirst, S::AmountWithShare, u"现金获取能力处于前两位的单位分别是",
                    u"现金获取能力处于前三位的单位分别是", u"，净现金流量分别为",
                    u"，占集团净现金流量总额的比例分别为")}},
        {TopicId::CostExpense,
         QStringLiteral("集团成本费用分析："),
         {rankingOf(1, O::HighestFirst, S::AmountWithShare, u"成本费用处于前两位的单位分别是",
                    u"成本费用处于前三位的单位分别是", u"，成本费用金额分别为",
                    u"，占集团成本费用的比例分别为"),
          rankingOf(4, O::HighestFirst, S::AmountWithShare, u"营业费用处于前两位的单位分别是",
                    u"营业费用处于前三位的单位分别是", u"，营业费用分别为", u"，占集团营业费用的比例分别为"),
          rankingOf(5, O::HighestFirst, S::AmountWithShare, u"管理费用处于前两位的单位分别是",
                    u"管理费用处于前三位的单位分别是", u"，管理费用分别为",
                    u"，占集团管理费用的比例分别为")}},
    };
    return list;
}

// A list phrase for one unit, by the pattern of the two-unit phrase: "处于首位的单位是", "为".
QString single(QString phrase) {
    // Text without these patterns passes unchanged, so the same function serves the lead, value
    // and share phrases. "贡献处于前两位的单位分别是" becomes "贡献处于首位的单位是".
    phrase.replace(QStringLiteral("前两位的单位分别是"), QStringLiteral("首位的单位是"));
    phrase.replace(QStringLiteral("分别为"), QStringLiteral("为"));
    return phrase;
}

QString shownOf(double v, S shown) {
    switch (shown) {
    case S::AmountWithShare:
    case S::Number:
        return formatNumber(v);
    case S::Percent:
        return formatGroupedPercent(v);
    case S::Days:
        // The word "天" is left to rankingText, which writes it once after the whole list.
        return formatNumber(v);
    }
    return {};
}

} // namespace

const RankingRoutine* rankingRoutineOf(TopicId topic) {
    for (const RankingRoutine& r : routines())
        if (r.topic == topic) return &r;
    // Null tells the caller that the table holds no ranking for the topic.
    return nullptr;
}

// g includes the consolidated unit where there is one, hence g - 1: a group of 3 then names 2
// units and a group of 5 names 3. Without one, 2 units give 2 and 4 give 3. This is an upper
// limit, as invalid values can leave fewer units to name.
int namedUnitCount(int g, bool consolidated) {
    if (consolidated) return std::min(g - 1, 3);
    return g <= 2 ? 2 : 3;
}

// consolidatedIndex counts from 1, and 0 means that no unit stands for the group; positions in
// units count from 0, which explains the shifts by one below.
QString rankingText(const RankingRule& ranking, const QList<RankingUnit>& units, int consolidatedIndex,
                    bool unitIsYuan) {
    struct Ranked {
        int position;
        double value;
    };
    QList<Ranked> ranked;
    double sum = 0;
    for (int i = 0; i < units.size(); ++i) {
        if (units[i].value.invalid || i + 1 == consolidatedIndex) continue;
        ranked.append({i, units[i].value.number});
        sum += units[i].value.number;
    }
    // The group total is the consolidated unit's own figure where one stands for the group.
    double total = sum;
    if (consolidatedIndex > 0) {
        const CellReading& c = units.value(consolidatedIndex - 1).value;
        // An invalid group figure becomes 0, which switches the shares off below.
        total = c.invalid ? 0 : c.number;
    }
    // The stable sort keeps units with equal values in the order they were given.
    std::stable_sort(ranked.begin(), ranked.end(), [&](const Ranked& a, const Ranked& b) {
        return ranking.order == RankingRule::Order::HighestFirst ? a.value > b.value : a.value < b.value;
    });
    // The limit comes from the size of the whole group, not from the number of valid values.
    const int wanted = namedUnitCount(int(units.size()), consolidatedIndex > 0);
    ranked = ranked.mid(0, wanted);
    if (ranked.isEmpty()) return {};

    const bool one = ranked.size() == 1;
    QStringList names, values, shares;
    for (const Ranked& r : ranked) {
        names << units[r.position].name;
        values << shownOf(r.value, ranking.shown);
        // Shares refer to the whole group, not to the named units: for 50, 30, 15 and 5 without a
        // consolidated unit the total is 100, and the three named units show 50%, 30% and 15%.
        if (total != 0) shares << formatGroupedPercent(r.value / total);
    }
    // The wording follows the units really left: if two of three values are invalid, one unit
    // remains and the singular phrase is used.
    const QString lead =
        one ? single(ranking.topTwo) : (ranked.size() == 2 ? ranking.topTwo : ranking.topThree);
    QString s = lead + names.join(QStringLiteral("、")) +
                (one ? single(ranking.valuesLead) : ranking.valuesLead) + values.join(QStringLiteral("、"));
    // The unit word closes the list once instead of following each value, as in "300.00、200.00元".
    if (ranking.shown == RankingRule::Shown::Days) s += QStringLiteral("天");
    if (ranking.shown == RankingRule::Shown::AmountWithShare) {
        s += unitIsYuan ? QStringLiteral("元") : QStringLiteral("万元");
        if (!shares.isEmpty())
            s += (one ? single(ranking.shareLead) : ranking.shareLead) + shares.join(QStringLiteral("、"));
    }
    return s;
}
