/*
 * Derives the units, the period captions and the empty value matrix of a run from the run-time
 * state.
 */
#include "reports/run/ReportUnits.h"

#include "common/RunState.h"

#include <algorithm>

ReportUnits reportUnits(const RunState& state) {
    ReportUnits r;
    // The smaller number wins, so a count of 5 with 3 listed units reads only 3.
    const int count = std::min(state.GroupCorpCount, int(state.GroupCorps.size()));
    if (count <= 0) {
        r.units.append({state.CorpId, state.CorpName, state.CorpTrade});
        return r;
    }
    r.isGroup = count >= 2;
    r.units.reserve(count);
    for (int i = 0; i < count; ++i) {
        const GroupCorp& c = state.GroupCorps.at(i);
        r.units.append({c.CorpId, c.CorpName, c.CorpTrade});
    }
    return r;
}

QString periodLabel(const RunState& state, int period, PeriodHeader form) {
    // Period 1 is at index 0; the period must lie between 1 and the table's size.
    const AnalysisPeriod& p = state.PeriodTable.at(period - 1);
    const QString month = p.ZcfzYear + QStringLiteral("年") + p.ZcfzMonth + QStringLiteral("月");
    return form == PeriodHeader::Day ? month + p.ZcfzDate + QStringLiteral("日") : month;
}

ValueMatrix unitPeriodMatrix(const IndicatorLayout& layout, const RunState& state, const ReportUnits& units,
                             PeriodHeader form) {
    QStringList headers, names;
    // The headers run newest first, and the period table needs at least layout.periods entries.
    for (int k = 1; k <= layout.periods; ++k)
        headers << periodLabel(state, k, form);
    for (const ReportUnit& u : units.units)
        names << u.name;
    return ValueMatrix(layout, headers, names);
}
