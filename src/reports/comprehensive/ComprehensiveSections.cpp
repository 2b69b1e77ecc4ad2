#include "reports/comprehensive/ComprehensiveSections.h"

#include "common/NumberFormat.h"
#include "reports/comprehensive/ComprehensivePlan.h"
#include "reports/indicators/TopicIndicatorGrid.h"
#include "reports/indicators/UnitPeriodStatements.h"

namespace {

// The topic's indicator grid for the plan's units and periods with its fixed indicators only, or with no
// fixed indicator and the given self-defined indices.
TopicIndicatorGrid sectionGrid(AppContext& app, const ComprehensivePlan& plan, TopicId topic,
                               bool selfDefined) {
    TopicIndicatorGrid grid = TopicIndicatorGrid::plan(app, topic);
    if (selfDefined) {
        grid.fixed.clear();
        grid.selfDefs = plan.selfDefs;
    } else {
        grid.selfDefs.clear();
    }
    grid.units = plan.units;
    grid.layout = plan.layout.grid();
    grid.layout.indicators = int(grid.fixed.size() + grid.selfDefs.size());
    grid.layout.standard = false; // the structure routines write the standards
    return grid;
}

ValueMatrix compute(AppContext& app, const TopicIndicatorGrid& grid, const ReportProgress& progress,
                    StatementRowCache* statements) {
    ValueMatrix matrix(grid.layout, {}, {});
    grid.computeValues(app, matrix, progress, 0, {}, statements);
    return matrix;
}

// Writes a section's matrix at the comprehensive rows: its indicator j is the layout's indicator first + j,
// so every row moves down by the rows of the indicators before it; the columns are the same.
void writeShifted(const ComprehensivePlan& plan, int indicatorsBefore, const ValueMatrix& values,
                  const ComprehensiveCellWriter& write) {
    const IndicatorLayout& grid = plan.layout.grid();
    const int shift = indicatorsBefore * (grid.group ? grid.units : 1);
    writeMatrixValues(values, [&write, shift](int row, int column, const QString& text) {
        write(row + shift, column, text);
    });
}

} // namespace

ValueMatrix computeComprehensiveSection(AppContext& app, const ComprehensivePlan& plan, TopicId topic,
                                        const ReportProgress& progress, StatementRowCache* statements) {
    return compute(app, sectionGrid(app, plan, topic, false), progress, statements);
}

ValueMatrix computeComprehensiveSelfDefSection(AppContext& app, const ComprehensivePlan& plan,
                                               const ReportProgress& progress,
                                               StatementRowCache* statements) {
    return compute(app, sectionGrid(app, plan, TopicId::Profit, true), progress, statements);
}

void fmnuZb(const ComprehensivePlan& plan, TopicId topic, const ValueMatrix& values,
            const ComprehensiveCellWriter& write) {
    fmnuWz(plan, topic, values, write);
    if (topic != TopicId::Solvency) return;
    // The debt ratio, indicator 1 of the topic, without digit grouping.
    const IndicatorLayout& grid = plan.layout.grid();
    for (int k = 1; k <= grid.periods; ++k)
        for (int u = 1; u <= grid.units; ++u)
            if (const MatrixValue& v = values.value(1, u, k); v.hasValue())
                write(plan.layout.row(topic, 1, u), grid.periodColumn(k), formatPercent(*v.number));
}

void fmnuWz(const ComprehensivePlan& plan, TopicId topic, const ValueMatrix& values,
            const ComprehensiveCellWriter& write) {
    writeShifted(plan, plan.layout.indicatorsBefore(topic), values, write);
}

void writeComprehensiveSelfDefValues(const ComprehensivePlan& plan, const ValueMatrix& values,
                                     const ComprehensiveCellWriter& write) {
    writeShifted(plan, plan.layout.fixedCount(), values, write);
}

int comprehensiveValueSteps(const ComprehensivePlan& plan) {
    const int sections = int(plan.layout.topics().size()) + (plan.selfDefs.isEmpty() ? 0 : 1);
    return sections * plan.layout.grid().periods * plan.units.count();
}

void writeComprehensiveValues(AppContext& app, const ComprehensivePlan& plan, ComprehensiveTarget target,
                              const ComprehensiveCellWriter& write, const ReportProgress& progress,
                              int firstStep) {
    const int total = firstStep + comprehensiveValueSteps(plan);
    const int perSection = plan.layout.grid().periods * plan.units.count();
    int before = firstStep;
    // Each section counts its own steps from 0; the report's progress runs on over all of them.
    const auto sectionProgress = [&]() -> ReportProgress {
        if (!progress) return {};
        return [&progress, &before, total](int done, int) { return progress(before + done, total); };
    };
    // Every section reads the same statements: each is loaded once for all of them.
    StatementRowCache statements;
    for (TopicId topic : plan.layout.topics()) {
        const ValueMatrix values =
            computeComprehensiveSection(app, plan, topic, sectionProgress(), &statements);
        if (target == ComprehensiveTarget::Table)
            fmnuZb(plan, topic, values, write);
        else
            fmnuWz(plan, topic, values, write);
        before += perSection;
    }
    if (!plan.selfDefs.isEmpty())
        writeComprehensiveSelfDefValues(
            plan, computeComprehensiveSelfDefSection(app, plan, sectionProgress(), &statements), write);
}
