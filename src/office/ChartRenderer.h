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

// How a chart is drawn. Painter: our own QPainter drawing for the charts on two axes (any thread), the Qt
// Charts scene for pies, doughnuts and areas (the application's thread). Scene: the Qt Charts scene for
// every kind, the way charts were drawn before; the benchmarks measure the two against each other.
enum class ChartDrawing { Painter, Scene };

// Whether the chart is drawn by our painter, and so may be drawn on any thread.
bool drawnByPainter(const ChartDefinition& chart, ChartDrawing drawing = ChartDrawing::Painter);

// Draws a chart off screen over the whole of a canvas of the size wanted (ARGB32_Premultiplied), on a white
// ground with a CJK font. Reusing a canvas spares a fresh image's memory, whose first filling costs as much
// as the drawing. A scene-drawn chart needs a QApplication and its thread.
void drawChartOn(const ChartDefinition& chart, QImage& canvas, ChartDrawing drawing = ChartDrawing::Painter);
// The same on a new image, opaque, in the painter's own format (no conversion after drawing).
QImage drawChart(const ChartDefinition& chart, const QSize& size = kReportChartPixels);
// The same picture as RGB32.
QImage renderChart(const ChartDefinition& chart, const QSize& size = kReportChartPixels);
// The same, as PNG bytes (see encodeChartPng; for many charts renderChartPngs overlaps the work).
QByteArray renderChartPng(const ChartDefinition& chart, const QSize& size = kReportChartPixels);
