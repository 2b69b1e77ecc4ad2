#include "reports/text/TextReport.h"

#include "common/AnalysisDataCheck.h"
#include "common/AppContext.h"
#include "common/Database.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "office/Document.h"
#include "office/Worksheet.h"
#include "reports/frame/ReportContext.h"
#include "reports/frame/ReportUnits.h"
#include "reports/frame/TopicReportHandler.h"
#include "reports/frame/WordReport.h"
#include "reports/indicators/BudgetCells.h"
#include "reports/indicators/TextSheetIndicators.h"
#include "reports/indicators/TopicIndicatorGrid.h"
#include "reports/text/TextWriters.h"

namespace {

const QString SheetFailedMessage = QStringLiteral("辅助excel表格操作失败！");

// The budget cells of the topic's budget rows, for every unit: compared with period 1's budget.
void writeBudgetCells(AppContext& app, const TopicIndicatorGrid& grid, Worksheet& sheet) {
    const QList<const IndicatorDef*> defs = budgetIndicators(grid.topic);
    if (defs.isEmpty()) return;
    const int column = budgetCellColumn(app.state, grid.layout.group);
    for (int unit = 1; unit <= grid.units.count(); ++unit) {
        const QString corpId = grid.units.units.at(unit - 1).id;
        for (const IndicatorDef* def : defs) {
            const BudgetComparison comparison = budgetComparison(app.db, app.state, corpId, *def);
            const int row = grid.layout.row(def->numberInTopic, unit);
            for (int i = 0; i < 3; ++i)
                sheet.setValue(row, column + i, budgetSheetCell(comparison.cells()[i]));
        }
    }
}

// The writer the units call for, appending at the end of the document.
void writeConclusions(ReportContext& rc, const QString& topic, const TextChartLayout& layout) {
    WriteTextConclusions(rc, topic, fontChoiceOf(layout));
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
    document.appendText(topic + QLatin1Char('\r'));
    if (!layout.fontName.isEmpty())
        document.paragraph(document.paragraphCount() - 1).setFontName(layout.fontName);
    document.lastParagraph().toggleBold();
}

// What a section does after a failure while writing: the paragraph is ended and its bold toggled, so the
// next section starts on a line of its own.
void closeFailedSection(Document& document) {
    document.appendText(QStringLiteral("\r\n"));
    document.lastParagraph().toggleBold();
}

// The section body: the sheet, then (the first section) the opening, the heading and the conclusions.
ReportOutcome sectionBody(ReportContext& rc, const AnalysisTopic& topic, const TextChartLayout& layout,
                          bool first) {
    const QString title = topic.messageTitle(ReportFamily::Text);
    if (!runPhase(rc, title, SheetFailedMessage, [&] { buildTopicTextSheet(rc, topic.id); }))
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
            writeConclusions(rc, topic.text, layout);
        }))
        closeFailedSection(document);
    // The section's sheet is closed unsaved.
    rc.sheet = std::make_unique<Worksheet>();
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

void buildTopicTextSheet(ReportContext& rc, TopicId topic) {
    AppContext& app = rc.app;
    rc.sheet = std::make_unique<Worksheet>();
    Worksheet& sheet = *rc.sheet;
    const CellWriter write = sheetCellWriter(sheet);
    const TopicIndicatorGrid grid = TopicIndicatorGrid::plan(app, topic, textSheetIndicators(topic));
    grid.writeFrame(app, write, QString(), QString());
    grid.writeValues(app, write, rc.progress, 0, &rc.statements);
    writeBudgetCells(app, grid, sheet);
}

void WriteTextConclusions(ReportContext& rc, const QString& topic, const QString& fontChoice) {
    const RunState& state = rc.app.state;
    const ConclusionRun run{rc.app.db, state, rc.statements, rc.document, *rc.sheet, fontChoice};
    if (state.GroupCorpCount <= 1)
        WriteSingleTextAnalysis(run, topic);
    else if (state.ShowByIndex)
        WriteGroupTextAnalysisByIndex(run, topic);
    else
        WriteGroupTextAnalysisByUnit(run, topic);
}

void CreateTextReport(ReportContext& rc, const QString& topic, const QString& unitName,
                      const TextChartLayout& layout, const QString& dialogFont) {
    const RunState& state = rc.app.state;
    Document& document = rc.document;
    const QString title = reportTitle(state, unitName);
    const QString heading = topic + QStringLiteral("结论");
    rc.fileTitle = title + heading;
    writeTitleBlock(document, state, title, layout);
    document.lastParagraph().setFontSize(14);
    document.appendText(heading + QLatin1Char('\r'));
    document.paragraph(document.paragraphCount() - 1).setAlignment(Alignment::Center);
    document.lastParagraph().toggleBold();
    // The layout's font comes first; without one the writers take the analysis dialog's.
    const QString font = fontChoiceOf(layout);
    WriteTextConclusions(rc, topic, font.isEmpty() ? dialogFont : font);
}

ReportOutcome TopicTextBody(ReportContext& rc, const AnalysisTopic& topic, const TextChartLayout& layout) {
    const QString title = topic.messageTitle(ReportFamily::Text);
    if (!runPhase(rc, title, SheetFailedMessage, [&] { buildTopicTextSheet(rc, topic.id); }))
        return ReportOutcome::Stopped;
    if (!runPhase(rc, title, QString::fromUtf16(DocumentFailedMessage), [&] {
            CreateTextReport(rc, topic.text, reportUnits(rc.app.state).titleName(), layout);
            // The scratch sheet stays hidden: it is never delivered with a text report.
            rc.sheet = std::make_unique<Worksheet>();
            rc.deliverSheet = false;
            EndWordReport(rc);
        }))
        return ReportOutcome::Stopped;
    return ReportOutcome::Completed;
}

ReportOutcome TextReportSection(ReportContext& rc, const AnalysisTopic& topic,
                                const TextChartLayout& layout) {
    if (topic.id == AnalysisTopics::all().first().id)
        return runTopicReport(
            rc, ReportFamily::Text, topic,
            [&layout](ReportContext& c, const AnalysisTopic& t) { return sectionBody(c, t, layout, true); });
    return runReadingReport(rc, topic.messageTitle(ReportFamily::Text),
                            [&] { return sectionBody(rc, topic, layout, false); });
}
