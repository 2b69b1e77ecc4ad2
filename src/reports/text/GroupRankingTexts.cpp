/*
 * Builds a group's paragraph by gathering, for each rule of the routine, the period 1 readings of
 * the units, handing them to rankingText and joining the texts that come back non-empty.
 */
#include "reports/text/GroupRankingTexts.h"

#include "common/RunState.h"
#include "reports/values/IndicatorReadings.h"

QString groupRankingText(const ConclusionRun& run, const RankingRoutine& routine) {
    const int g = run.state.GroupCorpCount;
    if (g < 2) return {};
    const int consolidated = run.state.UseConsolidated ? run.state.consolidatedIndex() : 0;
    // The rankings read period 1 of every unit.
    const IndicatorReadings cells(run.values);
    QStringList parts;
    for (const RankingRule& rule : routine.rankings) {
        QList<RankingUnit> units;
        // Units count from 1 in the values but from 0 in GroupCorps.
        for (int u = 1; u <= g; ++u)
            units.append({run.state.GroupCorps.at(u - 1).CorpName, readValue(cells, rule.indicator, u, 1)});
        const QString text = rankingText(rule, units, consolidated, run.state.UnitIsYuan);
        if (!text.isEmpty()) parts << text;
    }
    if (parts.isEmpty()) return {};
    return routine.heading + parts.join(QStringLiteral("；"));
}
