#pragma once

#include "office/ChartDefinition.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>

// Size at which report charts are laid out, and the size in points at which they are shown in a document
// (the width of an A4 page's text). A chart whose legend takes more than a row grows taller by those rows.
inline constexpr QSize kReportChartPixels{830, 500};
inline constexpr QSizeF kReportChartPoints{415, 250};
// The tallest a report chart is shown: an A4 page's text height (698 points) less its caption's lines.
inline constexpr double kReportChartMostPoints = 640;

// Whether the chart is drawn by our painter (the charts on two axes), and so may be drawn on any thread;
// pies, doughnuts and areas are drawn by the Qt Charts scene on the application's thread.
bool drawnByPainter(const ChartDefinition& chart);

// The size of the chart's picture laid out in a frame: the frame, grown at its foot by the legend's rows
// past the first (a chart of a large group names every unit).
QSize chartPictureSize(const ChartDefinition& chart, const QSize& frame = kReportChartPixels);
// The size in points at which a report chart's picture is shown: kReportChartPoints at its frame's scale,
// the whole made smaller where it would be taller than a page holds.
QSizeF reportChartPoints(const ChartDefinition& chart);

// Draws a chart off screen over the whole of a canvas of chartPictureSize(chart, frame)
// (ARGB32_Premultiplied), on a white ground with a CJK font. Reusing a canvas spares a fresh image's memory,
// whose first filling costs as much as the drawing. A scene-drawn chart needs a QApplication and its thread.
void drawChartOn(const ChartDefinition& chart, QImage& canvas, const QSize& frame = kReportChartPixels);
