/*
 * Works out chart pictures from computed values and then puts them into the document and the
 * workbook. planChartPicture settles the caption, chart and sheet name without touching either
 * target; writeChartPictures and keepChartSheets later take the same plan, so both show the same
 * charts in the same order. An empty chart in a plan means that the indicator has no valid value:
 * the document then gets a sentence and the workbook gets no sheet. The sheet counter is shared by
 * the successive planning calls, which must therefore run in chart order.
 */
#include "reports/charts/ChartPicture.h"

#include "office/ChartPictures.h"
#include "office/Document.h"
#include "office/Worksheet.h"
#include "reports/values/IndicatorReadings.h"
#include "reports/values/ValueMatrix.h"

namespace {

const QString kStandardHeader = QStringLiteral("行业标准");
const QString kCategoryAxisTitle = QStringLiteral("时间");
// Fore colours of a column chart's series 1 to 5; later series keep the gradient in the default colour.
constexpr int kColumnSchemeColours[] = {28, 27, 26, 23, 22};

// Every period value of the indicator's charted units is "/0".
bool allInvalid(const ValueMatrix& matrix, int indicator, int units) {
    // One valid value is enough to draw the chart. With no periods or no units the loops find
    // nothing, and the result is true.
    for (int u = 1; u <= units; ++u)
        for (int k = 1; k <= matrix.layout().periods; ++k)
            if (!matrix.value(indicator, u, k).isInvalid()) return false;
    return true;
}

int nextSheetNumber(const ChartPictureInput& input, int& sheetCounter) {
    // Starting from 5, the first chart of a set gets 5 and the next ones 6 and 7. Starting from 0,
    // the counter is never changed and the input's own number is used.
    if (sheetCounter == 0) return input.sheetNumberWithoutCounter;
    if (input.isFirstInSet) return sheetCounter;
    return ++sheetCounter;
}

} // namespace

ChartDefinition chartOfIndicator(const ChartValues& values, int indicator, bool group, bool withStandard) {
    const ValueMatrix& matrix = values.matrix;
    const int periods = matrix.layout().periods;
    const int units = group ? matrix.layout().units : 1;
    // The standard joins only under its header: no unlabelled category from an empty column.
    const bool standard = withStandard && values.standardColumn;
    QList<int> order;
    // Period 1 is the newest, so three periods charted oldest first give the order 3, 2, 1.
    for (int i = 1; i <= periods; ++i)
        order.append(values.oldestFirst ? periods + 1 - i : i);

    ChartDefinition chart;
    for (int k : order)
        chart.categories.append(matrix.periodHeaders().value(k - 1));
    // The extra category needs one extra point in every series, added under the same condition
    // below; otherwise points and categories would no longer line up.
    if (standard) chart.categories.append(kStandardHeader);
    for (int u = 1; u <= units; ++u) {
        ChartSeries series;
        series.name = group ? matrix.unitName(u) : matrix.label(indicator);
        for (int k : order)
            series.points.append(matrix.value(indicator, u, k).sheetCell());
        if (standard) series.points.append(matrix.standardValue(indicator, u).sheetCell());
        chart.series.append(series);
    }
    return chart;
}

PlannedChartPicture planChartPicture(const ChartValues& values, const ChartPictureInput& input,
                                     int& sheetCounter) {
    const ValueMatrix& matrix = values.matrix;
    PlannedChartPicture planned;
    planned.caption = matrix.label(input.indicator);
    if (input.captionAfterMark) planned.caption = IndicatorReadings::indicatorName(planned.caption);
    planned.opening = input.opening;
    planned.firstOfSet = input.isFirstInSet;
    planned.markAfterSentence = input.markAfterSentence;
    planned.lineBreakAfter = input.lineBreakAfter;
    // Leaves before a sheet number is taken, so an undrawn chart does not advance the counter. The
    // caption and the break flags are already set, because the sentence needs them too.
    if (allInvalid(matrix, input.indicator, input.group ? matrix.layout().units : 1)) return planned;

    ChartDefinition chart = chartOfIndicator(values, input.indicator, input.group, input.withStandard);
    chart.type = input.kind;
    if (!input.valueAxisTitle.isEmpty()) {
        chart.valueAxisTitle = input.valueAxisTitle;
        chart.categoryAxisTitle = kCategoryAxisTitle;
    }
    chart.dataLabels = true;
    // The name is given as a formula with a quoted text, which keeps a leading blank inside the
    // quotes: =" 产权比例". Only the first series is renamed.
    if (input.seriesName && !chart.series.isEmpty())
        chart.setSeriesName(0, QStringLiteral("=\"%1\"").arg(*input.seriesName));
    if (input.columnFill)
        for (int i = 0; i < chart.series.size(); ++i)
            chart.setGradientFill(i, i < 5 ? std::optional<int>(kColumnSchemeColours[i]) : std::nullopt);
    chart.transparentPlotArea = input.plainPlotArea;
    planned.sheetName = QStringLiteral("sheet%1").arg(nextSheetNumber(input, sheetCounter));
    planned.chart = chart;
    return planned;
}

void writeChartPictures(Document& document, const QList<PlannedChartPicture>& pictures) {
    // Handed to the program's queue: they are made while the report goes on.
    QList<PngBytes> pngs;
    // Only drawn charts are queued, so this list can be shorter than the list of pictures.
    for (const PlannedChartPicture& p : pictures)
        if (p.chart) pngs.append(ChartPictureQueue::shared().add(*p.chart, kReportChartPixels));
    // Moves on only when a drawn chart is placed. Both loops must skip the same pictures, or a
    // caption would stand above another chart's picture.
    qsizetype next = 0;
    for (const PlannedChartPicture& p : pictures) {
        switch (p.opening) {
        case CaptionOpening::Formatted: {
            // The mark opens a new paragraph first, so that the formatting falls on the caption
            // and not on the text before it.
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
            // Set again because the mark just appended has opened another paragraph, the one that
            // takes the picture or the sentence.
            document.lastParagraph().setAlignment(Alignment::Center);
            break;
        }
        if (p.chart) {
            document.addPicture(pngs[next++], reportChartPoints(*p.chart));
        } else {
            // The sentence stands in the paragraph after the caption, which would otherwise keep
            // the caption's centring.
            document.lastParagraph().setAlignment(Alignment::Left);
            document.appendInPlaceOfPicture(kNoChartSentence);
            if (p.markAfterSentence) document.appendText(QStringLiteral("\r"));
        }
        if (p.lineBreakAfter) document.appendText(QStringLiteral("\r\n"));
    }
}

void keepChartSheets(Worksheet& sheet, const QList<PlannedChartPicture>& pictures) {
    for (const PlannedChartPicture& p : pictures)
        if (p.chart) sheet.addChartSheet(p.sheetName, *p.chart);
}

void hideRowsAboveBlock(Worksheet& sheet, int blockRow) {
    // A block at row 10 hides rows 2 to 9, and row 1 stays visible. For a block at row 2 or above,
    // the range would be empty or reversed, so nothing is hidden.
    if (blockRow > 2) sheet.hideRows(2, blockRow - 1);
}
