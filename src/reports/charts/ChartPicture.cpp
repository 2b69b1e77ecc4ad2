#include "reports/charts/ChartPicture.h"

#include "office/CellRange.h"
#include "office/ChartPictures.h"
#include "office/Document.h"
#include "office/Worksheet.h"
#include "reports/frame/IndicatorReadings.h"

namespace {

const QString kStandardHeader = QStringLiteral("行业标准");
const QString kInvalid = QStringLiteral("/0");
const QString kCategoryAxisTitle = QStringLiteral("时间");
// Fore colours of a column chart's series 1 to 5; later series keep the gradient in the default colour.
constexpr int kColumnSchemeColours[] = {28, 27, 26, 23, 22};

int firstPeriodColumn(const ChartPictureInput& input) {
    return input.group ? 3 : 2;
}

// Every period cell of the row or block holds "/0". An empty cell is a value here: it differs from "/0".
bool allInvalid(const Worksheet& sheet, const ChartPictureInput& input, int periodCount) {
    const int first = firstPeriodColumn(input);
    for (int c = first; c < first + periodCount; ++c)
        for (int r = input.row; r < input.row + input.units; ++r)
            if (sheet.text(r, c) != kInvalid) return false;
    return true;
}

// The standard column joins a chart only when row 1 names it: no unlabelled category from an empty column.
bool takesStandard(const Worksheet& sheet, const ChartPictureInput& input, int periodCount) {
    return input.withStandard &&
           sheet.text(1, firstPeriodColumn(input) + periodCount).trimmed() == kStandardHeader;
}

int nextSheetNumber(const ChartPictureInput& input, int& sheetCounter) {
    if (sheetCounter == 0) return input.sheetNumberWithoutCounter;
    if (input.isFirstInSet) return sheetCounter;
    return ++sheetCounter;
}

} // namespace

QString chartRangeText(const ChartPictureInput& input, int periodCount) {
    const bool labelColumn = !input.group && !input.fromColumnB;
    const QString first = labelColumn ? QStringLiteral("A") : QStringLiteral("B");
    const int lastColumn = firstPeriodColumn(input) + periodCount - 1 + (input.withStandard ? 1 : 0);
    const QString last = columnName(lastColumn);
    if (input.group && input.groupRectangle)
        return QStringLiteral("B1:") + last + QString::number(input.row + input.units - 1);
    return first + QStringLiteral("1:") + last + QStringLiteral("1,") + first + QString::number(input.row) +
           QLatin1Char(':') + last + QString::number(input.row + input.units - 1);
}

PlannedChartPicture planChartPicture(Worksheet& sheet, int periodCount, const ChartPictureInput& input,
                                     int& sheetCounter) {
    PlannedChartPicture planned;
    planned.caption = sheet.text(input.row, 1);
    if (input.captionAfterMark) planned.caption = IndicatorReadings::indicatorName(planned.caption);
    planned.opening = input.opening;
    planned.firstOfSet = input.isFirstInSet;
    planned.markAfterSentence = input.markAfterSentence;
    planned.lineBreakAfter = input.lineBreakAfter;
    const bool invalid = allInvalid(sheet, input, periodCount);
    if (input.group && input.hideRowsAbove && input.row > 2) sheet.hideRows(2, input.row - 1);
    if (invalid) return planned;

    ChartPictureInput effective = input;
    effective.withStandard = takesStandard(sheet, input, periodCount);
    // A range from column B names no series (as the chart application then does not); the points are those
    // of the same range with the label column.
    ChartPictureInput withLabels = effective;
    withLabels.fromColumnB = false;
    withLabels.groupRectangle = false;
    ChartDefinition chart = ChartDefinition::fromRange(sheet, chartRangeText(withLabels, periodCount));
    chart.type = input.kind;
    if (!input.valueAxisTitle.isEmpty()) {
        chart.valueAxisTitle = input.valueAxisTitle;
        chart.categoryAxisTitle = kCategoryAxisTitle;
    }
    chart.dataLabels = true;
    if (input.seriesName && !chart.series.isEmpty())
        chart.setSeriesName(0, QStringLiteral("=\"%1\"").arg(*input.seriesName));
    if (input.columnFill)
        for (int i = 0; i < chart.series.size(); ++i)
            chart.setGradientFill(i, i < 5 ? std::optional<int>(kColumnSchemeColours[i]) : std::nullopt);
    chart.transparentPlotArea = input.plainPlotArea;
    sheet.addChartSheet(QStringLiteral("sheet%1").arg(nextSheetNumber(input, sheetCounter)), chart);
    planned.chart = chart;
    return planned;
}

void writeChartPictures(Document& document, const QList<PlannedChartPicture>& pictures) {
    const ChartPictureWay way = chartPictureWay();
    QList<PngBytes> pngs;
    if (way.queued) {
        // Handed to the program's queue: they are made while the report goes on.
        for (const PlannedChartPicture& p : pictures)
            if (p.chart)
                pngs.append(ChartPictureQueue::shared().add(*p.chart, kReportChartPixels));
    } else {
        QList<ChartDefinition> charts;
        for (const PlannedChartPicture& p : pictures)
            if (p.chart) charts.append(*p.chart);
        for (const QByteArray& png : renderChartPngs(charts, kReportChartPixels))
            pngs.append(png);
    }
    qsizetype next = 0;
    for (const PlannedChartPicture& p : pictures) {
        switch (p.opening) {
        case CaptionOpening::Formatted: {
            document.appendText(QStringLiteral("\r"));
            Paragraph& caption = document.lastParagraph();
            caption.setFontName(QStringLiteral("宋体"));
            caption.setFontSize(12);
            caption.setAlignment(Alignment::Center);
            document.appendText(p.caption + QStringLiteral("\r"));
            break;
        }
        case CaptionOpening::TwoMarksUnformatted:
            document.appendText(QStringLiteral("\r\r") + p.caption + QStringLiteral("\r"));
            break;
        case CaptionOpening::SeparatedCentred:
            if (!p.firstOfSet) document.appendText(QStringLiteral("\r\r"));
            document.appendText(p.caption);
            document.lastParagraph().setAlignment(Alignment::Center);
            document.appendText(QStringLiteral("\r"));
            document.lastParagraph().setAlignment(Alignment::Center);
            break;
        }
        if (p.chart) {
            document.addPicture(pngs[next++], kReportChartPoints);
        } else {
            document.lastParagraph().setAlignment(Alignment::Left);
            document.appendText(kNoChartSentence);
            if (p.markAfterSentence) document.appendText(QStringLiteral("\r"));
        }
        if (p.lineBreakAfter) document.appendText(QStringLiteral("\r\n"));
    }
}

void AppendChartPicture(Document& document, Worksheet& sheet, int periodCount, const ChartPictureInput& input,
                        int& sheetCounter) {
    writeChartPictures(document, {planChartPicture(sheet, periodCount, input, sheetCounter)});
}
