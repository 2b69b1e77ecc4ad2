#pragma once

#include "office/ChartDefinition.h"

#include <QImage>

// Draws a pie, doughnut or area chart with a Qt Charts scene over the whole canvas, on a white ground with a
// CJK font (the charts on two axes are our painter's). Needs the application's thread.
void drawChartScene(const ChartDefinition& chart, QImage& canvas);
