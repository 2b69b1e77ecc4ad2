#pragma once

#include "office/ChartDefinition.h"

#include <QImage>

// Whether our own painter draws charts of a type: the charts on two axes (lines with markers, columns and
// their cylinder, cone and pyramid kinds, bars). Pies, doughnuts and areas are drawn by the Qt Charts scene.
bool paintsChartType(ChartType type);

// Draws such a chart over the whole canvas with a QPainter, laid out as the Qt Charts scene lays out the
// same chart (margins, axes, legend, data labels), without building the scene. Any thread may call it while
// the application object exists.
void paintAxisChart(const ChartDefinition& chart, QImage& canvas);
