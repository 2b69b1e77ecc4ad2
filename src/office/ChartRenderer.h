#pragma once

#include "office/ChartDefinition.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>

// Size at which report charts are drawn, and the size in points at which they are shown in a document
// (the width of an A4 page's text).
inline constexpr QSize kReportChartPixels{830, 500};
inline constexpr QSizeF kReportChartPoints{415, 250};

// Whether the chart is drawn by our painter (the charts on two axes), and so may be drawn on any thread;
// pies, doughnuts and areas are drawn by the Qt Charts scene on the application's thread.
bool drawnByPainter(const ChartDefinition& chart);

// Draws a chart off screen over the whole of a canvas of the size wanted (ARGB32_Premultiplied), on a white
// ground with a CJK font. Reusing a canvas spares a fresh image's memory, whose first filling costs as much
// as the drawing. A scene-drawn chart needs a QApplication and its thread.
void drawChartOn(const ChartDefinition& chart, QImage& canvas);
// The same on a new image, opaque, in the painter's own format (no conversion after drawing).
QImage drawChart(const ChartDefinition& chart, const QSize& size = kReportChartPixels);
// The same picture as RGB32.
QImage renderChart(const ChartDefinition& chart, const QSize& size = kReportChartPixels);
// The same, as PNG bytes (see encodeChartPng).
QByteArray renderChartPng(const ChartDefinition& chart, const QSize& size = kReportChartPixels);
