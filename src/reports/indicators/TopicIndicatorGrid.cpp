#include "reports/indicators/TopicIndicatorGrid.h"

#include "common/AppContext.h"
#include "common/Database.h"
#include "common/RunState.h"
#include "reports/indicators/IndicatorEvaluator.h"
#include "reports/indicators/IndustryStandards.h"
#include "reports/indicators/SelfDefIndex.h"
#include "reports/indicators/UnitPeriodStatements.h"

TopicIndicatorGrid TopicIndicatorGrid::plan(AppContext& app, TopicId topic) {
    const RunState& state = app.state;
    TopicIndicatorGrid grid;
    grid.topic = topic;
    grid.fixed = IndicatorCatalogue::ofTopic(topic);
    const QString text = AnalysisTopics::topic(topic).text;
    if (countSelfDefIndices(app.db, text) > 0) grid.selfDefs = loadSelfDefIndices(app.db, text);
    grid.units = reportUnits(state);
    grid.layout.indicators = int(grid.fixed.size() + grid.selfDefs.size());
    grid.layout.units = grid.units.count();
    grid.layout.group = grid.units.isGroup;
    grid.layout.periods = state.periodCount();
    grid.layout.standard = state.RefTradeIndex;
    return grid;
}

void TopicIndicatorGrid::writeFrame(AppContext& app, const CellWriter& write, const QString& labelHeader,
                                    const QString& unitHeader) const {
    const RunState& state = app.state;
    write(1, IndicatorLayout::labelColumn, labelHeader);
    if (layout.group) write(1, IndicatorLayout::unitColumn, unitHeader);
    for (int k = 1; k <= layout.periods; ++k)
        write(1, layout.periodColumn(k), periodLabel(state, k));
    if (layout.standard) write(1, layout.standardColumn(), QStringLiteral("行业标准"));

    const int rowsPerIndicator = layout.group ? layout.units : 1;
    IndustryStandards standards(app.db);
    for (int i = 1; i <= fixed.size(); ++i) {
        const IndicatorDef& def = *fixed[i - 1];
        const QString label = def.label(i);
        for (int u = 1; u <= rowsPerIndicator; ++u) {
            const int row = layout.row(i, u);
            write(row, IndicatorLayout::labelColumn, label);
            if (layout.standard)
                write(row, layout.standardColumn(),
                      standards.shown(def, units.units[u - 1].trade, state.PeriodDays, state.CumulativeDays));
        }
    }
    const int fixedCount = int(fixed.size());
    for (int s = 1; s <= selfDefs.size(); ++s) {
        const QString label = QString::number(fixedCount + s) + QStringLiteral("、") + selfDefs[s - 1].name;
        for (int u = 1; u <= rowsPerIndicator; ++u) {
            const int row = layout.row(fixedCount + s, u);
            write(row, IndicatorLayout::labelColumn, label);
            if (layout.standard) write(row, layout.standardColumn(), QStringLiteral("无"));
        }
    }
    if (layout.group)
        for (int j = 1; j <= layout.indicators; ++j)
            for (int u = 1; u <= layout.units; ++u)
                write(layout.row(j, u), IndicatorLayout::unitColumn, units.units[u - 1].name);
}

void TopicIndicatorGrid::writeValues(AppContext& app, const CellWriter& write, const ReportProgress& progress,
                                     int firstStep) const {
    const RunState& state = app.state;
    const bool cashFlowAvailable = state.DataCheckState == 0;
    const int fixedCount = int(fixed.size());
    const int total = firstStep + valueSteps();
    int done = firstStep;
    StatementRowCache cache;
    for (int k = 1; k <= layout.periods; ++k) {
        cache.forgetBefore(k);
        const int column = layout.periodColumn(k);
        for (int u = 1; u <= layout.units; ++u) {
            UnitPeriodStatements source(app.db, state, units.units[u - 1].id, k, &cache);
            QList<IndicatorValue> values;
            for (int i = 1; i <= fixedCount; ++i) {
                const IndicatorDef& def = *fixed[i - 1];
                values.append(evaluateIndicator(def, source, state.PeriodDays, values));
                write(layout.row(i, u), column, formatIndicatorValue(def.kind, values.last()));
            }
            for (int s = 1; s <= selfDefs.size(); ++s) {
                const IndicatorValue v = evaluateSelfDefIndex(selfDefs[s - 1], source, cashFlowAvailable);
                write(layout.row(fixedCount + s, u), column, formatIndicatorValue(IndicatorKind::Ratio, v));
            }
            reportStep(progress, ++done, total);
        }
    }
}
