#include "office/ChartRenderer.h"

#include "office/ChartPainter.h"
#include "office/ChartPictures.h"
#include "office/ChartScene.h"

bool drawnByPainter(const ChartDefinition& chart) {
    return paintsChartType(chart.effectiveType());
}

void drawChartOn(const ChartDefinition& chart, QImage& canvas) {
    if (drawnByPainter(chart))
        paintAxisChart(chart, canvas);
    else
        drawChartScene(chart, canvas);
}

QImage drawChart(const ChartDefinition& chartDefinition, const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    drawChartOn(chartDefinition, image);
    return image;
}

QImage renderChart(const ChartDefinition& chartDefinition, const QSize& size) {
    return drawChart(chartDefinition, size).convertToFormat(QImage::Format_RGB32);
}

QByteArray renderChartPng(const ChartDefinition& chartDefinition, const QSize& size) {
    return encodeChartPng(drawChart(chartDefinition, size));
}
