/*
 * Produces the chart report over all topics as one document. A run checks the data, lays out one
 * matrix for all topics, opens the document, then computes and draws topic by topic, and ends with
 * the self-defined indices. The matrix is the shared state: ComprehensiveValues fills it step by
 * step, while the drawing code reads it through a reference, so a topic's values must be computed
 * before its charts are drawn. Each step runs as a phase with its own failure message, and the
 * first one that fails stops the run.
 */
#include "reports/charts/ComprehensiveChartReport.h"

#include "common/AnalysisDataCheck.h"
#include "common/RunState.h"
#include "reports/charts/ChartSets.h"
#include "reports/charts/SelfDefIndexCharts.h"
#include "reports/charts/TopicChartReport.h"
#include "reports/comprehensive/ComprehensiveLayout.h"
#include "reports/comprehensive/ComprehensiveStructure.h"
#include "reports/run/ProgressPhase.h"
#include "reports/run/ReportContext.h"
#include "reports/run/TopicReportHandler.h"
#include "reports/word/WordReport.h"
#include "reports/indicators/IndustryStandards.h"
#include "reports/indicators/TopicIndicatorGrid.h"

#include <functional>

namespace {

const QString kTopic = QStringLiteral("综合分析");

// The values in the comprehensive layout: labels, standards and unit names first, then each topic's values as
// the topic's own grid computes them, moved to the topic's rows; the self-defined indices of all topics last.
// Every cell goes to the matrix and, as it is written, to the scratch sheet.
class ComprehensiveValues {
  public:
    // The members are initialised in the order of their declaration: the matrix must exist before
    // the writer that fills it, and both writers before the one that calls them. The indices and
    // the layout are kept as references, so the caller must keep them alive as long as this
    // object.
    ComprehensiveValues(AppContext& app, const ReportUnits& units, const QList<SelfDefIndex>& selfDefs,
                        const ComprehensiveLayout& layout, Worksheet& sheet)
        : app_(app), selfDefs_(selfDefs), layout_(layout), matrix_(frame(app.state, units, layout)),
          toMatrix_(matrixCellWriter(matrix_)), toSheet_(sheetCellWriter(sheet)),
          write_([this](int row, int column, const TableCell& cell) {
              toMatrix_(row, column, cell);
              toSheet_(row, column, cell);
          }) {
        const RunState& state = app.state;
        writeComprehensiveHeader(state, layout, write_);
        IndustryStandards standards(app.db);
        // A group passes all its units to the structure writer, a single unit only its trade; the
        // first unit is read without a check, so the list must not be empty.
        if (layout.grid().group)
            ZB_ZH_GenReportStructure_Group(standards, state, units, layout, write_);
        else
            ZB_ZH_GenReportStructure_Single(standards, state, units.units.first().trade, layout, write_);
        writeSelfDefLabels(selfDefs, layout, write_);
        if (layout.grid().group) writeUnitNames(units, layout, write_);
    }
    // The combined writer captures this object's address, so a copy would go on writing into the
    // original's matrix.
    ComprehensiveValues(const ComprehensiveValues&) = delete;
    ComprehensiveValues& operator=(const ComprehensiveValues&) = delete;

    const ValueMatrix& matrix() const { return matrix_; }

    void computeTopic(TopicId topic, StatementStore& statements) {
        const TopicIndicatorGrid grid =
            TopicIndicatorGrid::of(app_, topic, IndicatorCatalogue::ofTopic(topic), {});
        // The topic's grid numbers its indicators from 1, and the layout translates each number
        // into the topic's own rows of the shared matrix.
        writeGrid(grid, statements, [&](int indicator, int unit) { return layout_.row(topic, indicator, unit); });
    }

    void computeSelfDefs(StatementStore& statements) {
        if (selfDefs_.isEmpty()) return;
        writeGrid(TopicIndicatorGrid::selfDefined(app_, selfDefs_), statements,
                  [&](int indicator, int unit) { return layout_.selfDefRow(indicator, unit); });
    }

  private:
    static ValueMatrix frame(const RunState& state, const ReportUnits& units, const ComprehensiveLayout& layout) {
        return unitPeriodMatrix(layout.grid(), state, units);
    }

    // A grid's values, computed into the grid's own matrix, then each moved to the layout's row of its
    // indicator and unit, unit by unit as the grid computes them.
    void writeGrid(const TopicIndicatorGrid& grid, StatementStore& statements,
                   const std::function<int(int indicator, int unit)>& layoutRow) {
        // A temporary matrix without headers or unit names: only the values are taken from it, as
        // the frame's texts were written by the constructor.
        ValueMatrix values(grid.layout, {}, {});
        // Takes the statements from the store passed in, which the run shares between all topics
        // and the self-defined indices.
        grid.computeValues(app_, values, {}, 0, &statements);
        for (int u = 1; u <= grid.layout.units; ++u)
            for (int k = 1; k <= grid.layout.periods; ++k)
                for (int i = 1; i <= grid.layout.indicators; ++i)
                    write_(layoutRow(i, u), grid.layout.periodColumn(k), values.value(i, u, k));
    }

