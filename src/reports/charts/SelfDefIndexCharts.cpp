/*
 * Planning works from the computed values alone and touches neither document nor sheet. Drawing
 * then gives the one finished list first to the document and after that to the chart sheets, so
 * both hold the same charts.
 */
#include "reports/charts/SelfDefIndexCharts.h"

#include "reports/values/IndicatorReadings.h"
#include "reports/values/ValueMatrix.h"

QList<PlannedChartPicture> planSelfDefIndexCharts(const ChartValues& values, int fixedIndicators) {
    const ValueMatrix& matrix = values.matrix;
    const IndicatorLayout& layout = matrix.layout();
    QList<PlannedChartPicture> pictures;
    int noCounter = 0; // self-defined charts are named by their row alone
    // With 104 fixed indicators and 3 labelled indices, n runs from 105 to 107. A blank label ends
    // the loop, so labelled rows after a gap get no chart.
    for (int n = fixedIndicators + 1; n <= layout.indicators && !matrix.label(n).trimmed().isEmpty(); ++n) {
        ChartPictureInput input;
        input.indicator = n;
        input.group = layout.group;
        input.kind = ChartType::LineMarkers;
        input.valueAxisTitle = QStringLiteral("比率");
        input.sheetNumberWithoutCounter = layout.row(n) + 2;
        if (!layout.group) input.seriesName = IndicatorReadings::indicatorName(matrix.label(n));
        pictures.append(planChartPicture(values, input, noCounter));
    }
    return pictures;
}

void DrawSelfDefIndexCharts(Document& document, Worksheet& sheet, const ChartValues& values,
                            int fixedIndicators) {
    const QList<PlannedChartPicture> pictures = planSelfDefIndexCharts(values, fixedIndicators);
    writeChartPictures(document, pictures);
    keepChartSheets(sheet, pictures);
}
