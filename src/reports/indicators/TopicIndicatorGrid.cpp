/*
 * Lays out and fills the indicator table of a report. The static functions all end in of, which
 * fixes the rows, units and periods. From that plan labelled builds a matrix with its texts, frame
 * adds the standards, and computeValues fills in the numbers. The matrix handed to computeValues
 * must come from the same grid, because cells are addressed by row, unit and period numbers
 * counted from 1.
 */
#include "reports/indicators/TopicIndicatorGrid.h"

#include "common/AppContext.h"
#include "common/RunState.h"
#include "reports/run/ReportContext.h"
#include "reports/indicators/IndicatorEvaluator.h"
#include "reports/indicators/IndustryStandards.h"
#include "reports/indicators/SelfDefIndex.h"
#include "reports/indicators/UnitPeriodStatements.h"

#include <optional>

TopicIndicatorGrid TopicIndicatorGrid::plan(ReportContext& rc, TopicId topic) {
    return plan(rc, topic, IndicatorCatalogue::ofTopic(topic));
}

TopicIndicatorGrid TopicIndicatorGrid::plan(ReportContext& rc, TopicId topic,
                                            QList<const IndicatorDef*> fixed) {
    // Self-defined indices are matched to a topic by its text, not its id.
    return of(rc.app, topic, std::move(fixed), rc.selfDefs.ofTopic(AnalysisTopics::topic(topic).text));
}

TopicIndicatorGrid TopicIndicatorGrid::selfDefined(AppContext& app, QList<SelfDefIndex> selfDefs) {
    return rows(app, {}, std::move(selfDefs));
}

TopicIndicatorGrid TopicIndicatorGrid::rows(AppContext& app, QList<const IndicatorDef*> fixed,
                                            QList<SelfDefIndex> selfDefs) {
    // Any topic's plan has the units, periods and standard column; its rows are the ones given.
    return of(app, AnalysisTopics::opening().id, std::move(fixed), std::move(selfDefs));
}

TopicIndicatorGrid TopicIndicatorGrid::of(AppContext& app, TopicId topic, QList<const IndicatorDef*> fixed,
                                          QList<SelfDefIndex> selfDefs) {
    const RunState& state = app.state;
    TopicIndicatorGrid grid;
    grid.topic = topic;
    grid.fixed = std::move(fixed);
    grid.selfDefs = std::move(selfDefs);
    grid.units = reportUnits(state);
    // Counted from the grid's members, because the parameters have been moved from by now. Fixed
    // rows come first and self-defined ones follow, an order the functions below rely on.
    grid.layout.indicators = int(grid.fixed.size() + grid.selfDefs.size());
    grid.layout.units = grid.units.count();
    grid.layout.group = grid.units.isGroup;
    grid.layout.periods = state.periodCount();
    grid.layout.standard = state.RefTradeIndex;
    return grid;
}

ValueMatrix TopicIndicatorGrid::labelled(const RunState& state) const {
    ValueMatrix matrix = unitPeriodMatrix(layout, state, units);
    const int fixedCount = int(fixed.size());
    for (int i = 1; i <= fixedCount; ++i)
        matrix.setLabel(i, fixed[i - 1]->label(i));
    // With 10 fixed rows, the first self-defined index gets row and number 11.
    for (int s = 1; s <= selfDefs.size(); ++s)
        matrix.setLabel(fixedCount + s, selfDefs[s - 1].label(fixedCount + s));
    return matrix;
}

ValueMatrix TopicIndicatorGrid::frame(AppContext& app) const {
    const RunState& state = app.state;
    ValueMatrix matrix = labelled(state);
    // Without the standard column neither the database nor the industries are touched, so a
    // missing standards row can't stop the report.
    if (!layout.standard) return matrix;
    // Lives for this one call, so units of the same industry share one read of its row, and a
    // later frame reads afresh.
    IndustryStandards standards(app.db);
    const int fixedCount = int(fixed.size());
    for (int i = 1; i <= fixedCount; ++i)
        for (int u = 1; u <= layout.units; ++u)
            matrix.setStandard(i, u,
                               standards.value(*fixed[i - 1], units.units[u - 1].trade, state.PeriodDays,
                                               state.CumulativeDays));
    for (int s = 1; s <= selfDefs.size(); ++s)
        for (int u = 1; u <= layout.units; ++u)
            matrix.setStandard(fixedCount + s, u, StandardValue::text(QStringLiteral("无")));
    return matrix;
}

void TopicIndicatorGrid::computeValues(AppContext& app, ValueMatrix& matrix, const ReportProgress& progress,
                                       int firstStep, StatementStore* statements) const {
    const RunState& state = app.state;
    // Passed only to the self-defined indices, which become undefined without a cash-flow
    // statement; fixed formulas read their items regardless.
    const bool cashFlowAvailable = state.DataCheckState == 0;
    const int fixedCount = int(fixed.size());
    // Includes the steps the caller has already reported: firstStep 1 with 3 units and 4 periods
    // gives 13, and the first report from here is step 2.
    const int total = firstStep + valueSteps();
    int done = firstStep;
    // Declared outside the loops because store may refer to it until the function ends. It stays
    // empty when the caller passes its statements.
    std::optional<StatementStore> own;
    StatementStore& store = statements ? *statements : own.emplace(app.db, state);
    QList<IndicatorValue> computed;
    // Unit by unit: a unit's statements of its periods lie together in the run's rows, and the earlier
    // statement one period reads is the next period's own, so the rows are read while still in the cache.
    for (int u = 1; u <= layout.units; ++u) {
        for (int k = 1; k <= layout.periods; ++k) {
            UnitPeriodStatements source(store, units.units[u - 1].id, k);
            // Formulas look up earlier rows by position, so values left from another unit or
            // period would be taken for this one's.
            computed.clear();
            for (int i = 1; i <= fixedCount; ++i) {
                const IndicatorDef& def = *fixed[i - 1];
                // A later indicator may be computed from an earlier one's unrounded value.
                computed.append(evaluateIndicator(def, source, state.PeriodDays, computed));
                // The matrix gets a formatted copy, while computed keeps the plain value for the
                // rows that build on it.
                matrix.setValue(i, u, k, matrixValueOf(def.kind, computed.last()));
            }
            for (int s = 1; s <= selfDefs.size(); ++s)
                matrix.setValue(
                    fixedCount + s, u, k,
                    matrixValueOf(IndicatorKind::Ratio,
                                  evaluateSelfDefIndex(selfDefs[s - 1], source, cashFlowAvailable)));
            // Comes after the fixed and self-defined rows of this unit and period, so a step
            // counts finished work.
            reportStep(progress, ++done, total);
        }
    }
}
