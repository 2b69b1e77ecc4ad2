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

// Draws a chart off screen with Qt Charts, on a white ground with a CJK font. Needs a QApplication and
// its thread. The image is opaque, in the painter's own format (no conversion after drawing).
QImage drawChart(const ChartDefinition& chart, const QSize& size = kReportChartPixels);
// The same, drawn over the whole of a canvas of the size wanted (ARGB32_Premultiplied). Reusing a canvas
// spares a fresh image's memory, whose first filling costs as much as the drawing.
void drawChartOn(const ChartDefinition& chart, QImage& canvas);
// The same picture as RGB32.
QImage renderChart(const ChartDefinition& chart, const QSize& size = kReportChartPixels);
// The same, as PNG bytes (see encodeChartPng; for many charts renderChartPngs overlaps the work).
QByteArray renderChartPng(const ChartDefinition& chart, const QSize& size = kReportChartPixels);
