#pragma once

#include "office/ChartSpec.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>

// Size at which report charts are drawn, and the size in points at which they are shown in a document
// (the width of an A4 page's text).
inline constexpr QSize kReportChartPixels{830, 500};
inline constexpr QSizeF kReportChartPoints{415, 250};

// Draws a chart off screen with Qt Charts, on a white ground with a CJK font. Needs a QApplication.
QImage renderChart(const ChartSpec& chart, const QSize& size = kReportChartPixels);
// The same, as PNG bytes.
QByteArray renderChartPng(const ChartSpec& chart, const QSize& size = kReportChartPixels);
