#pragma once

#include "office/ChartDefinition.h"

#include <QImage>
#include <QSize>
#include <memory>

class QGraphicsScene;

// Draws a pie, doughnut or area chart with a Qt Charts scene over the whole canvas, on a white ground with a
// CJK font (the charts on two axes are our painter's). Needs the application's thread. The drawing is in
// chartscene/, the one place that uses Qt Charts; a chart on two axes throws OfficeError.
void drawChartScene(const ChartDefinition& chart, QImage& canvas);

// The Qt Charts scene of such a chart laid out in a picture of the size, its labels placed: what
// drawChartScene renders. Its one item is the QChart, whose series' items hold each area's (by its series'
// name) or slice's (by its category) fill.
std::unique_ptr<QGraphicsScene> layOutChartScene(const ChartDefinition& chart, const QSize& size);
