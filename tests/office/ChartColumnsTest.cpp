// A column filled with a gradient is filled in bands of rows; its pixels stay those of one QPainter fill and
// outline, for every shape, at fractional places and sizes, tall and short, wide and narrow, under a clip.
#include "office/ChartColumns.h"
#include "office/ChartStyle.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

namespace {

constexpr QSize kCanvas(240, 420);
const QRectF kPlot(10.4, 6.7, 220.3, 400.2);

QImage blank() {
    QImage image(kCanvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The chart painter's state around its columns.
void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(kPlot);
}

QImage drawnByColumn(const QRectF& rect, const ColumnLook& look) {
    QImage image = blank();
    QPainter painter(&image);
    prepare(painter);
    drawColumn(painter, rect, true, ColumnShape::Box, look);
    return image;
}

QImage drawnAtOnce(const QRectF& rect, const ColumnLook& look) {
    QImage image = blank();
    QPainter painter(&image);
    prepare(painter);
    painter.setPen(look.pen);
    painter.setBrush(look.brush);
    painter.drawRect(rect);
    return image;
}

TEST(ChartColumns, AGradientColumnHasThePixelsOfOneFill) {
    const QColor colour(0x44, 0x72, 0xC4);
    const ColumnLook gradient{oneColourGradient(colour, GradientFill{}, false), QPen(colour.darker(130), 0.8),
                              colour};
    const ColumnLook plain{QBrush(colour), QPen(colour.darker(130), 0.8), colour};
    const QRectF rects[] = {
        {20.37, 12.61, 0.71, 380.29},  // a hundred units' column: under a pixel wide, far taller than a band
        {41.5, 3.2, 0.3, 300.0},       // starting above the clip
        {60.05, 100.5, 35.72, 250.25}, // one unit's column
        {100.9, 397.3, 12.4, 30.0},    // running past the clip's foot
        {130.25, 200.0, 3.5, 31.0},    // one band exactly
        {150.6, 40.1, 7.3, 1.4},       // a short one
        {170.0, 50.0, 20.0, 300.0},    // whole pixels
        {200.2, -80.4, 6.1, 600.7},    // past the canvas above and below
        {260.5, 30.0, 10.0, 90.0},     // off the canvas
        {180.0, 60.0, 4.0, 1e12},      // a value far beyond the axis
    };
    for (const ColumnLook& look : {gradient, plain})
        for (const QRectF& rect : rects) {
            SCOPED_TRACE(QStringLiteral("%1,%2 %3x%4 gradient %5")
                             .arg(rect.x())
                             .arg(rect.y())
                             .arg(rect.width())
                             .arg(rect.height())
                             .arg(look.brush.gradient() != nullptr)
                             .toStdString());
            EXPECT_TRUE(drawnByColumn(rect, look) == drawnAtOnce(rect, look));
        }
}

} // namespace
