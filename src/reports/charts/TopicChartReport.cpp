#include "reports/charts/TopicChartReport.h"

#include "common/RunState.h"
#include "reports/charts/ChartSets.h"
#include "reports/charts/SelfDefIndexCharts.h"
#include "reports/values/AuxIndicatorSheet.h"
#include "reports/run/ProgressPhase.h"
#include "reports/run/ReportContext.h"
#include "reports/run/TopicReportHandler.h"
#include "reports/word/WordReport.h"
#include "reports/indicators/TopicIndicatorGrid.h"

ReportOutcome TopicChartBody(ReportContext& rc, const AnalysisTopic& topic) {
    AppContext& app = rc.app;
    const QString title = topic.messageTitle(ReportFamily::Chart);

    // The values: the same grid the indicator report shows in its table. The standard column comes with the
    // comparison option, so a unit without standards never fails a report that does not show them. The
    // scratch sheet keeps them, without the corner headers, and the charts are drawn from them.
    TopicIndicatorGrid grid;
    ValueMatrix matrix;
    const bool filled = runPhase(rc, title, kChartSheetFailed, [&] {
        grid = TopicIndicatorGrid::plan(rc, topic.id);
        matrix = grid.frame(app);
        grid.computeValues(app, matrix, rc.progress, 0, &rc.statements);
        AuxIndicatorSheet(*rc.sheet, grid.layout).write(matrix);
    });
    if (!filled) return ReportOutcome::Stopped;

    const bool drawn = runPhase(rc, title, QString::fromUtf16(DocumentFailedMessage), [&] {
        BeginWordReport(rc, topic.text, grid.units.titleName());
        const ChartValues values{matrix, true, grid.layout.standard};
        int sheetCounter = 0;
        DrawChartSet(rc.document, *rc.sheet, values, ChartRun::of(app.state), *findTopicChartSet(topic.id), 1,
                     sheetCounter);
        DrawSelfDefIndexCharts(rc.document, *rc.sheet, values, int(grid.fixed.size()));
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
