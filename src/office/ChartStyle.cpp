#include "office/ChartStyle.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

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
    // The palette's 12, then colours picked one at a time from those whose channels are multiples of 0x11,
    // of CIE L* 40 to 85 and chroma at most 75 (no neon): each the one farthest (ΔE76) from the palette, the
    // 56 scheme colours a series may name, the white ground, the grey plot area and those picked before it.
    // The least distance so left is 14.8; each colour is also 16 or more from the one before it, so
    // neighbouring columns and keys differ most.
    static const QRgb colors[kSeriesColorCount] = {
        0x4472C4, 0xED7D31, 0xA5A5A5, 0xFFC000, 0x5B9BD5, 0x70AD47, 0x264478, 0x9E480E, 0x636363, 0x997300,
        0x255E91, 0x43682B, //
        0x00EE99, 0xEE44AA, 0xCC0044, 0xAA7755, 0x99AA77, 0xEEAAAA, 0xDDBB55, 0x994444, 0x9955CC, 0xAA66AA,
        0x66DDAA, 0xEE77EE, 0xEE5544, 0xFF6699, 0x996677, 0xCCCC33, 0x66DD66, 0xEE9966, 0x66AABB, 0xBB99BB,
        0x00AA55, 0x998844, 0xAADD88, 0xBB0066, 0x99CCBB, 0x666644, 0xBB44AA, 0xCC9900, 0xCC6688, 0xEEBBFF,
        0x0099FF, 0x7755AA, 0xAABB55, 0x336677, 0xAA99DD, 0xCCBB99, 0x779900, 0x447711, 0x6666DD, 0xCC7777,
        0x669988, 0x88DDEE, 0xDD66AA, 0xFF99EE, 0xCCBB77, 0x0088AA, 0x99DD55, 0xBB7733, 0xCC6644, 0x7788AA,
        0xCC4466, 0x447755, 0xBB3333, 0x007733, 0x885522, 0xFFBBDD, 0xFFAA55, 0x77DD88, 0x66BB99, 0x666622,
        0xFF5566, 0x669955, 0x998866, 0xBB0088, 0x5588FF, 0x00EECC, 0x55AA22, 0xAA9900, 0xCC88BB, 0x778833,
        0xDDAA66, 0x885544, 0xBB6600, 0xBB8888, 0xFFBB44, 0xFF99AA, 0x22CC88, 0xCC5522, 0x9977AA, 0x775577,
        0xEE3388, 0xDDBBCC, 0xFF8866, 0x99CC99, 0x88AAFF, 0xEECC44, 0x00AA99, 0x9977DD};
    return QColor(colors[std::max(0, index) % kSeriesColorCount]);
}

SeriesLook seriesLook(ChartType type, int index) {
    static const MarkerShape markers[] = {MarkerShape::Circle,       MarkerShape::Diamond,
                                          MarkerShape::TriangleUp,   MarkerShape::TriangleDown,
                                          MarkerShape::TriangleLeft, MarkerShape::TriangleRight,
                                          MarkerShape::Star,         MarkerShape::Plus,
                                          MarkerShape::Cross};
    index = std::max(0, index);
    SeriesLook look{seriesColor(index), MarkerShape::Circle, (index / kSeriesColorCount) % 2 == 1};
    if (type == ChartType::LineMarkers)
        look.marker = markers[(index / kPaletteSize) % int(std::size(markers))];
    return look;
}

SeriesLook seriesLookOf(const ChartDefinition& chart, int index) {
    SeriesLook look = seriesLook(chart.effectiveType(), index);
    // A colour a series names is kept in the palette's round only: past it the colours are chosen apart.
    const ChartSeries& s = chart.series[index];
    if (index < kPaletteSize && s.schemeColor) {
        const QColor c = schemeColor(*s.schemeColor);
        if (c.isValid()) look.color = c;
    }
    return look;
}

QBrush seriesFill(const ChartSeries& series, const QColor& color, bool horizontalBars) {
    return series.gradient ? oneColourGradient(color, *series.gradient, horizontalBars) : QBrush(color);
}

QBrush lookFill(const SeriesLook& look, const ChartSeries& series, bool horizontalBars) {
    return look.hollow ? QBrush(Qt::white) : seriesFill(series, look.color, horizontalBars);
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

QPainterPath markerPath(MarkerShape shape, const QPointF& p, double r) {
    QPainterPath path;
    const auto polygon = [&](std::initializer_list<QPointF> corners) {
        QPolygonF points;
        for (const QPointF& c : corners)
            points.append(p + c * r);
        path.addPolygon(points);
        path.closeSubpath();
    };
    const double t = 0.38; // half the width of a plus's or a cross's arm, in radii
    switch (shape) {
    case MarkerShape::Circle:
        path.addEllipse(p, r, r);
        break;
    case MarkerShape::Diamond:
        polygon({{0, -1}, {1, 0}, {0, 1}, {-1, 0}});
        break;
    case MarkerShape::TriangleUp:
        polygon({{0, -1}, {1, 0.8}, {-1, 0.8}});
        break;
    case MarkerShape::TriangleDown:
        polygon({{0, 1}, {1, -0.8}, {-1, -0.8}});
        break;
    case MarkerShape::TriangleLeft:
        polygon({{-1, 0}, {0.8, -1}, {0.8, 1}});
        break;
    case MarkerShape::TriangleRight:
        polygon({{1, 0}, {-0.8, -1}, {-0.8, 1}});
        break;
    case MarkerShape::Star: {
        QPolygonF points;
        for (int k = 0; k < 10; ++k) {
            const double angle = M_PI * (double(k) / 5 - 0.5);
            const double reach = k % 2 ? r * 0.45 : r;
            points.append(p + QPointF(std::cos(angle), std::sin(angle)) * reach);
        }
        path.addPolygon(points);
        path.closeSubpath();
        break;
    }
    case MarkerShape::Plus:
        polygon({{-t, -1}, {t, -1}, {t, -t}, {1, -t}, {1, t}, {t, t}, {t, 1}, {-t, 1}, {-t, t}, {-1, t},
                 {-1, -t}, {-t, -t}});
        break;
    case MarkerShape::Cross: {
        const double a = 0.3, b = 0.7;
        polygon({{-b - a, -b + a}, {-b + a, -b - a}, {0, -2 * a}, {b - a, -b - a}, {b + a, -b + a}, {2 * a, 0},
                 {b + a, b - a}, {b - a, b + a}, {0, 2 * a}, {-b + a, b + a}, {-b - a, b - a}, {-2 * a, 0}});
        break;
    }
    }
    return path;
}
