// The column kinds read as their shapes: a box, a cylinder with an elliptical top, a cone and a pyramid with
// a lit and a shaded face. Each test draws one large column and measures it in the picture's pixels.
#include "office/ChartPainter.h"
#include "office/ChartRenderer.h"
#include "office/ChartStyle.h"
#include "TestCharts.h"
#include "support/RenderedChart.h"
#include "support/ShownAxisChart.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// One unit, one period, one value: a single column of the first series colour, no labels or titles.
QImage oneColumn(ChartType type, const QString& value) {
    ChartDefinition chart = textChart({QStringLiteral("2013年12月")}, {{QStringLiteral("营业收入"), value}});
    chart.type = type;
    chart.transparentPlotArea = true;
    return renderChart(chart, QSize(480, 360));
}

// A pixel of the column: the series colour is blue, shaded lighter or darker; grid, axes and text are grey.
bool ink(QRgb p) {
    return qBlue(p) > qRed(p) + 40;
}

// The column as the first run of rows from the top that hold its colour (the legend's marker lies lower,
// past the axis labels), with each row's leftmost and rightmost coloured pixel.
struct Column {
    int top = -1;
    QList<QPair<int, int>> rows; // (left, right) from the top down

    int height() const { return int(rows.size()); }
    // The width at a share of the height, 0 the top row and 1 the bottom one.
    int widthAt(double share) const {
        const auto& r = rows[qsizetype(share * (rows.size() - 1))];
        return r.second - r.first + 1;
    }
    int rowAt(double share) const { return top + int(share * (rows.size() - 1)); }
};

Column measure(const QImage& image) {
    Column column;
    for (int y = 0; y < image.height(); ++y) {
        int left = -1, right = -1;
        for (int x = 0; x < image.width(); ++x)
            if (ink(image.pixel(x, y))) {
                if (left < 0) left = x;
                right = x;
            }
        const bool found = left >= 0 && right - left >= 2;
        if (!found && column.top >= 0) break;
        if (!found) continue;
        if (column.top < 0) column.top = y;
        column.rows.append({left, right});
    }
    return column;
}

int lightness(QRgb p) {
    return qRed(p) + qGreen(p) + qBlue(p);
}

TEST(ChartShapes, AColumnIsAsWideAtItsTopAsAtItsFoot) {
    const Column c = measure(oneColumn(ChartType::ColumnClustered, QStringLiteral("100")));
    ASSERT_GT(c.height(), 100);
    EXPECT_GT(c.widthAt(0.5), 60);
    EXPECT_NEAR(c.widthAt(0), c.widthAt(1), 2);
    EXPECT_NEAR(c.widthAt(0.1), c.widthAt(0.9), 2);
}

TEST(ChartShapes, ACylinderHasStraightSidesAndAnEllipticalTop) {
    const Column c = measure(oneColumn(ChartType::CylinderColumn, QStringLiteral("100")));
    ASSERT_GT(c.height(), 100);
    EXPECT_NEAR(c.widthAt(0.3), c.widthAt(0.8), 2);
    // The top row is the crown of an ellipse, far narrower than the body.
    EXPECT_LT(c.widthAt(0), c.widthAt(0.5) * 0.6);
}

TEST(ChartShapes, AConeNarrowsToAPointAtItsValue) {
    const Column up = measure(oneColumn(ChartType::ConeColumn, QStringLiteral("100")));
    ASSERT_GT(up.height(), 100);
    EXPECT_LT(up.widthAt(0.15), up.widthAt(0.85) * 0.4);
    EXPECT_LT(up.widthAt(0.3), up.widthAt(0.6));
    // A negative value points down: the base is at the axis above, the point at the value below.
    const Column down = measure(oneColumn(ChartType::ConeColumn, QStringLiteral("-100")));
    ASSERT_GT(down.height(), 100);
    EXPECT_LT(down.widthAt(0.9), down.widthAt(0.2) * 0.4);
}

TEST(ChartShapes, APyramidShowsALitFaceAndAShadedFace) {
    const QImage image = oneColumn(ChartType::PyramidColumn, QStringLiteral("100"));
    const Column c = measure(image);
    ASSERT_GT(c.height(), 100);
    EXPECT_LT(c.widthAt(0.15), c.widthAt(0.85) * 0.4);
    // Across the middle row: two flat faces, the right one much darker.
    const int y = c.rowAt(0.7);
    const auto [left, right] = c.rows[qsizetype(0.7 * (c.rows.size() - 1))];
    const auto at = [&](double share) {
        return lightness(image.pixel(left + int(share * (right - left)), y));
    };
    EXPECT_NEAR(at(0.2), at(0.45), 10);
    EXPECT_NEAR(at(0.8), at(0.95), 10);
    EXPECT_GT(at(0.3) - at(0.85), 120);
}

TEST(ChartShapes, AConeIsShadedRoundUnlikeThePyramidsFlatFaces) {
    const QImage image = oneColumn(ChartType::ConeColumn, QStringLiteral("100"));
    const Column c = measure(image);
    const int y = c.rowAt(0.8);
    const auto [left, right] = c.rows[qsizetype(0.8 * (c.rows.size() - 1))];
    const auto at = [&](double share) {
        return lightness(image.pixel(left + int(share * (right - left)), y));
    };
    // The light falls off steadily from the lit side to the far edge.
    EXPECT_GT(at(0.3) - at(0.55), 20);
    EXPECT_GT(at(0.55) - at(0.95), 20);
}

// A marker standing on the plot's edge, as 0 does in a chart of losses, is drawn whole, not cut at the axis.
TEST(ChartShapes, AMarkerOnThePlotsEdgeIsDrawnWhole) {
    ChartDefinition chart = textChart({QStringLiteral("2012年12月"), QStringLiteral("2013年12月")},
                                      {{QStringLiteral("净利润"), QStringLiteral("0"), QStringLiteral("-8000")}});
    chart.type = ChartType::LineMarkers;
    chart.transparentPlotArea = true;
    chart.dataLabels = true; // the layout names the marks it labels
    const QSize size(480, 360);
    const ShownAxisChart layout = shownAxisChart(chart, size);
    ASSERT_EQ(layout.marks.size(), 2);
    const QRect marker = layout.marks[0].body.toAlignedRect();
    ASSERT_NEAR(marker.center().y(), layout.plot.top(), 1.5); // the axis ends at 0
    const QImage image = renderChart(chart, size);
    int above = 0, below = 0;
    for (int y = marker.top(); y <= marker.bottom(); ++y)
        for (int x = marker.left(); x <= marker.right(); ++x)
            if (ink(image.pixel(x, y))) (y < layout.plot.top() - 1 ? above : below) += 1;
    EXPECT_GT(below, 20);
    EXPECT_GT(above, below / 2) << "above the axis " << above << ", below " << below;
}

} // namespace
