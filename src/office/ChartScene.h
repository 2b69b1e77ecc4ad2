#pragma once

#include "office/ChartDefinition.h"

#include <QImage>

// Draws a pie, doughnut or area chart with a Qt Charts scene over the whole canvas, on a white ground with a
// CJK font (the charts on two axes are our painter's). Needs the application's thread. The drawing is in
// chartscene/, the one place that uses Qt Charts; a chart on two axes throws OfficeError.
void drawChartScene(const ChartDefinition& chart, QImage& canvas);
