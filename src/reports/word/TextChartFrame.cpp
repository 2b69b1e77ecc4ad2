/*
 * Frames a text-and-chart report around the caller's own content: BeginTextChartReport writes the
 * head, BeginTextChartSection starts a further topic in the same document, and EndTextChartReport
 * closes it. They share the ReportContext, whose scratch sheet is replaced at each start, so
 * content must be taken from a sheet before the next section begins.
 */
#include "reports/word/TextChartFrame.h"

#include "common/AnalysisTopic.h"
#include "common/Database.h"
#include "common/RunState.h"
#include "office/Document.h"
#include "reports/run/ReportContext.h"
#include "reports/run/SelfDefIndices.h"
#include "reports/word/WordReport.h"

TextChartLayout TextChartLayout::fromChoices(const QString& lineSpacingText, const QString& fontText) {
    // The spacing starts as OneAndHalf, so an unknown text has to reset it to nullopt explicitly.
    // The font starts empty and needs no such branch.
    TextChartLayout layout;
    if (lineSpacingText == QStringLiteral("单倍行距"))
        layout.lineSpacing = LineSpacing::Single;
    else if (lineSpacingText == QStringLiteral("1.5倍行距"))
        layout.lineSpacing = LineSpacing::OneAndHalf;
    else if (lineSpacingText == QStringLiteral("2倍行距"))
        layout.lineSpacing = LineSpacing::Double;
    else
        layout.lineSpacing = std::nullopt;

    if (fontText == QStringLiteral("宋体"))
        layout.fontName = QStringLiteral("宋体");
    else if (fontText == QStringLiteral("楷体"))
        layout.fontName = QStringLiteral("楷体_GB2312");
    else if (fontText == QStringLiteral("隶书"))
        layout.fontName = QStringLiteral("隶书");
    return layout;
}

int BeginTextChartReport(ReportContext& rc, const QString& unitName, const QString& topicText,
                         const TextChartLayout& layout) {
    const RunState& state = rc.app.state;
    Document& document = rc.document;
    // Set on the first paragraph, every later paragraph takes the spacing over.
    document.lastParagraph().setLineSpacing(layout.lineSpacing);

    const QString title = reportTitle(state, unitName);
    rc.fileTitle = title + topicText;
    writeReportTitle(document, title, layout.fontName);
    writeHeadAfterTitle(document, state, topicText);

    // Delivery stays off until EndTextChartReport decides on it.
    rc.sheet = std::make_unique<Worksheet>();
    rc.deliverSheet = false;
    return int(rc.selfDefs.ofTopic(topicText).size());
}

int BeginTextChartSection(ReportContext& rc, const AnalysisTopic& topic, const TextChartLayout& layout) {
    Document& document = rc.document;
    document.appendText(QStringLiteral("\r\r"));
    // Every topic but the opening one gets its heading; the opening section writes its own.
    if (!topic.opensReport()) {
        document.lastParagraph().setFontSize(14);
        document.appendHeading(topic.text);
        if (!layout.fontName.isEmpty()) document.setFontName(layout.fontName);
    }
    Paragraph& spacer = document.lastParagraph();
    spacer.setFontSize(14);
    spacer.setAlignment(Alignment::Left);
    document.appendText(QStringLiteral("\r"));
    // Fetched again because the appended break makes a new last paragraph; spacer still means the
    // one before. toggleBold flips the weight taken over, so an extra toggle earlier would reverse
    // the result here.
    Paragraph& insertion = document.lastParagraph();
    insertion.toggleBold();
    insertion.setFontSize(12);

    // Each section works in a sheet of its own, never delivered.
    rc.sheet = std::make_unique<Worksheet>();
    return int(rc.selfDefs.ofTopic(topic.text).size());
}

void EndTextChartReport(ReportContext& rc) {
    // With ExportExcel on, the sheet handed over is the one set by the latest start. Otherwise an
    // empty sheet takes its place.
    rc.deliverSheet = rc.app.state.ExportExcel;
    if (!rc.deliverSheet) rc.sheet = std::make_unique<Worksheet>();
    EndWordReport(rc);
}
