#pragma once

#include "office/ChartDefinition.h"

#include <QImage>

// Draws a chart with a Qt Charts scene over the whole canvas, on a white ground with a CJK font: the way
// for pies, doughnuts and areas, and the former way for every kind. Needs the application's thread.
void drawChartScene(const ChartDefinition& chart, QImage& canvas);
