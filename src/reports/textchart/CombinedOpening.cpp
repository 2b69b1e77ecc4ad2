/*
 * Writes the opening of the combined report into a still empty document, from the title to the
 * blank paragraph where the first section goes on. Text is only ever appended at the end and takes
 * over the format in force there, so the order of the append and format calls decides how each
 * part looks.
 */
#include "reports/textchart/CombinedOpening.h"

#include "common/AnalysisTopic.h"
#include "common/RunState.h"
#include "office/Document.h"
#include "reports/run/ReportContext.h"
#include "reports/run/ReportUnits.h"
#include "reports/word/TextChartFrame.h"
#include "reports/word/WordReport.h"
#include "reports/text/TextReport.h"

namespace {

// What follows the year in the period line.
QString periodText(const QString& kind, const QString& month) {
    if (kind == QStringLiteral("年") && month == QStringLiteral("12")) return QStringLiteral("年度");
    if (kind == QStringLiteral("半年")) {
        if (month == QStringLiteral("6")) return QStringLiteral("年上半年");
        if (month == QStringLiteral("12")) return QStringLiteral("年下半年");
    }
    if (kind == QStringLiteral("季度")) {
        if (month == QStringLiteral("3")) return QStringLiteral("年第一季度");
        if (month == QStringLiteral("6")) return QStringLiteral("年第二季度");
        if (month == QStringLiteral("9")) return QStringLiteral("年第三季度");
        if (month == QStringLiteral("12")) return QStringLiteral("年第四季度");
    }
    // Any pair not matched above ends here: kind "年" with month "9" gives "年9月".
    return QStringLiteral("年") + month + QStringLiteral("月");
}

} // namespace

QString combinedPeriodLine(const RunState& state) {
    // Period 1 is at index 0, so the table must hold at least one period. Year 2023 with kind "季度"
    // and month "6" gives "（2023年第二季度）".
    const AnalysisPeriod& first = state.PeriodTable.at(0);
    return QStringLiteral("（") + first.ZcfzYear + periodText(state.PeriodType, first.ZcfzMonth) +
           QStringLiteral("）");
}

QString combinedReportTitle(const RunState& state, const QString& unitName) {
    // A count of 1 still takes the unit's name; the group title starts at 2.
    return state.GroupCorpCount > 1 ? QStringLiteral("集团财务分析报告")
                                    : unitName + QStringLiteral("财务分析报告");
}

void OpenTwCombinedReport(ReportContext& rc, const QString& unitName, const TextChartLayout& layout) {
    const RunState& state = rc.app.state;
    Document& document = rc.document;
    // Set on the still empty document, every later paragraph takes the spacing over.
    document.lastParagraph().setLineSpacing(layout.lineSpacing);

    const QString title = combinedReportTitle(state, unitName);
    rc.fileTitle = title;
    document.appendText(title);
    Paragraph& titleParagraph = document.lastParagraph();
    titleParagraph.toggleBold();
    if (!layout.fontName.isEmpty()) titleParagraph.setFontName(layout.fontName);
    titleParagraph.setFontSize(18);
    titleParagraph.setAlignment(Alignment::Center);

    // Appended text takes the format in force at the end, so the lines below stay bold until the heading.
    writePeriodAndUnitLines(document, state, combinedPeriodLine(state));

    document.lastParagraph().setFontSize(14);
    // Taken before the heading is appended, because the heading text goes into the paragraph that
    // is last now; afterwards lastParagraph() is the one behind it.
    const int heading = document.paragraphCount();
    document.appendHeading(AnalysisTopics::opening().heading(ReportFamily::TextChart));
    if (!layout.fontName.isEmpty()) {
        document.paragraph(heading).setFontName(layout.fontName);
        document.lastParagraph().setFontName(layout.fontName);
    }
    Paragraph& insertion = document.lastParagraph();
    // This flips the state the paragraph has by now, so the result depends on the format calls
    // before it.
    insertion.toggleBold();
    insertion.setFontSize(12);
}
