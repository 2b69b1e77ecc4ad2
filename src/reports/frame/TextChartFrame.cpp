#include "reports/frame/TextChartFrame.h"

#include "common/Database.h"
#include "common/RunState.h"
#include "office/Document.h"
#include "reports/frame/ReportContext.h"
#include "reports/frame/SelfDefIndices.h"
#include "reports/frame/WordReport.h"

#include <QStringList>

TextChartLayout TextChartLayout::fromChoices(const QString& lineSpacingText, const QString& fontText) {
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
    document.appendText(title);
    Paragraph& titleParagraph = document.lastParagraph();
    titleParagraph.toggleBold();
    if (!layout.fontName.isEmpty()) titleParagraph.setFontName(layout.fontName);
    titleParagraph.setFontSize(18);
    titleParagraph.setAlignment(Alignment::Center);
    writeHeadAfterTitle(document, state, topicText);

    rc.sheet = std::make_unique<Worksheet>();
    rc.deliverSheet = false;
    return countSelfDefIndices(rc.app.db, topicText);
}

int BeginTextChartSection(ReportContext& rc, const QString& topicText, const TextChartLayout& layout) {
    static const QStringList headedTopics = {
        QStringLiteral("获利分析"),     QStringLiteral("偿债分析"),     QStringLiteral("营运分析"),
        QStringLiteral("资产结构分析"), QStringLiteral("资本结构分析"), QStringLiteral("收入分析"),
        QStringLiteral("成本费用分析"), QStringLiteral("现金流量分析"), QStringLiteral("风险分析"),
        QStringLiteral("成长分析"),
    };
    Document& document = rc.document;
    document.appendText(QStringLiteral("\r\r"));
    if (headedTopics.contains(topicText)) {
        document.lastParagraph().setFontSize(14);
        document.appendText(topicText + QLatin1Char('\r'));
        if (!layout.fontName.isEmpty()) document.setFontName(layout.fontName);
    }
    Paragraph& spacer = document.lastParagraph();
    spacer.setFontSize(14);
    spacer.setAlignment(Alignment::Left);
    document.appendText(QStringLiteral("\r"));
    Paragraph& insertion = document.lastParagraph();
    insertion.toggleBold();
    insertion.setFontSize(12);

    // Each section works in a sheet of its own, never delivered.
    rc.sheet = std::make_unique<Worksheet>();
    return countSelfDefIndices(rc.app.db, topicText);
}

void EndTextChartReport(ReportContext& rc) {
    rc.deliverSheet = rc.app.state.ExportExcel;
    if (!rc.deliverSheet) rc.sheet = std::make_unique<Worksheet>();
    EndWordReport(rc);
}
