#pragma once

#include "office/ChartDefinition.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QSize>

// Looks shared by every chart: the CJK font, series colours and the one-colour gradient (the scene's axes
// are styled in chartscene/AxisStyle.h).
// pixelSize is for a chart of about 480 x 300 pixels; scale enlarges it for bigger pictures.
QFont chartFont(int pixelSize, double scale = 1.0);
// How much text and lines grow in a picture of the size, so a big chart shown small in a page stays readable.
double chartScale(const QSize& size);
QColor seriesColor(int index);
// How many series the palette tells apart by colour alone.
inline constexpr int kPaletteSize = 12;

// The shape of a line series' markers: the round marker, then others for the series past the palette.
enum class MarkerShape { Circle, Diamond, TriangleUp, TriangleDown, TriangleLeft, TriangleRight, Star, Plus, Cross };

// How a series is told from the others. The palette's first round of series shows its colours as they are;
// in each later round a line keeps the colours and takes a marker shape of its own, a column takes the
// colours lighter or darker by a step of its own (a further palette), so no two series of a chart look alike,
// however many units a group has.
struct SeriesLook {
    QColor color;
    MarkerShape marker = MarkerShape::Circle;
    bool operator==(const SeriesLook&) const = default;
};
SeriesLook seriesLookOf(const ChartDefinition& chart, int index);
// The colour of a chart's series: its scheme colour when it has one, else the palette's by place.
QColor seriesColorOf(const ChartDefinition& chart, int index);
// Its fill: that colour, or the one-colour gradient when the series has one.
QBrush seriesBrushOf(const ChartDefinition& chart, int index, bool horizontalBars);
// A series' fill in a colour of its look: the colour, or the series' one-colour gradient of it.
QBrush seriesFill(const ChartSeries& series, const QColor& color, bool horizontalBars);
// A one-colour gradient: the colour shaded toward black by the degree (0 dark, 1 light) at the bar's
// edges, the colour itself along its middle; across a column, or across a horizontal bar.
QBrush oneColourGradient(const QColor& color, const GradientFill& fill, bool horizontalBars);
