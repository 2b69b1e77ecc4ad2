/*
 * Sends each chart by its effective type to the axis painter or to the Qt Charts scene, and sizes
 * its picture by the same choice, so canvas and drawing agree.
 */
#include "office/ChartRenderer.h"

#include "office/ChartPainter.h"
#include "office/ChartScene.h"

bool drawnByPainter(const ChartDefinition& chart) {
    return paintsChartType(chart.effectiveType());
}

QSize chartPictureSize(const ChartDefinition& chart, const QSize& frame) {
    return drawnByPainter(chart) ? axisChartPictureSize(chart, frame) : frame;
}

QSizeF reportChartPoints(const ChartDefinition& chart) {
    const QSize picture = chartPictureSize(chart, kReportChartPixels);
    const QSizeF shown(kReportChartPoints.width() * picture.width() / kReportChartPixels.width(),
                       kReportChartPoints.height() * picture.height() / kReportChartPixels.height());
    // A picture of 830 x 1400 pixels comes to 415 x 700 points and is shrunk both ways to about
    // 379 x 640.
    return shown.height() > kReportChartMostPoints ? shown * (kReportChartMostPoints / shown.height()) : shown;
}

void drawChartOn(const ChartDefinition& chart, QImage& canvas, const QSize& frame) {
    if (drawnByPainter(chart))
        paintAxisChart(chart, canvas, frame);
    else
        drawChartScene(chart, canvas);
}
