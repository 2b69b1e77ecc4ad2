#pragma once

#include "office/ChartPictures.h"
#include "office/ChartRenderer.h"

#include <QByteArray>
#include <QImage>

// A chart's picture as the tests and benchmarks look at it: drawn on a new canvas of its own, opaque, in the
// painter's own format; read as RGB32; or encoded as the report's PNG bytes. The program draws through its
// chart workers (ChartPictureQueue) instead, reusing their canvases.
inline QImage drawChart(const ChartDefinition& chart, const QSize& frame = kReportChartPixels) {
    QImage image(chartPictureSize(chart, frame), QImage::Format_ARGB32_Premultiplied);
    drawChartOn(chart, image, frame);
    return image;
}

inline QImage renderChart(const ChartDefinition& chart, const QSize& frame = kReportChartPixels) {
    return drawChart(chart, frame).convertToFormat(QImage::Format_RGB32);
}

inline QByteArray renderChartPng(const ChartDefinition& chart, const QSize& frame = kReportChartPixels) {
    return encodeChartPng(drawChart(chart, frame));
}
