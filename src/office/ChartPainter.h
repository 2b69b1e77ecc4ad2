#pragma once

#include "office/ChartDefinition.h"
#include "office/ChartLabels.h"
#include "office/ChartLegend.h"
#include "office/ChartValues.h"

#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QStringList>
#include <optional>
#include <utility>

// Whether our own painter draws charts of a type: the charts on two axes (lines with markers, columns and
// their cylinder, cone and pyramid kinds, bars). Pies, doughnuts and areas are drawn by the Qt Charts scene.
bool paintsChartType(ChartType type);

// Draws such a chart with a QPainter, in the Qt Charts scene's measures (margins, axes, legend), so every kind
// of chart in a report reads alike: laid out in the frame (layOutAxisChart), whose foot grows by the
// legend's rows past its first, then drawn from that layout over the whole of a canvas of
// axisChartPictureSize. Any thread may call it while the application object exists.
void paintAxisChart(const ChartDefinition& chart, QImage& canvas, const QSize& frame);
QSize axisChartPictureSize(const ChartDefinition& chart, const QSize& frame);

// An axis's text as drawn: its item's top left corner and its text.
struct AxisText {
    QPoint at;
    QString text;
};

// A column as drawn: its series, its rectangle and whether its value is positive (its shape's tip is at the
// rectangle's far end from zero).
struct DrawnColumn {
    int series = 0;
    QRectF rect;
    bool positive = true;
};

// An unbroken run of a line series' points.
struct LineRun {
    int series = 0;
    QPolygonF points;
};

// Where the parts of such a chart go in a frame, worked out before anything is drawn, and all the drawing
// reads: the plot area, the axes' rectangles, the value scale and the number of categories (whose ticks the
// grid and the axes follow), the axes' texts (beside the vertical axis from the bottom up, then below the
// horizontal one), the legend laid out in its rectangle, the columns or the lines' runs with the markers'
// radius, and, with data labels, every mark that carries a value with the place its label went (none for a
// label that found no legible place).
struct AxisChartLayout {
    explicit AxisChartLayout(ChartLegend legendOfSeries) : legend(std::move(legendOfSeries)) {}

    QRectF plot, leftAxis, bottomAxis, legendRect;
    ValueScale scale;
    qsizetype categoryCount = 1;
    bool categoryAxis = true; // the chart has categories: the category axis shows its line and ticks
    bool horizontal = false;  // a bar chart: values along x
    QList<AxisText> axisTexts;
    ChartLegend legend;
    QList<DrawnColumn> columns;
    QList<LineRun> runs;
    double markerRadius = 0;
    QList<LabelMark> marks;
    QList<std::optional<LabelPlace>> places; // one for each mark

    // A place along the category axis (category k's middle is k; the axis runs from -0.5 to n - 0.5), along
    // the value axis, and a point of both.
    double categoryPos(double x) const;
    double valuePos(double v) const;
    QPointF point(double category, double value) const;
    // Places of the ticks along the axes: the value ticks, or the category boundaries (labels between).
    double tickPos(int i) const;
    QList<double> valueTicks() const;
    QList<double> categoryTicks() const;
};
AxisChartLayout layOutAxisChart(const ChartDefinition& chart, const QSize& frame);
