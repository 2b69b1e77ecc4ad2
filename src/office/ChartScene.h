#pragma once

#include "office/ChartDefinition.h"

#include <QImage>

// Draws a pie, doughnut or area chart with a Qt Charts scene over the whole canvas, on a white ground with a
// CJK font (the charts on two axes are our painter's). Needs the application's thread. The scene is drawn
// by the chart scene module (ChartSceneModule.h), loaded on the first call; throws OfficeError when the
// module cannot be loaded.
void drawChartScene(const ChartDefinition& chart, QImage& canvas);

// Loads that module now, so that the first pie, doughnut or area does not wait for Qt Charts: for a thread
// of its own once the program's first window shows (the drawing stays on the application's thread). False
// when the module cannot be loaded, and drawChartScene then says why. Later calls return at once.
bool preloadChartScene();
