#include "reports/text/GroupRankingTexts.h"

#include "common/RunState.h"
#include "reports/frame/IndicatorReadings.h"
#include "reports/text/GroupRanking.h"

QString groupRankingText(const ConclusionRun& run, TopicId topic) {
    const int g = run.state.GroupCorpCount;
    const RankingRoutine* routine = rankingRoutineOf(topic);
    if (g < 2 || !routine) return {};
    const int consolidated = run.state.UseConsolidated ? run.state.consolidatedIndex() : 0;
    // The rankings read period 1 of every unit.
    const IndicatorReadings cells(run.values);
    QStringList parts;
    for (const RankingRule& rule : routine->rankings) {
        QList<RankingUnit> units;
        for (int u = 1; u <= g; ++u)
            units.append({run.state.GroupCorps.at(u - 1).CorpName, readValue(cells, rule.indicator, u, 1)});
        const QString text = rankingText(rule, units, consolidated, run.state.UnitIsYuan);
        if (!text.isEmpty()) parts << text;
    }
    if (parts.isEmpty()) return {};
    return routine->heading + parts.join(QStringLiteral("；"));
}

QString GetGroupProfitContributionText(const ConclusionRun& run) {
    return groupRankingText(run, TopicId::Profit);
}
QString GetGroupOperatingProfitabilityText(const ConclusionRun& run) {
    return groupRankingText(run, TopicId::Profitability);
}
QString GetGroupAssetLiquidityText(const ConclusionRun& run) {
    return groupRankingText(run, TopicId::AssetStructure);
}
QString GetGroupAssetTurnoverText(const ConclusionRun& run) {
    return groupRankingText(run, TopicId::Operations);
}
QString GetGroupSolvencyText(const ConclusionRun& run) {
    return groupRankingText(run, TopicId::Solvency);
}
QString GetGroupIncomeContributionText(const ConclusionRun& run) {
    return groupRankingText(run, TopicId::Income);
}
QString GetGroupCashAcquisitionText(const ConclusionRun& run) {
    return groupRankingText(run, TopicId::CashFlow);
}
QString GetGroupCostExpenseText(const ConclusionRun& run) {
    return groupRankingText(run, TopicId::CostExpense);
}
