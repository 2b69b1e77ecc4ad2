#include "reports/comprehensive/ComprehensiveSections.h"

#include "common/AppContext.h"
#include "model/StatementStore.h"
#include "reports/comprehensive/ComprehensivePlan.h"
#include "reports/indicators/TopicIndicatorGrid.h"

#include <optional>

namespace {

// A section's grid (a topic's fixed indicators only, or the plan's self-defined indices alone) for the plan's
// units and periods.
TopicIndicatorGrid sectionGrid(const ComprehensivePlan& plan, TopicIndicatorGrid grid) {
    grid.units = plan.units;
    grid.layout = plan.layout.grid();
    grid.layout.indicators = int(grid.fixed.size() + grid.selfDefs.size());
    grid.layout.standard = false; // the structure routines write the standards
    return grid;
}

ValueMatrix compute(AppContext& app, const TopicIndicatorGrid& grid, const ReportProgress& progress,
                    StatementStore* statements) {
    ValueMatrix matrix(grid.layout, {}, {});
    grid.computeValues(app, matrix, progress, 0, statements);
    return matrix;
}

// Writes a section's matrix at the comprehensive rows: its indicator j is the layout's indicator first + j,
// so every row moves down by the rows of the indicators before it; the columns are the same.
void writeShifted(const ComprehensivePlan& plan, int indicatorsBefore, const ValueMatrix& values,
                  const CellWriter& write) {
    const IndicatorLayout& grid = plan.layout.grid();
    const IndicatorLayout& layout = values.layout();
    const int shift = indicatorsBefore * (grid.group ? grid.units : 1);
    for (int k = 1; k <= layout.periods; ++k)
        for (int u = 1; u <= layout.units; ++u)
            for (int j = 1; j <= layout.indicators; ++j)
                write(layout.row(j, u) + shift, layout.periodColumn(k), values.value(j, u, k));
}

// Computes every section of the plan, topic by topic in report order and then the self-defined indices, and
// hands each to its sink. The statements are the run's when given, else read once for all the sections here.
void computeSections(AppContext& app, const ComprehensivePlan& plan, const ReportProgress& progress,
                     int firstStep, StatementStore* run,
                     const std::function<void(TopicId topic, ValueMatrix values)>& topicSink,
                     const std::function<void(const ValueMatrix& values)>& selfDefSink) {
    const int total = firstStep + comprehensiveValueSteps(plan);
    const int perSection = plan.layout.grid().periods * plan.units.count();
    int before = firstStep;
    // Each section counts its own steps from 0; the report's progress runs on over all of them.
    const auto sectionProgress = [&]() -> ReportProgress {
        if (!progress) return {};
        return [&progress, &before, total](int done, int) { return progress(before + done, total); };
    };
    // Every section reads the same statements: each is read once for all of them.
    std::optional<StatementStore> own;
    StatementStore& statements = run ? *run : own.emplace(app.db, app.state);
    for (TopicId topic : plan.layout.topics()) {
        topicSink(topic, computeComprehensiveSection(app, plan, topic, sectionProgress(), &statements));
        before += perSection;
    }
    if (!plan.selfDefs.isEmpty())
        selfDefSink(computeComprehensiveSelfDefSection(app, plan, sectionProgress(), &statements));
}

} // namespace

ValueMatrix computeComprehensiveSection(AppContext& app, const ComprehensivePlan& plan, TopicId topic,
                                        const ReportProgress& progress, StatementStore* statements) {
    // The self-defined indices of every topic are a section of their own.
    const TopicIndicatorGrid grid =
        TopicIndicatorGrid::of(app, topic, IndicatorCatalogue::ofTopic(topic), {});
    return compute(app, sectionGrid(plan, grid), progress, statements);
}

ValueMatrix computeComprehensiveSelfDefSection(AppContext& app, const ComprehensivePlan& plan,
                                               const ReportProgress& progress, StatementStore* statements) {
    return compute(app, sectionGrid(plan, TopicIndicatorGrid::selfDefined(app, plan.selfDefs)), progress,
                   statements);
}

void fmnuZb(const ComprehensivePlan& plan, TopicId topic, ValueMatrix values, const CellWriter& write) {
    // The table shows some ratios without digit grouping: the section's values hold the topic's rows in
    // catalogue order.
    for (const IndicatorDef* def : IndicatorCatalogue::ofTopic(topic))
        if (def->ungroupedInComprehensive)
            values.setFormat(def->numberInTopic, ValueFormat::UngroupedPercent);
    fmnuWz(plan, topic, values, write);
}

void fmnuWz(const ComprehensivePlan& plan, TopicId topic, const ValueMatrix& values,
            const CellWriter& write) {
    writeShifted(plan, plan.layout.indicatorsBefore(topic), values, write);
}

void writeComprehensiveSelfDefValues(const ComprehensivePlan& plan, const ValueMatrix& values,
                                     const CellWriter& write) {
    writeShifted(plan, plan.layout.fixedCount(), values, write);
}

int comprehensiveValueSteps(const ComprehensivePlan& plan) {
    const int sections = int(plan.layout.topics().size()) + (plan.selfDefs.isEmpty() ? 0 : 1);
    return sections * plan.layout.grid().periods * plan.units.count();
}

void writeComprehensiveValues(AppContext& app, const ComprehensivePlan& plan, ComprehensiveTarget target,
                              const CellWriter& write, const ReportProgress& progress,
                              int firstStep, StatementStore* statements) {
    computeSections(
        app, plan, progress, firstStep, statements,
        [&](TopicId topic, ValueMatrix values) {
            if (target == ComprehensiveTarget::Table)
                fmnuZb(plan, topic, std::move(values), write);
            else
                fmnuWz(plan, topic, values, write);
        },
        [&](const ValueMatrix& values) { writeComprehensiveSelfDefValues(plan, values, write); });
}
