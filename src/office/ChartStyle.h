#pragma once

#include "office/ChartDefinition.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QSize>

// Looks shared by every chart: the CJK font, series colours and the one-colour gradient (the scene's axes
// are styled in chartscene/AxisStyle.h).
// pixelSize is for a chart of about 480 x 300 pixels; scale enlarges it for bigger pictures.
QFont chartFont(int pixelSize, double scale = 1.0);
// How much text and lines grow in a picture of the size, so a big chart shown small in a page stays readable.
double chartScale(const QSize& size);

// The series colours: the palette's 12, then 88 more, each at least 14.5 apart in CIE Lab (ΔE76) from every
// other of the 100 (the palette's own are 12 apart at the least), from every scheme colour a series may name
// (so from the reports' own column colours), from the white ground and from the grey plot area; none darker
// than CIE L* 40 or lighter than 85 (the palette's darkest, #264478, has L* 29). Past the last they start
// again (see seriesLook).
QColor seriesColor(int index);
// How many series the palette's colours are for, as they always were, and how many colours there are.
inline constexpr int kPaletteSize = 12;
inline constexpr int kSeriesColorCount = 100;

// The shape of a line series' markers: the round marker, then others for each later round of the palette.
enum class MarkerShape { Circle, Diamond, TriangleUp, TriangleDown, TriangleLeft, TriangleRight, Star, Plus, Cross };

// How a series is told from the others of its chart. Each of the first 100 has a colour of its own; a line
// series also takes a marker shape of its own in each round of 12 series past the palette's round (whose
// markers are round). The next 100 take the colours again hollow: white inside, outlined in the colour. From
// 200 on the colours come round again solid; a line's marker then still differs from those of the series
// 100 and 200 before. So no two series of a chart look alike up to 200 series, and no two lines' up to
// 1,404. A pie's slices, which show no marker, are told apart by colour alone, one each up to 100 slices.
struct SeriesLook {
    QColor color;
    MarkerShape marker = MarkerShape::Circle;
    bool hollow = false;
    bool operator==(const SeriesLook&) const = default;
};
// The look of the series (or pie slice) at the index in a chart of the type.
SeriesLook seriesLook(ChartType type, int index);
// The look of a chart's series: as seriesLook, but that a series of the palette's round that names a
// colour of its own (a scheme entry) shows that colour.
SeriesLook seriesLookOf(const ChartDefinition& chart, int index);

// A series' fill in a colour of its look: the colour, or the series' one-colour gradient of it.
QBrush seriesFill(const ChartSeries& series, const QColor& color, bool horizontalBars);
// The fill of a shape of the look (a column, an area, a slice, a key): white for a hollow look (whose
// outline takes the colour), else as seriesFill.
QBrush lookFill(const SeriesLook& look, const ChartSeries& series, bool horizontalBars);
// A one-colour gradient: the colour shaded toward black by the degree (0 dark, 1 light) at the bar's
// edges, the colour itself along its middle; across a column, or across a horizontal bar.
QBrush oneColourGradient(const QColor& color, const GradientFill& fill, bool horizontalBars);

// A line series' marker of a shape, about a point, as wide and high as a circle of the radius; the legend
// draws a line series' key as its marker.
QPainterPath markerPath(MarkerShape shape, const QPointF& p, double r);
