#include "reports/textchart/ComprehensiveTextReport.h"

#include "common/AnalysisDataCheck.h"
#include "common/AppContext.h"
#include "common/Database.h"
#include "common/RunState.h"
#include "office/Document.h"
#include "office/Worksheet.h"
#include "reports/frame/IndicatorLayout.h"
#include "reports/frame/ProgressPhase.h"
#include "reports/frame/ReportContext.h"
#include "reports/frame/ReportUnits.h"
#include "reports/frame/TopicReportHandler.h"
#include "reports/frame/WordReport.h"
#include "reports/indicators/IndustryStandards.h"
#include "reports/text/TextWriters.h"
#include "reports/textchart/NineTopicLayout.h"
#include "reports/textchart/TextChartReport.h"

namespace {

const QString ReportTitle = QStringLiteral("智能商务分析报告");

ReportOutcome run(ReportContext& rc) {
    AppContext& app = rc.app;
    const RunState& state = app.state;
    const QString title = QString::fromUtf16(ComprehensiveTextTitle);

    CheckAnalysisDataExists(app);
    if (state.DataCheckState < 0) return ReportOutcome::Stopped;

    const ReportUnits units = reportUnits(state);
    NineTopicLayout layout(true);
    IndicatorLayout grid;
    Worksheet& sheet = *rc.sheet;

    if (!runPhase(rc, title, QString::fromUtf16(TextChartSheetFailedMessage), [&] {
            ProbeAnalysisData(app);
            layout = NineTopicLayout(state.DataCheckState == 0);
            const QList<SelfDefIndex> selfDefs = loadAllSelfDefIndices(app.db);
            const int fixed = layout.fixedCount();
            grid.indicators = fixed + int(selfDefs.size());
            grid.units = units.count();
            grid.group = units.isGroup;
            grid.periods = state.periodCount();
            grid.standard = true;

            sheet.setText(1, 1, QString());
            if (grid.group) sheet.setText(1, 2, QString());
            for (int k = 1; k <= grid.periods; ++k)
                sheet.setText(1, grid.periodColumn(k), periodLabel(state, k));
            // The standards are shown whatever the comparison option says, day standards rescaled to the
            // period as in every report.
            sheet.setText(1, grid.standardColumn(), QStringLiteral("行业标准"));
            IndustryStandards standards(app.db);
            for (int n = 1; n <= grid.indicators; ++n)
                for (int u = 1; u <= grid.units; ++u) {
                    const int row = grid.row(n, u);
                    const ReportUnit& unit = units.units[u - 1];
                    if (n <= fixed) {
                        const IndicatorDef& def = *layout.fixed()[n - 1];
                        sheet.setText(row, 1, def.label(n));
                        sheet.setValue(
                            row, grid.standardColumn(),
                            standards.value(def, unit.trade, state.PeriodDays, state.CumulativeDays)
                                .sheetCell());
                    } else {
                        sheet.setText(
                            row, 1, QString::number(n) + QStringLiteral("、") + selfDefs[n - fixed - 1].name);
                        sheet.setText(row, grid.standardColumn(), QStringLiteral("无"));
                    }
                    if (grid.group) sheet.setText(row, 2, unit.name);
                }

            for (int k = 1; k <= grid.periods; ++k) {
                for (int u = 1; u <= grid.units; ++u) {
                    const QList<IndicatorValue> values =
                        nineTopicValues(app, layout, selfDefs, units.units[u - 1].id, k, rc.statements);
                    for (int n = 1; n <= values.size(); ++n) {
                        const IndicatorKind kind =
                            n <= fixed ? layout.fixed()[n - 1]->kind : IndicatorKind::Ratio;
                        sheet.setValue(grid.row(n, u), grid.periodColumn(k),
                                       matrixValueOf(kind, values[n - 1]).sheetCell());
                    }
                    reportStep(rc.progress, (k - 1) * grid.units + u, grid.periods * grid.units + 1);
                }
            }
        }))
        return ReportOutcome::Stopped;

    if (!runPhase(rc, title, QString::fromUtf16(DocumentFailedMessage), [&] {
            Document& document = rc.document;
            rc.fileTitle = units.titleName() + ReportTitle;
            QString head = ReportTitle + QStringLiteral("\r\r");
            for (const ReportUnit& unit : units.units)
                head += unit.name + QStringLiteral("\r");
            document.appendText(head);
            const ConclusionRun conclusions{app.db, state, rc.statements, document, sheet, QString()};
            // A group's conclusions run indicator by indicator, whatever the display option says.
            if (grid.group)
                WriteGroupTextAnalysisByIndex(conclusions, QStringLiteral("综合分析"));
            else
                WriteSingleTextAnalysis(conclusions, QStringLiteral("综合分析"));
            EndWordReport(rc);
            reportStep(rc.progress, grid.periods * grid.units + 1, grid.periods * grid.units + 1);
        }))
        return ReportOutcome::Stopped;
    // The scratch workbook of this report stays hidden.
    rc.deliverSheet = false;
    return ReportOutcome::Completed;
}

} // namespace

ReportOutcome ComprehensiveTextReport(ReportContext& rc) {
    return runReadingReport(rc, QString::fromUtf16(ComprehensiveTextTitle), [&] { return run(rc); });
}
