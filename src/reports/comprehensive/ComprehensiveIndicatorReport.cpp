/*
 * Runs in three stages: the data check, a phase that plans the report and adds the labelled table,
 * and a phase that fills in the values and ends the document. The first phase sets the plan and
 * the table pointer that the second one uses, so the second may start only after the first has
 * succeeded.
 */
#include "reports/comprehensive/ComprehensiveIndicatorReport.h"

#include "common/AnalysisDataCheck.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "office/Table.h"
#include "reports/comprehensive/ComprehensivePlan.h"
#include "reports/comprehensive/ComprehensiveSections.h"
#include "reports/run/ProgressPhase.h"
#include "reports/run/ReportContext.h"
#include "reports/run/TopicReportHandler.h"
#include "reports/word/WordReport.h"

namespace {

const QString valuesFailed = QStringLiteral("生成明细分析指标失败！");

ReportOutcome run(ReportContext& rc) {
    AppContext& app = rc.app;
    const QString title = QString::fromUtf16(ComprehensiveReportTitle);
    const QString documentFailed = QString::fromUtf16(DocumentFailedMessage);

    // The check must come first: a state below 0 stops the run before the document is touched, and
    // the plan later keeps the cash-flow rows only for state 0.
    CheckAnalysisDataExists(app, rc.statements.presence());
    if (app.state.DataCheckState < 0) return ReportOutcome::Stopped;

    ComprehensivePlan plan;
    Table* table = nullptr;
    const bool framed = runPhase(rc, title, documentFailed, [&] {
        ProbeAnalysisData(app, rc.statements.presence());
        plan = ComprehensivePlan::make(app, app.state.RefTradeIndex);
        BeginWordReport(rc, QString::fromUtf16(ComprehensiveReportHeading), plan.units.titleName());
        const IndicatorLayout& grid = plan.layout.grid();
        table = &addIndicatorTable(rc.document, grid.rowCount(), grid.columnCount());
        plan.writeFrame(app, tableCellWriter(*table));
        // The frame counts as one step, which is why the values start from step 1. With 11 topics,
        // some self-defined indices, 3 periods and 2 units there are 12 × 3 × 2 = 72 value steps,
        // so the total is 73.
        reportStep(rc.progress, 1, comprehensiveValueSteps(plan) + 1);
    });
    if (!framed) return ReportOutcome::Stopped;

    const bool filled = runPhase(rc, title, valuesFailed, [&] {
        writeComprehensiveValues(
            app, plan, ComprehensiveTarget::Table,
            tableCellWriter(*table), rc.progress, 1,
            &rc.statements);
        EndWordReport(rc);
    });
    return filled ? ReportOutcome::Completed : ReportOutcome::Stopped;
}

} // namespace

ReportOutcome ComprehensiveIndicatorReport(ReportContext& rc) {
    return runReadingReport(rc, QString::fromUtf16(ComprehensiveReportTitle), [&rc] { return run(rc); });
}
