#pragma once

#include "office/ChartDefinition.h"

#include <QBrush>
#include <QPen>
#include <QRectF>

class QPainter;

// The shape of a column in a column chart: the flat column, or the cylinder, cone and pyramid of those
// chart types, drawn flat as the eye reads them.
enum class ColumnShape { Box, Cylinder, Cone, Pyramid };

// The shape of a chart type's columns (the box for every type that is not one of the three).
ColumnShape columnShapeOf(ChartType type);

// How a column is drawn: its fill, its outline and its colour (for the shading of the shaped columns).
struct ColumnLook {
    QBrush brush;
    QPen pen;
    QColor color;
};

// Draws one column over the rectangle between the value axis's zero and the value; valueAtTop: the value is
// its upper edge (a positive value). A cone or pyramid narrows to the value's end; a cylinder shows its upper
// face as an ellipse and stands on a rounded foot.
void drawColumn(QPainter& painter, const QRectF& rect, bool valueAtTop, ColumnShape shape,
                const ColumnLook& look);
