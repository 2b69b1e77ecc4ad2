#include "reports/charts/TopicChartReport.h"

#include "common/AnalysisDataCheck.h"
#include "common/Database.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "reports/charts/ChartSets.h"
#include "reports/charts/PeriodColumns.h"
#include "reports/charts/SelfDefIndexCharts.h"
#include "reports/frame/ReportContext.h"
#include "reports/frame/WordReport.h"
#include "reports/indicators/TopicIndicatorGrid.h"
#include "reports/indicators/TopicIndicatorReport.h"

#include <exception>

namespace {

const QString documentFailed = QStringLiteral("生成word格式分析报告失败！");

ReportOutcome run(ReportContext& rc, const AnalysisTopic& topic) {
    AppContext& app = rc.app;
    RunState& state = app.state;
    const QString title = chartReportTitle(topic.text);

    CheckAnalysisDataExists(app);
    if (state.DataCheckState < 0) return ReportOutcome::Stopped;
    if (topic.id == TopicId::CashFlow && state.DataCheckState == 1) {
        app.messages.error(QString::fromUtf16(NoCashFlowMessage), topic.text);
        return ReportOutcome::Stopped;
    }

    // The sheet: the same grid the indicator report writes into its table, without the corner headers. The
    // standard column comes with the comparison option, so a unit without standards never fails a report
    // that does not show them.
    Worksheet& sheet = *rc.sheet;
    const auto toSheet = [&sheet](int r, int c, const QString& text) { sheet.setCell(r, c, text); };
    TopicIndicatorGrid grid;
    try {
        ProbeAnalysisData(app);
        grid = TopicIndicatorGrid::plan(app, topic.id);
        grid.writeFrame(app, toSheet, QString(), QString());
        grid.writeValues(app, toSheet, rc.progress, 0);
    } catch (const ReportCancelled&) {
        throw;
    } catch (const std::exception&) {
        app.messages.error(kChartSheetFailed, title);
        return ReportOutcome::Stopped;
    }

    try {
        BeginWordReport(rc, topic.text, grid.units.titleName());
        const ChartRun chartRun = ChartRun::of(state);
        ReversePeriodColumns(sheet, chartRun.periodCount, chartRun.groupCorpCount);
        const TopicChartSet* set = findTopicChartSet(topic.text);
        int sheetCounter = 0;
        if (grid.layout.group)
            DrawChartSetGroup(rc.document, sheet, chartRun, *set, 2, sheetCounter);
        else
            DrawChartSetSingle(rc.document, sheet, chartRun, *set, 2, sheetCounter);
        DrawSelfDefIndexCharts(rc.document, sheet, chartRun, topic.text);
        EndWordReport(rc);
    } catch (const ReportCancelled&) {
        throw;
    } catch (const std::exception&) {
        app.messages.error(documentFailed, title);
        return ReportOutcome::Stopped;
    }
    rc.deliverSheet = false; // the scratch workbook of a chart report is never shown
    return ReportOutcome::Completed;
}

} // namespace

QString chartReportTitle(const QString& topicText) {
    return QStringLiteral("图形") + topicText;
}

ReportOutcome TopicChartReport(ReportContext& rc, TopicId topicId) {
    const AnalysisTopic& topic = AnalysisTopics::topic(topicId);
    ReportOutcome outcome = ReportOutcome::Stopped;
    try {
        // One read transaction for the many statement reads of a group; the report writes nothing.
        rc.app.db.transaction([&] { outcome = run(rc, topic); });
    } catch (const ReportCancelled&) {
        return ReportOutcome::Cancelled;
    } catch (const std::exception&) {
        rc.app.messages.error(QStringLiteral("生成word格式分析报告失败！"), chartReportTitle(topic.text));
        return ReportOutcome::Stopped;
    }
    return outcome;
}
