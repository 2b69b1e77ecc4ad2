#include "office/ChartStyle.h"

#include <QLinearGradient>
#include <algorithm>

QFont chartFont(int pixelSize, double scale) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("sans-serif")});
    font.setPixelSize(std::max(1, int(pixelSize * scale + 0.5)));
    return font;
}

double chartScale(const QSize& size) {
    return std::max(1.0, std::min(size.width() / 480.0, size.height() / 300.0));
}

QColor seriesColor(int index) {
    static const QRgb colors[kPaletteSize] = {0x4472C4, 0xED7D31, 0xA5A5A5, 0xFFC000, 0x5B9BD5, 0x70AD47,
                                              0x264478, 0x9E480E, 0x636363, 0x997300, 0x255E91, 0x43682B};
    return QColor(colors[index % kPaletteSize]);
}

SeriesLook seriesLookOf(const ChartDefinition& chart, int index) {
    // Rounds past the last shape or hatching start again: a chart of more than 108 series.
    static const MarkerShape markers[] = {MarkerShape::Circle,       MarkerShape::Diamond,
                                          MarkerShape::TriangleUp,   MarkerShape::TriangleDown,
                                          MarkerShape::TriangleLeft, MarkerShape::TriangleRight,
                                          MarkerShape::Star,         MarkerShape::Plus,
                                          MarkerShape::Cross};
    // Lightness steps of the columns' further palettes, lighter and darker in turn, each of its own size so
    // that a step turned round where it would run past white or black still differs from the others.
    static const double lightness[] = {0, 0.22, -0.17, 0.34, -0.28, 0.11, -0.06, 0.40, -0.45};
    static_assert(std::size(markers) == std::size(lightness));
    const int round = (index / kPaletteSize) % int(std::size(markers));
    const QColor color = seriesColorOf(chart, index);
    if (chart.effectiveType() == ChartType::LineMarkers) return SeriesLook{color, markers[round]};
    if (round == 0) return SeriesLook{color, MarkerShape::Circle};
    float h = 0, s = 0, l = 0;
    color.getHslF(&h, &s, &l);
    double shifted = l + lightness[round];
    if (shifted > 0.95 || shifted < 0.05) shifted = l - lightness[round];
    shifted = std::clamp(shifted, 0.0, 1.0);
    return SeriesLook{QColor::fromHslF(h, s, float(shifted)), MarkerShape::Circle};
}

QColor seriesColorOf(const ChartDefinition& chart, int index) {
    const ChartSeries& s = chart.series[index];
    if (s.schemeColor) {
        const QColor c = schemeColor(*s.schemeColor);
        if (c.isValid()) return c;
    }
    return seriesColor(index);
}

QBrush seriesBrushOf(const ChartDefinition& chart, int index, bool horizontalBars) {
    return seriesFill(chart.series[index], seriesColorOf(chart, index), horizontalBars);
}

QBrush seriesFill(const ChartSeries& series, const QColor& color, bool horizontalBars) {
    return series.gradient ? oneColourGradient(color, *series.gradient, horizontalBars) : QBrush(color);
}

QBrush oneColourGradient(const QColor& color, const GradientFill& fill, bool horizontalBars) {
    // Degree 0.5 is the colour itself; below it the colour is mixed with black, above it with white.
    const double d = std::clamp(fill.degree, 0.0, 1.0);
    QColor shade = color;
    if (d < 0.5) {
        const double k = d / 0.5;
        shade =
            QColor::fromRgbF(float(color.redF() * k), float(color.greenF() * k), float(color.blueF() * k));
    } else if (d > 0.5) {
        const double k = (d - 0.5) / 0.5;
        shade = QColor::fromRgbF(float(color.redF() + (1 - color.redF()) * k),
                                 float(color.greenF() + (1 - color.greenF()) * k),
                                 float(color.blueF() + (1 - color.blueF()) * k));
    }
    QLinearGradient g(0, 0, horizontalBars ? 0 : 1, horizontalBars ? 1 : 0);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setColorAt(0, shade);
    g.setColorAt(0.5, color);
    g.setColorAt(1, shade);
    return QBrush(g);
}
