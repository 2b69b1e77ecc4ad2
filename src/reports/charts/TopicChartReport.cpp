#include "reports/charts/TopicChartReport.h"

#include "common/RunState.h"
#include "reports/charts/ChartSets.h"
#include "reports/charts/PeriodColumns.h"
#include "reports/charts/SelfDefIndexCharts.h"
#include "reports/frame/ProgressPhase.h"
#include "reports/frame/ReportContext.h"
#include "reports/frame/TopicReportHandler.h"
#include "reports/frame/WordReport.h"
#include "reports/indicators/TopicIndicatorGrid.h"

ReportOutcome TopicChartBody(ReportContext& rc, const AnalysisTopic& topic) {
    AppContext& app = rc.app;
    const QString title = topic.messageTitle(ReportFamily::Chart);

    // The sheet: the same grid the indicator report writes into its table, without the corner headers. The
    // standard column comes with the comparison option, so a unit without standards never fails a report
    // that does not show them.
    Worksheet& sheet = *rc.sheet;
    const CellWriter toSheet = sheetCellWriter(sheet);
    TopicIndicatorGrid grid;
    const bool filled = runPhase(rc, title, kChartSheetFailed, [&] {
        grid = TopicIndicatorGrid::plan(app, topic.id);
        grid.writeFrame(app, toSheet, QString(), QString());
        grid.writeValues(app, toSheet, rc.progress, 0, &rc.statements);
    });
    if (!filled) return ReportOutcome::Stopped;

    const bool drawn = runPhase(rc, title, QString::fromUtf16(DocumentFailedMessage), [&] {
        BeginWordReport(rc, topic.text, grid.units.titleName());
        const ChartRun chartRun = ChartRun::of(app.state);
        ReversePeriodColumns(sheet, chartRun.periodCount, chartRun.groupCorpCount);
        const TopicChartSet* set = findTopicChartSet(topic.id);
        int sheetCounter = 0;
        if (grid.layout.group)
            DrawChartSetGroup(rc.document, sheet, chartRun, *set, 2, sheetCounter);
        else
            DrawChartSetSingle(rc.document, sheet, chartRun, *set, 2, sheetCounter);
        DrawSelfDefIndexCharts(rc.document, sheet, chartRun, topic.text);
        EndWordReport(rc);
    });
    if (!drawn) return ReportOutcome::Stopped;
    rc.deliverSheet = false; // the scratch workbook of a chart report is never shown
    return ReportOutcome::Completed;
}

QString chartReportTitle(const QString& topicText) {
    return AnalysisTopics::family(ReportFamily::Chart).titlePrefix + topicText;
}

ReportOutcome TopicChartReport(ReportContext& rc, TopicId topicId) {
    return runTopicReport(rc, ReportFamily::Chart, AnalysisTopics::topic(topicId), TopicChartBody);
}
