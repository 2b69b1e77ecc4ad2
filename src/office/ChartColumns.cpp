#include "office/ChartColumns.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

ColumnShape columnShapeOf(ChartType type) {
    switch (type) {
    case ChartType::CylinderColumn:
        return ColumnShape::Cylinder;
    case ChartType::ConeColumn:
        return ColumnShape::Cone;
    case ChartType::PyramidColumn:
        return ColumnShape::Pyramid;
    default:
        return ColumnShape::Box;
    }
}

namespace {

// Qt's raster engine hands a fill of 96 spans or more with a brush that is not one plain colour to a thread
// pool of its own, in pieces, and waits for them. For the tall, narrow columns of a chart of many units that
// hand-over costs ten times the fill, on every chart worker at once; so such a shape is filled a band of
// whole rows at a time, each band making fewer spans.
constexpr int kMostSpansFilledInPlace = 95;
constexpr int kRectSpansPerRow = 3;  // a partly covered pixel at each side and the run between
constexpr int kShapeSpansPerRow = 6; // round and slanted sides cover a few pixels of a row in part

// Draws the shape `draw` draws with the painter's pen and brush: its fill, then its outline, as QPainter
// does. A fill that is not one plain colour is clipped to bands of whole rows; rows lie wholly inside or
// outside a band and the gradient keeps the shape's bounds, so the pixels are those of one fill.
template <typename Draw> void drawShape(QPainter& painter, const QRectF& bounds, int spansPerRow, Draw&& draw) {
    // Only the rows on the canvas are banded; a shape wholly off it, or without finite bounds, draws as it is.
    const QPaintDevice* canvas = painter.device();
    const bool finite = std::isfinite(bounds.left()) && std::isfinite(bounds.right()) &&
                        std::isfinite(bounds.top()) && std::isfinite(bounds.bottom());
    const QRectF shown =
        canvas && finite ? bounds & QRectF(0, 0, canvas->width(), canvas->height()) : QRectF();
    if (painter.brush().style() == Qt::SolidPattern || painter.brush().style() == Qt::NoBrush ||
        !painter.transform().isIdentity() || shown.isEmpty()) {
        draw();
        return;
    }
    const QPen pen = painter.pen();
    const QBrush brush = painter.brush();
    painter.setPen(Qt::NoPen);
    const int rows = std::max(1, kMostSpansFilledInPlace / spansPerRow);
    const QRect columns = shown.toAlignedRect().adjusted(-1, 0, 1, 0);
    for (int top = int(std::floor(shown.top())); top < shown.bottom(); top += rows) {
        painter.save();
        painter.setClipRect(QRect(columns.left(), top, columns.width(), rows), Qt::IntersectClip);
        draw();
        painter.restore();
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    draw();
    painter.setBrush(brush);
}

// Light from the left: a round body is lit left of its middle and falls into shade toward its right edge.
QBrush roundShading(const QColor& color, const QRectF& rect) {
    QLinearGradient g(rect.left(), 0, rect.right(), 0);
    g.setColorAt(0, color.darker(125));
    g.setColorAt(0.3, color.lighter(130));
    g.setColorAt(0.65, color);
    g.setColorAt(1, color.darker(150));
    return QBrush(g);
}

// The body keeps the series' own fill when it has a gradient; a plain colour gets the round shading.
QBrush bodyBrush(const ColumnLook& look, const QRectF& rect) {
    return look.brush.gradient() ? look.brush : roundShading(look.color, rect);
}

// The height of the ellipse a round column shows at its ends: a flat view from a little above.
double capHeight(const QRectF& rect) {
    return std::min(rect.width() * 0.3, rect.height());
}

// Seen from a little above, a cylinder shows its whole upper face and the near half of its lower one,
// whichever way its value points. Both stay within the column's rectangle.
void drawCylinder(QPainter& painter, const QRectF& rect, const ColumnLook& look) {
    const double cap = capHeight(rect);
    const QRectF capEllipse(rect.left(), rect.top(), rect.width(), cap);
    const QRectF footEllipse(rect.left(), rect.bottom() - cap, rect.width(), cap);
    QPainterPath body;
    body.moveTo(rect.left(), rect.top() + cap / 2);
    body.lineTo(rect.left(), rect.bottom() - cap / 2);
    body.arcTo(footEllipse, 180, 180);
    body.lineTo(rect.right(), rect.top() + cap / 2);
    body.closeSubpath();
    painter.setPen(look.pen);
    painter.setBrush(bodyBrush(look, rect));
    drawShape(painter, body.boundingRect(), kShapeSpansPerRow, [&] { painter.drawPath(body); });
    painter.setBrush(look.color.lighter(135));
    painter.drawEllipse(capEllipse);
}

// A cone stands on its base at the axis and narrows to a point at the value; from a little above, an upward
// cone shows the near half of its base, a downward one its whole base.
void drawCone(QPainter& painter, const QRectF& rect, bool valueAtTop, const ColumnLook& look) {
    const double cap = capHeight(rect);
    const double baseY = valueAtTop ? rect.bottom() - cap / 2 : rect.top() + cap / 2;
    const QPointF apex(rect.center().x(), valueAtTop ? rect.top() : rect.bottom());
    const QRectF baseEllipse(rect.left(), baseY - cap / 2, rect.width(), cap);
    QPainterPath cone;
    cone.moveTo(apex);
    cone.lineTo(rect.left(), baseY);
    if (valueAtTop) cone.arcTo(baseEllipse, 180, 180);
    cone.lineTo(rect.right(), baseY);
    cone.closeSubpath();
    painter.setPen(look.pen);
    painter.setBrush(bodyBrush(look, rect));
    drawShape(painter, cone.boundingRect(), kShapeSpansPerRow, [&] { painter.drawPath(cone); });
    if (!valueAtTop) {
        painter.setBrush(look.color.lighter(135));
        painter.drawEllipse(baseEllipse);
    }
}

void drawPyramid(QPainter& painter, const QRectF& rect, bool valueAtTop, const ColumnLook& look) {
    const double baseY = valueAtTop ? rect.bottom() : rect.top();
    const QPointF apex(rect.center().x(), valueAtTop ? rect.top() : rect.bottom());
    // Two faces seen corner-on: the lit one left of the near edge, the shaded one right of it.
    const QPointF nearCorner(rect.left() + rect.width() * 0.6, baseY);
    const QPolygonF lit{apex, QPointF(rect.left(), baseY), nearCorner};
    const QPolygonF shaded{apex, nearCorner, QPointF(rect.right(), baseY)};
    painter.setPen(look.pen);
    // Flat faces, whatever the series' fill: a pyramid's sides are planes.
    painter.setBrush(look.color.lighter(115));
    painter.drawPolygon(lit);
    painter.setBrush(look.color.darker(160));
    painter.drawPolygon(shaded);
}

} // namespace

void drawColumn(QPainter& painter, const QRectF& rect, bool valueAtTop, ColumnShape shape,
                const ColumnLook& look) {
    switch (shape) {
    case ColumnShape::Box:
        painter.setPen(look.pen);
        painter.setBrush(look.brush);
        drawShape(painter, rect, kRectSpansPerRow, [&] { painter.drawRect(rect); });
        return;
    case ColumnShape::Cylinder:
        drawCylinder(painter, rect, look);
        return;
    case ColumnShape::Cone:
        drawCone(painter, rect, valueAtTop, look);
        return;
    case ColumnShape::Pyramid:
        drawPyramid(painter, rect, valueAtTop, look);
        return;
    }
}
