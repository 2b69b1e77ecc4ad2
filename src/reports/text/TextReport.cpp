#include "reports/text/TextReport.h"

#include "common/AnalysisDataCheck.h"
#include "common/AppContext.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "office/Document.h"
#include "reports/run/ReportContext.h"
#include "reports/run/ReportUnits.h"
#include "reports/run/TopicReportHandler.h"
#include "reports/word/WordReport.h"
#include "reports/indicators/BudgetCells.h"
#include "reports/indicators/TopicIndicatorGrid.h"
#include "reports/text/TextWriters.h"

namespace {

const QString SheetFailedMessage = QStringLiteral("辅助excel表格操作失败！");

// The budget comparisons of the topic's budget rows, for every unit: compared with period 1's budget.
BudgetReadings topicBudgets(StatementStore& statements, const TopicIndicatorGrid& grid) {
    BudgetReadings budgets;
    for (int unit = 1; unit <= grid.units.count(); ++unit) {
        const QString corpId = grid.units.units.at(unit - 1).id;
        for (const IndicatorDef* def : budgetIndicators(grid.topic))
            budgets.set(def->numberInTopic, unit, budgetComparison(statements, corpId, *def));
    }
    return budgets;
}

// The writer the units call for, appending at the end of the document.
void writeConclusions(ReportContext& rc, const ConclusionValues& values, TopicId topic,
                      const TextChartLayout& layout) {
    WriteTextConclusions(rc, values, topicTextSubject(topic), fontChoiceOf(layout));
}

// The title paragraph, bold, 18 pt and centred in the layout's font, with the layout's line spacing that
// every later paragraph takes over; then the period line and, for a group, the unit lines.
void writeTitleBlock(Document& document, const RunState& state, const QString& title,
                     const TextChartLayout& layout) {
    document.lastParagraph().setLineSpacing(layout.lineSpacing);
    writeReportTitle(document, title, layout.fontName);
    writePeriodAndUnitLines(document, state, reportPeriodLine(state));
}

// A section's heading at the end of the document, 14 pt in the layout's font; the paragraph after it, where
// the conclusions go, has its bold toggled.
void writeSectionHeading(Document& document, const QString& topic, const TextChartLayout& layout) {
    document.lastParagraph().setFontSize(14);
    document.appendHeading(topic);
    if (!layout.fontName.isEmpty())
        document.paragraph(document.paragraphCount() - 1).setFontName(layout.fontName);
    document.lastParagraph().toggleBold();
}

// The section body: the values, then (the first section) the opening, the heading and the conclusions.
ReportOutcome sectionBody(ReportContext& rc, const AnalysisTopic& topic, const TextChartLayout& layout,
                          bool first) {
    const QString title = topic.messageTitle(ReportFamily::Text);
    ConclusionValues values;
    if (!runPhase(rc, title, SheetFailedMessage, [&] { values = computeTopicTextValues(rc, topic.id); }))
        return ReportOutcome::Stopped;
    Document& document = rc.document;
    if (!runPhase(rc, title, QString::fromUtf16(DocumentFailedMessage), [&] {
            const RunState& state = rc.app.state;
            if (first) {
                const QString reportTitle =
                    textReportTitle(state.GroupCorpCount, reportUnits(state).titleName());
                rc.fileTitle = reportTitle;
                writeTitleBlock(document, state, reportTitle, layout);
            } else {
                document.appendText(QStringLiteral("\r\r"));
            }
            writeSectionHeading(document, topic.text, layout);
            writeConclusions(rc, values, topic.id, layout);
        }))
        return ReportOutcome::Stopped;
    return ReportOutcome::Completed;
}

} // namespace

QString textReportTitle(int groupCorpCount, const QString& unitName) {
    return groupCorpCount > 1 ? QStringLiteral("集团财务分析报告")
                              : unitName + QStringLiteral("财务分析报告");
}

QString fontChoiceOf(const TextChartLayout& layout) {
    return layout.fontName == QStringLiteral("楷体_GB2312") ? QStringLiteral("楷体") : layout.fontName;
}

ConclusionValues computeTopicTextValues(ReportContext& rc, TopicId topic) {
    AppContext& app = rc.app;
    const TopicIndicatorGrid grid =
        TopicIndicatorGrid::plan(rc, topic, topicTextSubject(topic).recipe->valueIndicators());
    ConclusionValues values{grid.frame(app), {}};
    grid.computeValues(app, values.matrix, rc.progress, 0, &rc.statements);
    // A budget row is read only for a writer that quotes the comparisons.
    if (writerQuotesBudgets(textWriterFor(app.state), app.state))
        values.budgets = topicBudgets(rc.statements, grid);
    return values;
}

void WriteTextConclusions(ReportContext& rc, const ConclusionValues& values, const TextSubject& subject,
                          const QString& fontChoice) {
    const RunState& state = rc.app.state;
    const ConclusionRun run{state, rc.statements, rc.document, values.matrix, values.budgets, fontChoice};
    switch (textWriterFor(state)) {
    case WriterKind::Single:
        WriteSingleTextAnalysis(run, subject);
        break;
    case WriterKind::ByIndex:
        WriteGroupTextAnalysisByIndex(run, subject);
        break;
    case WriterKind::ByUnit:
        WriteGroupTextAnalysisByUnit(run, subject);
        break;
    }
}

void CreateTextReport(ReportContext& rc, const ConclusionValues& values, const TextSubject& subject,
                      const QString& unitName, const TextChartLayout& layout, const QString& dialogFont) {
    const RunState& state = rc.app.state;
    Document& document = rc.document;
    const QString title = reportTitle(state, unitName);
    const QString heading = subject.name + QStringLiteral("结论");
    rc.fileTitle = title + heading;
    writeTitleBlock(document, state, title, layout);
    document.lastParagraph().setFontSize(14);
    document.appendHeading(heading);
    document.paragraph(document.paragraphCount() - 1).setAlignment(Alignment::Center);
    document.lastParagraph().toggleBold();
    // The layout's font comes first; without one the writers take the analysis dialog's.
    const QString font = fontChoiceOf(layout);
    WriteTextConclusions(rc, values, subject, font.isEmpty() ? dialogFont : font);
}

ReportOutcome TopicTextBody(ReportContext& rc, const AnalysisTopic& topic, const TextChartLayout& layout) {
    const QString title = topic.messageTitle(ReportFamily::Text);
    ConclusionValues values;
    if (!runPhase(rc, title, SheetFailedMessage, [&] { values = computeTopicTextValues(rc, topic.id); }))
        return ReportOutcome::Stopped;
    if (!runPhase(rc, title, QString::fromUtf16(DocumentFailedMessage), [&] {
            CreateTextReport(rc, values, topicTextSubject(topic.id), reportUnits(rc.app.state).titleName(),
                             layout);
            // A text report delivers no workbook.
            rc.deliverSheet = false;
            EndWordReport(rc);
        }))
        return ReportOutcome::Stopped;
    return ReportOutcome::Completed;
}

ReportOutcome TextReportSection(ReportContext& rc, const AnalysisTopic& topic,
                                const TextChartLayout& layout) {
    if (topic.opensReport())
        return runTopicReport(
            rc, ReportFamily::Text, topic,
            [&layout](ReportContext& c, const AnalysisTopic& t) { return sectionBody(c, t, layout, true); });
    return runReadingReport(rc, topic.messageTitle(ReportFamily::Text),
                            [&] { return sectionBody(rc, topic, layout, false); });
}