    AppContext& app_;
    const QList<SelfDefIndex>& selfDefs_;
    const ComprehensiveLayout& layout_;
    ValueMatrix matrix_;
    CellWriter toMatrix_;
    CellWriter toSheet_;
    CellWriter write_;
};

ReportOutcome run(ReportContext& rc) {
    AppContext& app = rc.app;
    RunState& state = app.state;
    const QString title = chartReportTitle(kTopic);
    const QString documentFailed = QString::fromUtf16(DocumentFailedMessage);

    CheckAnalysisDataExists(app);
    // The check leaves its result in the run state, and a negative one ends the run before a
    // document is opened.
    if (state.DataCheckState < 0) return ReportOutcome::Stopped;

    Worksheet& sheet = *rc.sheet;
    // Declared outside the phases because later phases need them, and in this order because the
    // values refer to the layout and the indices: the values are destroyed first.
    ReportUnits units;
    QList<SelfDefIndex> selfDefs;
    std::optional<ComprehensiveLayout> layout;
    std::optional<ComprehensiveValues> values;
    if (!runPhase(rc, title, documentFailed, [&] { ProbeAnalysisData(app); })) return ReportOutcome::Stopped;
    const bool framed = runPhase(rc, title, kChartSheetFailed, [&] {
        units = reportUnits(state);
        selfDefs = rc.selfDefs.all();
        const IndicatorLayout grid{0, units.count(), units.isGroup, state.periodCount(), state.RefTradeIndex};
        layout.emplace(state.DataCheckState == 0, int(selfDefs.size()), grid);
        // Built in place, since this type cannot be copied, and only after the layout it refers
        // to.
        values.emplace(app, units, selfDefs, *layout, sheet);
    });
    // The document's title needs the units, so it is opened only when the frame phase succeeded.
    if (!framed || !runPhase(rc, title, documentFailed, [&] { BeginWordReport(rc, kTopic, units.titleName()); }))
        return ReportOutcome::Stopped;

    // Each topic's charts go to the chart workers as soon as its values are in: they are drawn while the
    // next topics are computed, instead of all after the last.
    const ChartRun chartRun = ChartRun::of(state);
    // Holds a reference to the matrix, not a snapshot, so this one object shows each topic's
    // values as soon as they are computed.
    const ChartValues chartValues{values->matrix(), true, layout->grid().standard};
    const QList<TopicId> topics = layout->topics();
    // One step per topic and one for the self-defined indices: 11 topics give 12 steps, and the
    // last is reported after those indices are computed.
    const int steps = int(topics.size()) + 1;
    int done = 0;
    for (TopicId topic : topics) {
        if (!runPhase(rc, title, kChartSheetFailed, [&] { values->computeTopic(topic, rc.statements); }))
            return ReportOutcome::Stopped;
        const bool drawn = runPhase(rc, title, documentFailed, [&] {
            // Starts at 0 for each topic and stays there, so the sheets are named after the
            // topic's rows in the layout and no number carries over.
            int sheetCounter = 0;
            // The result is used without a null check, so every topic the layout lists must have a
            // chart set.
            DrawChartSet(rc.document, sheet, chartValues, chartRun, *findTopicChartSet(topic),
                         layout->number(topic, 1), sheetCounter);
        });
        if (!drawn) return ReportOutcome::Stopped;
        reportStep(rc.progress, ++done, steps);
    }
    // Computed even when no index is defined, in which case the call returns at once and the
    // progress still reaches its last step.
    if (!runPhase(rc, title, kChartSheetFailed, [&] { values->computeSelfDefs(rc.statements); }))
        return ReportOutcome::Stopped;
    reportStep(rc.progress, ++done, steps);
    const bool ended = runPhase(rc, title, documentFailed, [&] {
        DrawSelfDefIndexCharts(rc.document, sheet, chartValues, layout->fixedCount());
        // Ends the document, so it has to follow the last charts; both share a phase, and a
        // failure in either stops the run.
        EndWordReport(rc);
    });
    if (!ended) return ReportOutcome::Stopped;
    // The sheet served for computing and for keeping the charts. The flag is cleared only here,
    // once every phase has succeeded.
    rc.deliverSheet = false;
    return ReportOutcome::Completed;
}

} // namespace

ReportOutcome ComprehensiveChartReport(ReportContext& rc) {
    return runReadingReport(rc, chartReportTitle(kTopic), [&rc] { return run(rc); });
}
