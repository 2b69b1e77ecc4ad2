/*
 * Writes the opening of a Word report: a centred title, the year and month of the first period,
 * the unit names of a group, and the section heading. BeginWordReport writes the title and hands
 * over to writeHeadAfterTitle; EndWordReport puts the page number in the header. Formatting goes
 * to the document's last paragraph, so each formatting call has to come before the append that
 * starts the next paragraph.
 */
#include "reports/frame/WordReport.h"

#include "common/RunState.h"
#include "office/Document.h"
#include "office/Table.h"
#include "reports/frame/ReportContext.h"
#include "reports/frame/ReportUnits.h"

namespace {
const QString headFont = QStringLiteral("宋体");
}

QString reportTitle(const RunState& state, const QString& unitName) {
    return state.GroupCorpCount > 1 ? QStringLiteral("集团分析报告") : unitName + QStringLiteral("分析报告");
}

void writeHeadAfterTitle(Document& document, const RunState& state, const QString& heading) {
    // Needs at least one period in the table, since the date comes from entry 0.
    const AnalysisPeriod& first = state.PeriodTable.at(0);
    document.appendText(QStringLiteral("\r（") + first.ZcfzYear + QStringLiteral("年") + first.ZcfzMonth +
                        QStringLiteral("月）"));
    document.lastParagraph().setFontSize(12);
    document.appendText(QStringLiteral("\r\r"));
    document.lastParagraph().setAlignment(Alignment::Left);
    // The unit names are listed only for a group; a single unit is already named in the title that
    // reportTitle builds.
    if (state.GroupCorpCount > 1) {
        const ReportUnits units = reportUnits(state);
        for (const ReportUnit& u : units.units)
            document.appendText(u.name + QLatin1Char('\r'));
    }
    document.lastParagraph().setFontSize(14);
    document.appendText(heading + QLatin1Char('\r'));
    Paragraph& insertion = document.lastParagraph();
    insertion.toggleBold();
    insertion.setFontSize(12);
}

void BeginWordReport(ReportContext& rc, const QString& heading, const QString& unitName) {
    const RunState& state = rc.app.state;
    const QString title = reportTitle(state, unitName);
    rc.fileTitle = title + heading;
    Document& document = rc.document;
    document.appendText(title);
    Paragraph& titleParagraph = document.lastParagraph();
    titleParagraph.toggleBold();
    titleParagraph.setFontName(headFont);
    titleParagraph.setFontSize(18);
    titleParagraph.setAlignment(Alignment::Center);
    writeHeadAfterTitle(document, state, heading);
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
    return table;
}
