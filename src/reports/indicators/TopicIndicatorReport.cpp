#include "reports/indicators/TopicIndicatorReport.h"

#include "office/Table.h"
#include "reports/frame/ReportContext.h"
#include "reports/frame/WordReport.h"
#include "reports/indicators/TopicIndicatorGrid.h"

namespace {
const QString valuesFailed = QStringLiteral("生成明细分析指标失败！");
}

ReportOutcome TopicIndicatorBody(ReportContext& rc, const AnalysisTopic& topic) {
    AppContext& app = rc.app;
    const QString title = topic.messageTitle(ReportFamily::Indicator);
    TopicIndicatorGrid grid;
    Table* table = nullptr;
    const CellWriter cell = [&table](int r, int c, const TableCell& value) { table->setText(r, c, value.shown()); };

    if (!runPhase(rc, title, QString::fromUtf16(DocumentFailedMessage), [&] {
            grid = TopicIndicatorGrid::plan(app, topic.id);
            BeginWordReport(rc, topic.heading(ReportFamily::Indicator), grid.units.titleName());
            table = &addIndicatorTable(rc.document, grid.layout.rowCount(), grid.layout.columnCount());
            grid.writeFrame(app, cell);
            reportStep(rc.progress, 1, grid.valueSteps() + 1);
        }))
        return ReportOutcome::Stopped;

    if (!runPhase(rc, title, valuesFailed, [&] {
            // Each unit-period goes into the table as soon as it is computed.
            grid.writeValues(app, cell, rc.progress, 1, &rc.statements);
            EndWordReport(rc);
        }))
        return ReportOutcome::Stopped;
    return ReportOutcome::Completed;
}

ReportOutcome TopicIndicatorReport(ReportContext& rc, TopicId topic) {
    return runTopicReport(rc, ReportFamily::Indicator, AnalysisTopics::topic(topic), TopicIndicatorBody);
}
