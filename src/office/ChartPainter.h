#pragma once

#include "office/ChartDefinition.h"
#include "office/ChartLabels.h"

#include <QImage>
#include <QList>
#include <QStringList>

// Whether our own painter draws charts of a type: the charts on two axes (lines with markers, columns and
// their cylinder, cone and pyramid kinds, bars). Pies, doughnuts and areas are drawn by the Qt Charts scene.
bool paintsChartType(ChartType type);

// Draws such a chart over the whole canvas with a QPainter, in the Qt Charts scene's measures (margins,
// axes, legend), so every kind of chart in a report reads alike. Any thread may call it while the
// application object exists.
void paintAxisChart(const ChartDefinition& chart, QImage& canvas);

// A data label as shown: its text, its series and where it went.
struct ShownDataLabel {
    QString text;
    int series = 0;
    LabelPlace place;
};

// Where the parts of such a chart go at a size, worked out before anything is drawn: the plot area, the
// value axis's tick texts from the lowest up, each series' shapes and the data labels shown (a label that
// found no legible place is left out).
struct AxisChartLayout {
    QRectF plot;
    QStringList valueTicks;
    QList<SeriesShape> shapes;
    QList<ShownDataLabel> labels;
};
AxisChartLayout layOutAxisChart(const ChartDefinition& chart, const QSize& size);
