#pragma once

#include "office/ChartDefinition.h"

#include <QBrush>
#include <QImage>
#include <QList>
#include <QPen>

// Draws a pie, doughnut or area chart with a Qt Charts scene over the whole canvas, on a white ground with a
// CJK font (the charts on two axes are our painter's). Needs the application's thread. The drawing is in
// chartscene/, the one place that uses Qt Charts; a chart on two axes throws OfficeError.
void drawChartScene(const ChartDefinition& chart, QImage& canvas);

// How the scene fills and outlines each area of an area chart (by its series) or each slice of a pie or
// doughnut (by its category) laid out in a picture of the size, as the scene's items hold them: the looks
// of ChartStyle.h, as the painter's series of the same place take them.
struct SceneFill {
    int index = 0;
    QBrush brush;
    QPen pen;
};
QList<SceneFill> chartSceneFills(const ChartDefinition& chart, const QSize& size);
