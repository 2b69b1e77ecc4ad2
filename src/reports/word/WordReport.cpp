/*
 * Writes the opening and closing parts of Word reports and their indicator tables. BeginWordReport
 * puts down the title and then the head, always at the end of the document. New paragraphs take
 * over the format of the one before, so the order of appending and formatting decides how each
 * line looks.
 */
#include "reports/word/WordReport.h"

#include "common/RunState.h"
#include "office/Document.h"
#include "office/Table.h"
#include "reports/run/ReportContext.h"
#include "reports/run/ReportUnits.h"

namespace {
const QString headFont = QStringLiteral("宋体");
}

QString reportTitle(const RunState& state, const QString& unitName) {
    // A group's title leaves unitName out; a count of 1 still gives the single unit's title.
    return state.GroupCorpCount > 1 ? QStringLiteral("集团分析报告") : unitName + QStringLiteral("分析报告");
}

void writeReportTitle(Document& document, const QString& title, const QString& fontName) {
    document.appendText(title);
    Paragraph& titleParagraph = document.lastParagraph();
    titleParagraph.toggleBold();
    if (!fontName.isEmpty()) titleParagraph.setFontName(fontName);
    titleParagraph.setFontSize(18);
    titleParagraph.setAlignment(Alignment::Center);
}

QString reportPeriodLine(const RunState& state) {
    // PeriodTable must already hold an entry; index 0 is period 1.
    const AnalysisPeriod& first = state.PeriodTable.at(0);
    return QStringLiteral("（") + first.ZcfzYear + QStringLiteral("年") + first.ZcfzMonth +
           QStringLiteral("月）");
}

void writePeriodAndUnitLines(Document& document, const RunState& state, const QString& periodLine) {
    // The leading break closes the title paragraph first, so 12 pt falls on the period line and
    // the title keeps 18 pt.
    document.appendText(QLatin1Char('\r') + periodLine);
    document.lastParagraph().setFontSize(12);
    // Left alignment is set after the breaks, so the period line keeps the title's centring and
    // the lines below start at the left.
    document.appendText(QStringLiteral("\r\r"));
    document.lastParagraph().setAlignment(Alignment::Left);
    if (state.GroupCorpCount > 1)
        for (const ReportUnit& u : reportUnits(state).units)
            document.appendText(u.name + QLatin1Char('\r'));
}

void writeHeadAfterTitle(Document& document, const RunState& state, const QString& heading) {
    writePeriodAndUnitLines(document, state, reportPeriodLine(state));
    document.lastParagraph().setFontSize(14);
    document.appendHeading(heading);
    Paragraph& insertion = document.lastParagraph();
    // Flips the weight carried down from the bold title rather than setting it, so it depends on
    // the toggles before it.
    insertion.toggleBold();
    insertion.setFontSize(12);
}

void BeginWordReport(ReportContext& rc, const QString& heading, const QString& unitName) {
    const RunState& state = rc.app.state;
    const QString title = reportTitle(state, unitName);
    rc.fileTitle = title + heading;
    writeReportTitle(rc.document, title, headFont);
    writeHeadAfterTitle(rc.document, state, heading);
}

void EndWordReport(ReportContext& rc) {
    rc.document.setHeaderPageNumber(Alignment::Right);
}

Table& addIndicatorTable(Document& document, int rows, int columns) {
    Table& table = document.addTable(rows, columns);
    table.setFontSize(9);
    table.autoFit();
    table.setRowAlignment(Alignment::Center);
    table.setBorders(BorderStyle::Single);
    // Row 1 names the periods and columns; a long table shows it again on every page.
    table.setHeadingRows(1);
    return table;
}
