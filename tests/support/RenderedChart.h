#pragma once

#include "office/ChartPictures.h"
#include "office/ChartRenderer.h"

#include <QByteArray>
#include <QImage>

// A chart's picture as the tests look at it: drawn on a canvas of its own and read as RGB32, or encoded as
// the report's PNG bytes. The program draws through its chart workers (ChartPictureQueue) instead.
inline QImage renderChart(const ChartDefinition& chart, const QSize& frame = kReportChartPixels) {
    return drawChart(chart, frame).convertToFormat(QImage::Format_RGB32);
}

inline QByteArray renderChartPng(const ChartDefinition& chart, const QSize& frame = kReportChartPixels) {
    return encodeChartPng(drawChart(chart, frame));
}
