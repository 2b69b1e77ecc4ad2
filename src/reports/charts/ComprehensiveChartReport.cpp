#include "reports/charts/ComprehensiveChartReport.h"

#include "common/AnalysisDataCheck.h"
#include "common/RunState.h"
#include "reports/charts/ChartSets.h"
#include "reports/charts/SelfDefIndexCharts.h"
#include "reports/charts/TopicChartReport.h"
#include "reports/comprehensive/ComprehensiveLayout.h"
#include "reports/comprehensive/ComprehensiveStructure.h"
#include "reports/frame/ProgressPhase.h"
#include "reports/frame/ReportContext.h"
#include "reports/frame/TopicReportHandler.h"
#include "reports/frame/WordReport.h"
#include "reports/indicators/IndustryStandards.h"
#include "reports/indicators/TopicIndicatorGrid.h"

namespace {

const QString kTopic = QStringLiteral("综合分析");

// The values in the comprehensive layout: labels, standards and unit names, then each topic's values as the
// topic's own grid computes them, moved to the topic's rows; the self-defined indices of all topics last.
// Every cell goes to the matrix and, as it is written, to the scratch sheet.
ValueMatrix computeValues(AppContext& app, StatementStore& statements, const ReportUnits& units,
                          const QList<SelfDefIndex>& selfDefs, const ComprehensiveLayout& layout, Worksheet& sheet,
                          const ReportProgress& progress) {
    const RunState& state = app.state;
    QStringList headers, names;
    for (int k = 1; k <= layout.grid().periods; ++k)
        headers << periodLabel(state, k);
    for (const ReportUnit& u : units.units)
        names << u.name;
    ValueMatrix matrix(layout.grid(), headers, names);
    const CellWriter toMatrix = matrixCellWriter(matrix);
    const CellWriter toSheet = sheetCellWriter(sheet);
    const CellWriter write = [&](int row, int column, const TableCell& cell) {
        toMatrix(row, column, cell);
        toSheet(row, column, cell);
    };
    writeComprehensiveHeader(state, layout, write);
    IndustryStandards standards(app.db);
    if (layout.grid().group)
        ZB_ZH_GenReportStructure_Group(standards, state, units, layout, write);
    else
        ZB_ZH_GenReportStructure_Single(standards, state, units.units.first().trade, layout, write);
    writeSelfDefLabels(selfDefs, layout, write);
    if (layout.grid().group) writeUnitNames(units, layout, write);

    const QList<TopicId> topics = layout.topics();
    const int steps = int(topics.size()) + 1;
    int done = 0;
    const int rowsPerIndicator = layout.grid().group ? layout.grid().units : 1;
    // The grid's indicator j of unit u lies in its row (j - 1) * rows + u + 1.
    const auto gridPlace = [rowsPerIndicator](int row, int& indicator, int& unit) {
        indicator = (row - 2) / rowsPerIndicator + 1;
        unit = (row - 2) % rowsPerIndicator + 1;
    };
    for (TopicId topic : topics) {
        TopicIndicatorGrid grid = TopicIndicatorGrid::plan(app, topic);
        grid.selfDefs.clear();
        grid.layout.indicators = int(grid.fixed.size());
        grid.writeValues(app, [&](int row, int column, const TableCell& value) {
            int indicator = 0, unit = 0;
            gridPlace(row, indicator, unit);
            write(layout.row(topic, indicator, unit), column, value);
        }, {}, 0, &statements);
        reportStep(progress, ++done, steps);
    }
    if (!selfDefs.isEmpty()) {
        const TopicIndicatorGrid grid = TopicIndicatorGrid::selfDefined(app, selfDefs);
        grid.writeValues(app, [&](int row, int column, const TableCell& value) {
            int indicator = 0, unit = 0;
            gridPlace(row, indicator, unit);
            write(layout.selfDefRow(indicator, unit), column, value);
        }, {}, 0, &statements);
    }
    reportStep(progress, ++done, steps);
    return matrix;
}

ReportOutcome run(ReportContext& rc) {
    AppContext& app = rc.app;
    RunState& state = app.state;
    const QString title = chartReportTitle(kTopic);
    const QString documentFailed = QString::fromUtf16(DocumentFailedMessage);

    CheckAnalysisDataExists(app);
    if (state.DataCheckState < 0) return ReportOutcome::Stopped;

    Worksheet& sheet = *rc.sheet;
    ReportUnits units;
    std::optional<ComprehensiveLayout> layout;
    ValueMatrix matrix;
    if (!runPhase(rc, title, documentFailed, [&] { ProbeAnalysisData(app); })) return ReportOutcome::Stopped;
    const bool filled = runPhase(rc, title, kChartSheetFailed, [&] {
        units = reportUnits(state);
        const QList<SelfDefIndex> selfDefs = loadAllSelfDefIndices(app.db);
        const IndicatorLayout grid{0, units.count(), units.isGroup, state.periodCount(), state.RefTradeIndex};
        layout.emplace(state.DataCheckState == 0, int(selfDefs.size()), grid);
        matrix = computeValues(app, rc.statements, units, selfDefs, *layout, sheet, rc.progress);
    });
    if (!filled) return ReportOutcome::Stopped;

    const bool drawn = runPhase(rc, title, documentFailed, [&] {
        BeginWordReport(rc, kTopic, units.titleName());
        const ChartRun chartRun = ChartRun::of(state);
        const ChartValues values{matrix, true, layout->grid().standard};
        for (TopicId topic : layout->topics()) {
            int sheetCounter = 0;
            DrawChartSet(rc.document, sheet, values, chartRun, *findTopicChartSet(topic), layout->number(topic, 1),
                         sheetCounter);
        }
        DrawSelfDefIndexCharts(rc.document, sheet, values, layout->fixedCount());
        EndWordReport(rc);
    });
    if (!drawn) return ReportOutcome::Stopped;
    rc.deliverSheet = false;
    return ReportOutcome::Completed;
}

} // namespace

ReportOutcome ComprehensiveChartReport(ReportContext& rc) {
    return runReadingReport(rc, chartReportTitle(kTopic), [&rc] { return run(rc); });
}
