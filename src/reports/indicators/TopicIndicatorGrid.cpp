#include "reports/indicators/TopicIndicatorGrid.h"

#include "common/AppContext.h"
#include "common/Database.h"
#include "common/RunState.h"
#include "reports/indicators/IndicatorEvaluator.h"
#include "reports/indicators/IndustryStandards.h"
#include "reports/indicators/SelfDefIndex.h"
#include "reports/indicators/UnitPeriodStatements.h"

#include <optional>
#include <vector>

TopicIndicatorGrid TopicIndicatorGrid::plan(AppContext& app, TopicId topic) {
    return plan(app, topic, IndicatorCatalogue::ofTopic(topic));
}

TopicIndicatorGrid TopicIndicatorGrid::selfDefined(AppContext& app, QList<SelfDefIndex> selfDefs) {
    // Any topic's plan has the units, periods and standard column; its rows are replaced.
    TopicIndicatorGrid grid = plan(app, AnalysisTopics::opening().id, {});
    grid.selfDefs = std::move(selfDefs);
    grid.layout.indicators = int(grid.selfDefs.size());
    return grid;
}

TopicIndicatorGrid TopicIndicatorGrid::plan(AppContext& app, TopicId topic,
                                            QList<const IndicatorDef*> fixed) {
    const RunState& state = app.state;
    TopicIndicatorGrid grid;
    grid.topic = topic;
    grid.fixed = std::move(fixed);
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

ValueMatrix TopicIndicatorGrid::frame(AppContext& app) const {
    const RunState& state = app.state;
    QStringList headers, names;
    for (int k = 1; k <= layout.periods; ++k)
        headers << periodLabel(state, k);
    for (const ReportUnit& u : units.units)
        names << u.name;
    ValueMatrix matrix(layout, headers, names);

    IndustryStandards standards(app.db);
    const int fixedCount = int(fixed.size());
    for (int i = 1; i <= fixedCount; ++i) {
        const IndicatorDef& def = *fixed[i - 1];
        matrix.setLabel(i, def.label(i));
        if (layout.standard)
            for (int u = 1; u <= layout.units; ++u)
                matrix.setStandard(
                    i, u,
                    standards.value(def, units.units[u - 1].trade, state.PeriodDays, state.CumulativeDays));
    }
    for (int s = 1; s <= selfDefs.size(); ++s) {
        matrix.setLabel(fixedCount + s,
                        QString::number(fixedCount + s) + QStringLiteral("、") + selfDefs[s - 1].name);
        if (layout.standard)
            for (int u = 1; u <= layout.units; ++u)
                matrix.setStandard(fixedCount + s, u, StandardValue::text(QStringLiteral("无")));
    }
    return matrix;
}

void TopicIndicatorGrid::computeEach(AppContext& app, const ReportProgress& progress, int firstStep,
                                     StatementStore* statements, const UnitPeriodValues& take) const {
    const RunState& state = app.state;
    const bool cashFlowAvailable = state.DataCheckState == 0;
    const int fixedCount = int(fixed.size());
    const int total = firstStep + valueSteps();
    int done = firstStep;
    std::optional<StatementStore> own;
    StatementStore& store = statements ? *statements : own.emplace(app.db, state);
    QList<IndicatorValue> computed;
    std::vector<MatrixValue> values;
    // Unit by unit: a unit's statements of its periods lie together in the run's rows, and the earlier
    // statement one period reads is the next period's own, so the rows are read while still in the cache.
    for (int u = 1; u <= layout.units; ++u) {
        for (int k = 1; k <= layout.periods; ++k) {
            UnitPeriodStatements source(store, units.units[u - 1].id, k);
            computed.clear();
            values.clear();
            for (int i = 1; i <= fixedCount; ++i) {
                const IndicatorDef& def = *fixed[i - 1];
                // A later indicator may be computed from an earlier one's unrounded value.
                computed.append(evaluateIndicator(def, source, state.PeriodDays, computed));
                values.push_back(matrixValueOf(def.kind, computed.last()));
            }
            for (int s = 1; s <= selfDefs.size(); ++s)
                values.push_back(matrixValueOf(
                    IndicatorKind::Ratio, evaluateSelfDefIndex(selfDefs[s - 1], source, cashFlowAvailable)));
            take(u, k, values);
            reportStep(progress, ++done, total);
        }
    }
}

void TopicIndicatorGrid::computeValues(AppContext& app, ValueMatrix& matrix, const ReportProgress& progress,
                                       int firstStep, StatementStore* statements) const {
    computeEach(app, progress, firstStep, statements,
                [&matrix](int unit, int period, const std::vector<MatrixValue>& values) {
                    for (std::size_t i = 0; i < values.size(); ++i)
                        matrix.setValue(int(i) + 1, unit, period, values[i]);
                });
}

void TopicIndicatorGrid::writeFrame(AppContext& app, const CellWriter& write, const QString& labelHeader,
                                    const QString& unitHeader) const {
    writeMatrixFrame(frame(app), write, labelHeader, unitHeader);
}

void TopicIndicatorGrid::writeValues(AppContext& app, const CellWriter& write, const ReportProgress& progress,
                                     int firstStep, StatementStore* statements) const {
    // Each unit-period goes to the sink as soon as it is computed; no matrix of the whole grid is kept.
    computeEach(app, progress, firstStep, statements,
                [&](int unit, int period, const std::vector<MatrixValue>& values) {
                    for (std::size_t i = 0; i < values.size(); ++i)
                        write(layout.row(int(i) + 1, unit), layout.periodColumn(period), values[i]);
                });
}
