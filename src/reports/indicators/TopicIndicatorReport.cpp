/*
 * Writes a topic's indicator report in two phases. The first plans the grid, opens the document
 * and writes the table's frame; the second computes the values, writes them into the same table
 * and closes the document. A phase that fails stops the report, each with its own message.
 */
#include "reports/indicators/TopicIndicatorReport.h"

#include "reports/run/ReportContext.h"
#include "reports/word/WordReport.h"
#include "reports/indicators/TopicIndicatorGrid.h"

namespace {
const QString valuesFailed = QStringLiteral("生成明细分析指标失败！");
}

ReportOutcome TopicIndicatorBody(ReportContext& rc, const AnalysisTopic& topic) {
    AppContext& app = rc.app;
    const QString title = topic.messageTitle(ReportFamily::Indicator);
    // Declared outside the phases because the second one works on what the first has filled.
    TopicIndicatorGrid grid;
    ValueMatrix matrix;
    CellWriter write;

    if (!runPhase(rc, title, QString::fromUtf16(DocumentFailedMessage), [&] {
            grid = TopicIndicatorGrid::plan(rc, topic.id);
            BeginWordReport(rc, topic.heading(ReportFamily::Indicator), grid.units.titleName());
            write = tableCellWriter(
                addIndicatorTable(rc.document, grid.layout.rowCount(), grid.layout.columnCount()));
            matrix = grid.frame(app);
            writeMatrixFrame(matrix, write, QStringLiteral("指标名称"), QStringLiteral("单位名称"));
            // The frame is step 1 of the total, which is why computeValues is given 1 as its first
            // step below.
            reportStep(rc.progress, 1, grid.valueSteps() + 1);
        }))
        return ReportOutcome::Stopped;

    if (!runPhase(rc, title, valuesFailed, [&] {
            grid.computeValues(app, matrix, rc.progress, 1, &rc.statements);
            writeMatrixValues(matrix, write);
            EndWordReport(rc);
        }))
        return ReportOutcome::Stopped;
    return ReportOutcome::Completed;
}

ReportOutcome TopicIndicatorReport(ReportContext& rc, TopicId topic) {
    return runTopicReport(rc, ReportFamily::Indicator, AnalysisTopics::topic(topic), TopicIndicatorBody);
}
