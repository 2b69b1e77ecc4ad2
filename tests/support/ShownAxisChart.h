#pragma once

#include "office/ChartPainter.h"
#include "office/ChartRenderer.h"
#include "office/ChartValues.h"

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QStringList>

// A chart on two axes as the tests look at it, read from the layout the painter draws: what a reader sees
// of it, gathered for the rules the tests check.

// A data label as shown: its text, its series, where it went and its mark (in ShownAxisChart::marks).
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

// The picture's size, the plot area, the value axis's tick texts from the lowest up, each series' shapes (a
// column with its mark, a line's markers and segments), the data labels shown, the legend's entries and,
// with data labels, every mark that carries a value, labelled or not, and where the value axis's zero lies
// (along x in a bar chart).
struct ShownAxisChart {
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

inline ShownAxisChart shownAxisChart(const ChartDefinition& chart, const QSize& frame = kReportChartPixels) {
    const AxisChartLayout layout = layOutAxisChart(chart, frame);
    ShownAxisChart out;
    out.picture = chartPictureSize(chart, frame);
    out.plot = layout.plot;
    const bool percent = ChartValues(chart).percent();
    for (int i = 0; i < layout.scale.ticks; ++i)
        out.valueTicks.append(layout.scale.label(i, percent));
    // With data labels every column carries a mark, in the same order.
    for (qsizetype i = 0; i < layout.columns.size(); ++i) {
        const DrawnColumn& c = layout.columns[i];
        out.shapes.append(SeriesShape{c.series, c.rect, std::nullopt, false, layout.marks.isEmpty() ? -1 : i});
    }
    const double r = layout.markerRadius;
    for (const LineRun& run : layout.runs) {
        for (const QPointF& p : run.points)
            out.shapes.append(SeriesShape{run.series, QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r), std::nullopt, true});
        for (qsizetype k = 1; k < run.points.size(); ++k) {
            const QLineF segment(run.points[k - 1], run.points[k]);
            out.shapes.append(SeriesShape{run.series, QRectF(segment.p1(), segment.p2()).normalized(), segment, true});
        }
    }
    out.marks = layout.marks;
    for (qsizetype i = 0; i < layout.marks.size(); ++i)
        if (layout.places[i]) out.labels.append({layout.marks[i].text, layout.marks[i].series, *layout.places[i], i});
    const QList<ChartLegend::Entry> entries = layout.legend.entries(layout.legendRect);
    for (qsizetype i = 0; i < entries.size(); ++i)
        out.legend.append({int(i), entries[i].shown, entries[i].key, entries[i].text});
    out.zero = layout.valuePos(0);
    out.horizontal = layout.horizontal;
    return out;
}
