#pragma once

#include "office/ChartDefinition.h"
#include "office/ChartLabels.h"

#include <QImage>
#include <QList>
#include <QStringList>

// Whether our own painter draws charts of a type: the charts on two axes (lines with markers, columns and
// their cylinder, cone and pyramid kinds, bars). Pies, doughnuts and areas are drawn by the Qt Charts scene.
bool paintsChartType(ChartType type);

// Draws such a chart with a QPainter, in the Qt Charts scene's measures (margins, axes, legend), so every kind
// of chart in a report reads alike: laid out in the frame, whose foot grows by the legend's rows past its
// first, over the whole of a canvas of axisChartPictureSize. Any thread may call it while the application
// object exists.
void paintAxisChart(const ChartDefinition& chart, QImage& canvas, const QSize& frame);
QSize axisChartPictureSize(const ChartDefinition& chart, const QSize& frame);

// A data label as shown: its text, its series, where it went and its mark (in AxisChartLayout::marks).
struct ShownDataLabel {
    QString text;
    int series = 0;
    LabelPlace place;
    qsizetype mark = -1;
};

// A legend entry as shown: its series, its name as shown, its key's square and its name's box.
struct ShownLegendEntry {
    int series = 0;
    QString text;
    QRectF key;
    QRectF textBox;
};

// Where the parts of such a chart go in a frame, worked out before anything is drawn: the picture's size,
// the plot area, the value axis's tick texts from the lowest up, each series' shapes, the data labels shown
// (a label that found no legible place is left out) and the legend's entries; with data labels, every mark
// that carries a value, labelled or not, and where the value axis's zero lies (along x in a bar chart).
struct AxisChartLayout {
    QSize picture;
    QRectF plot;
    QStringList valueTicks;
    QList<SeriesShape> shapes;
    QList<ShownDataLabel> labels;
    QList<ShownLegendEntry> legend;
    QList<LabelMark> marks;
    double zero = 0;
    bool horizontal = false;
};
AxisChartLayout layOutAxisChart(const ChartDefinition& chart, const QSize& frame);
