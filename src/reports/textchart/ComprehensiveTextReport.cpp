/*
 * Makes a Word document of conclusions in two phases: the first computes a matrix of values, the
 * second writes the document from that matrix. The entry point hands run to runReadingReport, and
 * run stops at the first phase that fails. Both phases use DataCheckState to decide whether
 * cash-flow rows count, so it has to stay the same between them.
 */
#include "reports/textchart/ComprehensiveTextReport.h"

#include "common/AnalysisDataCheck.h"
#include "common/AppContext.h"
#include "common/Database.h"
#include "common/RunState.h"
#include "office/Document.h"
#include "reports/values/IndicatorLayout.h"
#include "reports/run/ProgressPhase.h"
#include "reports/run/ReportContext.h"
#include "reports/run/ReportUnits.h"
#include "reports/run/TopicReportHandler.h"
#include "reports/word/WordReport.h"
#include "reports/indicators/TopicIndicatorGrid.h"
#include "reports/text/TextWriters.h"
#include "reports/textchart/NineTopicLayout.h"
#include "reports/textchart/TextChartReport.h"

namespace {

const QString ReportTitle = QStringLiteral("智能商务分析报告");

ReportOutcome run(ReportContext& rc) {
    AppContext& app = rc.app;
    const RunState& state = app.state;
    const QString title = QString::fromUtf16(ComprehensiveTextTitle);

    // A negative state after this check ends the run before either phase starts, so run has
    // computed and written nothing by then.
    CheckAnalysisDataExists(app, rc.statements.presence());
    if (state.DataCheckState < 0) return ReportOutcome::Stopped;

    const ReportUnits units = reportUnits(state);
    ConclusionValues values;
    if (!runPhase(rc, title, QString::fromUtf16(TextChartSheetFailedMessage),
                  [&] { values = computeNineTopicTextValues(rc); }))
        return ReportOutcome::Stopped;
    // This refers into the matrix, so it is taken only after the first phase has assigned values.
    const IndicatorLayout& grid = values.matrix.layout();

    if (!runPhase(rc, title, QString::fromUtf16(DocumentFailedMessage), [&] {
            Document& document = rc.document;
            rc.fileTitle = units.titleName() + ReportTitle;
            QString head = ReportTitle + QStringLiteral("\r\r");
            for (const ReportUnit& unit : units.units)
                head += unit.name + QStringLiteral("\r");
            document.appendText(head);
            const ConclusionRun conclusions{state,         rc.statements,  document,
                                            values.matrix, values.budgets, QString()};
            // The subject needs the number of fixed rows, 98 with cash-flow statements and 76
            // without, which must match the rows the matrix was computed with.
            const TextSubject subject =
                comprehensiveTextSubject(NineTopicLayout(state.DataCheckState == 0).fixedCount());
            // A group's conclusions run indicator by indicator, whatever the display option says.
            if (grid.group)
                WriteGroupTextAnalysisByIndex(conclusions, subject);
            else
                WriteSingleTextAnalysis(conclusions, subject);
            EndWordReport(rc);
            // With 3 periods and 2 units the values took steps 1 to 6, and this closes the run as
            // step 7 of 7.
            reportStep(rc.progress, grid.periods * grid.units + 1, grid.periods * grid.units + 1);
        }))
        return ReportOutcome::Stopped;
    // This report delivers no workbook.
    rc.deliverSheet = false;
    return ReportOutcome::Completed;
}

} // namespace

ConclusionValues computeNineTopicTextValues(ReportContext& rc) {
    AppContext& app = rc.app;
    const RunState& state = app.state;
    // The probe runs before the layout is built, because the layout reads DataCheckState through a
    // reference and so follows what the probe left there.
    ProbeAnalysisData(app, rc.statements.presence());
    const NineTopicLayout layout(state.DataCheckState == 0);
    TopicIndicatorGrid rows = TopicIndicatorGrid::rows(app, layout.fixed(), rc.selfDefs.all());
    // The standards are read whatever the comparison option says, day standards rescaled to the period as in
    // every report.
    rows.layout.standard = true;
    // The frame is requested after the standard flag is set; the budgets start empty and nothing
    // here fills them.
    ConclusionValues values{rows.frame(app), {}};
    computeNineTopicValues(app, layout, rows, rc.statements, values.matrix, rc.progress);
    return values;
}

ReportOutcome ComprehensiveTextReport(ReportContext& rc) {
    return runReadingReport(rc, QString::fromUtf16(ComprehensiveTextTitle), [&] { return run(rc); });
}
