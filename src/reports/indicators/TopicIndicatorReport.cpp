#include "reports/indicators/TopicIndicatorReport.h"

#include "common/AnalysisDataCheck.h"
#include "common/Database.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "office/Table.h"
#include "reports/frame/ReportContext.h"
#include "reports/frame/WordReport.h"
#include "reports/indicators/TopicIndicatorGrid.h"

#include <exception>

namespace {

const QString documentFailed = QStringLiteral("生成word格式分析报告失败！");
const QString valuesFailed = QStringLiteral("生成明细分析指标失败！");

ReportOutcome run(ReportContext& rc, const AnalysisTopic& topic) {
    AppContext& app = rc.app;
    RunState& state = app.state;

    CheckAnalysisDataExists(app);
    if (state.DataCheckState < 0) return ReportOutcome::Stopped;
    if (topic.id == TopicId::CashFlow && state.DataCheckState == 1) {
        app.messages.error(QString::fromUtf16(NoCashFlowMessage), topic.text);
        return ReportOutcome::Stopped;
    }
    TopicIndicatorGrid grid;
    Table* table = nullptr;
    try {
        ProbeAnalysisData(app);
        grid = TopicIndicatorGrid::plan(app, topic.id);
        BeginWordReport(rc, topic.text, grid.units.titleName());
        table = &addIndicatorTable(rc.document, grid.layout.rowCount(), grid.layout.columnCount());
        grid.writeFrame(app, [table](int r, int c, const QString& text) { table->setText(r, c, text); });
        reportStep(rc.progress, 1, grid.valueSteps() + 1);
    } catch (const ReportCancelled&) {
        throw;
    } catch (const std::exception&) {
        app.messages.error(documentFailed, topic.indicatorTitle());
        return ReportOutcome::Stopped;
    }

    try {
        grid.writeValues(
            app, [table](int r, int c, const QString& text) { table->setText(r, c, text); }, rc.progress, 1);
        EndWordReport(rc);
    } catch (const ReportCancelled&) {
        throw;
    } catch (const std::exception&) {
        app.messages.error(valuesFailed, topic.indicatorTitle());
        return ReportOutcome::Stopped;
    }
    return ReportOutcome::Completed;
}

} // namespace

ReportOutcome TopicIndicatorReport(ReportContext& rc, TopicId topicId) {
    const AnalysisTopic& topic = AnalysisTopics::topic(topicId);
    ReportOutcome outcome = ReportOutcome::Stopped;
    try {
        // One read transaction keeps the database file locked once for the thousands of reads of a group,
        // instead of once per statement. The report writes nothing.
        rc.app.db.transaction([&] { outcome = run(rc, topic); });
    } catch (const ReportCancelled&) {
        return ReportOutcome::Cancelled;
    } catch (const std::exception&) {
        rc.app.messages.error(documentFailed, topic.indicatorTitle());
        return ReportOutcome::Stopped;
    }
    return outcome;
}
