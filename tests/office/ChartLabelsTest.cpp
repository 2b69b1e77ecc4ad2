// Data labels never run into each other or over another series' shapes: the placing rule on its own, then
// the layout of report charts whose labels crowd (close values, negative values, all zero, 100 units), then
// the drawn picture against that layout.
#include "office/ChartLabels.h"
#include "office/ChartPainter.h"
#include "office/ChartRenderer.h"
#include "support/QtPrinters.h"
#include "support/RenderedChart.h"
#include "support/ShownAxisChart.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

LabelPlace at(double x, double y, double w = 40, double h = 10) {
    LabelPlace place;
    place.box = QRectF(x, y, w, h);
    return place;
}

// A column of a series in a period, from the zero line at y 300 up to its end, and its label's places; the
// labels' area reaches below the zero line.
LabelRequest column(int series, int category, double value, double x, double end, QList<LabelPlace> places,
                    const QString& text = QString()) {
    const QRectF body(x, end, 10, 300 - end);
    const LabelMark mark{series, category, value, text.isEmpty() ? QString::number(value) : text, body,
                         QRectF(x, end, 10, 0)};
    return LabelRequest{mark, {places}};
}

LabelRules rules(bool everyPoint = true) {
    LabelRules out;
    out.area = QRectF(0, 0, 400, 400);
    out.zero = 300;
    out.sharing = everyPoint ? kEveryPointSharing : kCrowdedSharing;
    return out;
}

TEST(PlaceLabels, ALabelTakesItsFirstPlaceThatKeepsTheRulesAndIsLeftOutWhenNoneDoes) {
    const QList<LabelRequest> labels = {
        column(0, 0, 5, 115, 112, {at(100, 100)}),
        column(0, 1, 6, 135, 112, {at(120, 100), at(120, 88)}), // its first place runs into the label before it
        column(0, 2, 7, 115, 112, {at(100, 100), at(100, 95)}), // both places taken
        column(0, 3, 8, 375, 112, {at(390, 100), at(350, 100)}), // its first place runs out of the area
        column(0, 4, 9, 215, 112, {at(200, 305), at(200, 100)}), // below the zero line: a positive value's is above
    };
    const auto places = placeLabels(labels, {}, rules());
    ASSERT_EQ(places.size(), 5);
    EXPECT_EQ(places[0]->box, at(100, 100).box);
    EXPECT_EQ(places[1]->box, at(120, 88).box);
    EXPECT_FALSE(places[2].has_value());
    EXPECT_EQ(places[3]->box, at(350, 100).box);
    EXPECT_EQ(places[4]->box, at(200, 100).box);
}

TEST(PlaceLabels, LabelsKeepAGapFromEachOther) {
    const QList<LabelRequest> labels = {column(0, 0, 5, 115, 112, {at(100, 100)}),
                                        column(0, 1, 6, 160, 112, {at(141, 100), at(100 + 40 + kLabelGap, 100)})};
    const auto places = placeLabels(labels, {}, rules());
    EXPECT_EQ(places[1]->box.left(), 100 + 40 + kLabelGap);
}

// On one line, two labels keep the rules' line gap (a digit's width), so "0" beside "21,870.55" does not read
// as one number; on different lines, or one level and one upright, the small gap is enough. A label keeps the
// line gap from an axis's text beside it too.
TEST(PlaceLabels, LabelsOnOneLineKeepTheLineGap) {
    LabelRules spaced = rules();
    spaced.lineGap = 7;
    struct Case {
        const char* what;
        LabelPlace second;
        bool kept;
    };
    LabelPlace upright = at(143, 80, 10, 40);
    upright.rotated = true;
    const Case cases[] = {
        {"beside, a small gap", at(142, 100), false},  {"beside, a line gap", at(147, 100), true},
        {"one row in common", at(142, 109.5), false},  {"on the next line", at(142, 110 + kLabelGap), true},
        {"upright beside a level one", upright, true},
    };
    for (const Case& c : cases) {
        const QList<LabelRequest> labels = {column(0, 0, 5, 115, 112, {at(100, 100)}),
                                            column(0, 1, 6, 160, 112, {c.second})};
        EXPECT_EQ(placeLabels(labels, {}, spaced)[1].has_value(), c.kept) << c.what;
    }
    LabelRules besideAxis = spaced;
    besideAxis.axisTexts = {QRectF(40, 100, 50, 10)};
    EXPECT_FALSE(placeLabels({column(0, 0, 5, 115, 112, {at(95, 100)})}, {}, besideAxis)[0]);
    EXPECT_TRUE(placeLabels({column(0, 0, 5, 115, 112, {at(97, 100)})}, {}, besideAxis)[0]);
    EXPECT_TRUE(placeLabels({column(0, 0, 5, 115, 112, {at(95, 112)})}, {}, besideAxis)[0]);
}

TEST(PlaceLabels, ShapesOtherThanItsOwnColumnStandInTheWay) {
    const QList<SeriesShape> shapes = {
        {0, QRectF(90, 105, 20, 195), std::nullopt, false, 0},                   // the first label's column
        {1, QRectF(200, 90, 100, 40), QLineF(200, 90, 300, 130), true},          // a segment of series 1
        {0, QRectF(20, 105, 20, 195), std::nullopt, false, 3},                   // series 0's column of another period
    };
    const QList<LabelRequest> labels = {
        column(0, 0, 5, 95, 105, {at(92, 106, 16, 10)}),      // on its own column
        column(1, 1, 5, 130, 75, {at(80, 110), at(110, 60)}), // on series 0's column: moves up
        column(0, 2, 5, 240, 140, {at(250, 105), at(205, 118)}), // across the segment; below the line it is clear
        column(0, 3, 5, 25, 105, {at(92, 150, 16, 10), at(20, 90, 16, 10)}), // on series 0's other column
    };
    const auto places = placeLabels(labels, shapes, rules());
    EXPECT_EQ(places[0]->box, at(92, 106, 16, 10).box);
    EXPECT_EQ(places[1]->box, at(110, 60).box);
    EXPECT_EQ(places[2]->box, at(205, 118).box); // within the segment's bounding box, clear of the segment
    EXPECT_EQ(places[3]->box, at(20, 90, 16, 10).box);
}

// A label stands only where no mark of another value is nearer than its own; one of the same value may be.
TEST(PlaceLabels, ALabelNearerAnotherValuesMarkThanItsOwnIsMovedOrLeftOut) {
    const QList<LabelRequest> labels = {
        column(0, 0, 20, 100, 100, {at(85, 86)}),                    // above its column, the highest
        column(1, 0, 15, 110, 150, {at(95, 136), at(130, 160)}),      // above its own end, far from the first
        column(2, 0, 15, 120, 150, {at(105, 102)}, QStringLiteral("15")), // beside the first's end: left out
    };
    const auto places = placeLabels(labels, {}, rules());
    EXPECT_EQ(places[0]->box, at(85, 86).box);
    EXPECT_EQ(places[1]->box, at(95, 136).box);
    EXPECT_FALSE(places[2]) << "stood nearer the 20's end";
    // Of the same value, the nearer mark misleads no one.
    QList<LabelRequest> equal = labels;
    equal[2].mark.value = 20;
    equal[2].mark.text = QStringLiteral("20");
    equal[2].arrangements = {{at(105, 60)}};
    EXPECT_TRUE(placeLabels(equal, {}, rules())[2]);
}

// Four columns of one period with room above for two labels: the largest and the smallest value have it,
// and of two equal values one label is shown, unless the period holds all and every point is labelled.
TEST(PlaceLabels, APeriodsLargestAndSmallestValueHaveTheRoomFirstAndATextIsNotShownTwice) {
    const QList<LabelRequest> crowded = {
        column(0, 0, 3, 100, 150, {at(100, 60)}),
        column(1, 0, 9, 110, 50, {at(100, 30)}),
        column(2, 0, 3, 120, 150, {at(120, 60)}),
        column(3, 0, 1, 130, 250, {at(105, 45), at(125, 236)}), // first beside the largest's end
    };
    auto places = placeLabels(crowded, {}, rules(false));
    EXPECT_TRUE(places[1]) << "the largest";
    EXPECT_TRUE(places[3]) << "the smallest";
    EXPECT_EQ(places[3]->box, at(125, 236).box);
    EXPECT_FALSE(places[0] || places[2]) << "nearer the 9's end than their own";
    // With room for every label, a repeated value is shown at each of its marks.
    const QList<LabelRequest> roomy = {
        column(0, 0, 3, 100, 150, {at(95, 137, 20, 10)}),
        column(1, 0, 9, 130, 50, {at(125, 37, 20, 10)}),
        column(2, 0, 3, 160, 150, {at(155, 137, 20, 10)}),
    };
    places = placeLabels(roomy, {}, rules(false));
    EXPECT_EQ(std::count_if(places.begin(), places.end(), [](const auto& p) { return p.has_value(); }), 3);
    // Where one of the repeats has no room, neither is shown.
    QList<LabelRequest> tight = roomy;
    tight[2].arrangements = {{at(120, 40, 20, 10)}};
    places = placeLabels(tight, {}, rules(false));
    EXPECT_TRUE(places[0] && places[1]);
    EXPECT_FALSE(places[2]);
}

TEST(PlaceLabels, APeriodWhoseLargestValueHasNoPlaceShowsOnlyItsSmallest) {
    const QList<LabelRequest> labels = {
        column(0, 0, 9, 100, 50, {at(100, -20)}), // out of the area, and a line's marker fills the rest
        column(1, 0, 5, 110, 150, {at(90, 100)}),
        column(2, 0, 1, 120, 250, {at(110, 200)}),
    };
    const QList<SeriesShape> marker = {SeriesShape{3, QRectF(0, -100, 400, 200), std::nullopt, true}};
    const auto places = placeLabels(labels, marker, rules(false));
    EXPECT_FALSE(places[0]);
    EXPECT_FALSE(places[1]);
    EXPECT_TRUE(places[2]);
}

// Where none of its places keeps the rules, a period's largest value takes the free place nearest its mark
// beside its cluster, before the period's other values: here just above its column's end, centred on it.
TEST(PlaceLabels, APeriodsLargestValueWithoutAPlaceOfItsOwnStandsBesideItsCluster) {
    const QList<LabelRequest> labels = {
        column(0, 0, 9, 100, 50, {at(100, -20)}), // out of the area
        column(1, 0, 5, 110, 150, {at(90, 100)}),
        column(2, 0, 1, 120, 250, {at(110, 200)}),
    };
    const auto places = placeLabels(labels, {}, rules(false));
    ASSERT_TRUE(places[0]);
    const QRectF& box = places[0]->box;
    EXPECT_NEAR(box.center().x(), 105, kEndStep / 2);
    EXPECT_LE(box.bottom(), 50);
    EXPECT_GT(box.bottom(), 50 - kEndStep);
    EXPECT_TRUE(places[1]);
    EXPECT_TRUE(places[2]);
}

TEST(PlaceLabels, TheArrangementThatShowsMorePeriodEndsIsTakenTheFirstOnATie) {
    // Level, the two labels of two periods collide; upright both fit.
    const QList<LabelRequest> crowded = {
        LabelRequest{column(0, 0, 5, 100, 101, {}).mark, {{at(100, 100 - 12)}, {at(100, 50, 10, 40)}}},
        LabelRequest{column(0, 1, 6, 115, 101, {}).mark, {{at(110, 100 - 12)}, {at(115, 50, 10, 40)}}},
    };
    const auto upright = placeLabels(crowded, {}, rules());
    EXPECT_EQ(upright[0]->box, at(100, 50, 10, 40).box);
    EXPECT_EQ(upright[1]->box, at(115, 50, 10, 40).box);
    const QList<LabelRequest> roomy = {
        LabelRequest{column(0, 0, 5, 100, 101, {}).mark, {{at(95, 100 - 12)}, {at(100, 50, 10, 40)}}},
        LabelRequest{column(0, 1, 6, 200, 101, {}).mark, {{at(195, 100 - 12)}, {at(200, 50, 10, 40)}}},
    };
    const auto level = placeLabels(roomy, {}, rules());
    EXPECT_EQ(level[0]->box, at(95, 100 - 12).box);
    EXPECT_EQ(level[1]->box, at(195, 100 - 12).box);
}

TEST(SegmentMeetsRect, CrossingInsideAndPassingSegments) {
    const QRectF rect(10, 10, 20, 10);
    struct Case {
        QLineF segment;
        bool meets;
    };
    const Case cases[] = {
        {QLineF(0, 0, 40, 30), true},   // through
        {QLineF(12, 12, 14, 14), true}, // inside
        {QLineF(0, 0, 40, 0), false},   // above, level
        {QLineF(0, 5, 10, 9), false},   // stops short
        {QLineF(0, 30, 40, 25), false}, // below
        {QLineF(20, 0, 20, 30), true},  // upright through
        {QLineF(35, 0, 35, 30), false}, // upright beside
        {QLineF(0, 15, 15, 0), false},  // diagonal past the corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(segmentMeetsRect(c.segment, rect), c.meets)
            << c.segment.x1() << "," << c.segment.y1() << " " << c.segment.x2() << "," << c.segment.y2();
}

// --- report charts ----------------------------------------------------------------------------------------

ChartDefinition chartOf(ChartType type, const QList<QStringList>& rows, const QString& axis = QStringLiteral("金额")) {
    ChartDefinition chart;
    chart.type = type;
    for (qsizetype k = 0; k < rows.front().size(); ++k)
        chart.categories.append(QStringLiteral("%1年12月").arg(2009 + k));
    for (qsizetype u = 0; u < rows.size(); ++u) {
        ChartSeries series;
        series.name = QStringLiteral("第%1公司").arg(u + 1);
        for (const QString& text : rows[u])
            series.points.append(coerceCellText(text));
        chart.series.append(series);
    }
    chart.valueAxisTitle = axis;
    chart.categoryAxisTitle = QStringLiteral("时间");
    chart.dataLabels = true;
    chart.transparentPlotArea = true;
    for (int i = 0; i < chart.series.size() && i < 5; ++i)
        chart.setGradientFill(i, 28 - i);
    return chart;
}

const QList<QStringList> kCloseAmounts = {
    {"10,000.00", "10,500.00", "20,000.00", "19,800.00", "15,000.00"},
    {"10,100.00", "10,400.00", "20,000.00", "20,100.00", "15,050.00"},
};

QList<QStringList> hundredUnits() {
    QList<QStringList> rows;
    for (int u = 0; u < 100; ++u) {
        QStringList row;
        for (int k = 0; k < 6; ++k)
            row.append(QStringLiteral("%1.%2%").arg((k * 7 + u * 3) % 97).arg(k));
        rows.append(row);
    }
    return rows;
}

// Operating cash flows of a group of two: a large firm with a negative year, a small one with zeros beside a
// 0.02 (general numbers, shown as "0" and "0.02"); five periods and the standard.
const QList<QStringList> kCashFlows = {
    {"3,289,365,520.96", "2,120,456,789.12", "-888,550,516.43", "1,456,789,012.34", "3,412,345,678.90",
     "2,000,000,000.00"},
    {"0", "0.02", "0", "305,300.00", "-12,000.00", "0"},
};
// A year of one unit that dips below zero between two rises.
const QList<QStringList> kDip = {{"1,200,000.00", "350,000.00", "-402,000.00", "980,000.00", "1,500,000.00"}};

struct ChartCase {
    const char* name;
    ChartDefinition chart;
    bool everyLabelShown; // the chart has room for every label
};

QList<ChartCase> crowdedCharts() {
    return {
        {"two_units_close_columns", chartOf(ChartType::ColumnClustered, kCloseAmounts), true},
        {"two_units_close_cylinders", chartOf(ChartType::CylinderColumn, kCloseAmounts), true},
        {"two_units_close_cones", chartOf(ChartType::ConeColumn, kCloseAmounts), true},
        {"two_units_equal_percentages",
         chartOf(ChartType::ColumnClustered, {{"43.29%", "40.00%", "38.50%"}, {"43.29%", "41.00%", "38.40%"}},
                 QStringLiteral("比率")),
         true},
        {"a_negative_series",
         chartOf(ChartType::ColumnClustered,
                 {{"-1,234.56", "2,345.67", "-3,456.78", "1,000.00"}, {"-1,200.00", "-2,300.00", "3,400.00", "900.00"}}),
         true},
        {"an_all_zero_series",
         chartOf(ChartType::ColumnClustered, {{"0.00%", "0.00%", "0.00%"}, {"0.00%", "0.00%", "0.00%"}},
                 QStringLiteral("比率")),
         true},
        {"close_lines", chartOf(ChartType::LineMarkers, kCloseAmounts), false}, // one label for two equal points
        {"two_units_cash_columns", chartOf(ChartType::ColumnClustered, kCashFlows), true},
        {"two_units_cash_cones", chartOf(ChartType::ConeColumn, kCashFlows), true},
        {"two_units_cash_cylinders", chartOf(ChartType::CylinderColumn, kCashFlows), true},
        {"two_units_cash_bars", chartOf(ChartType::BarClustered, kCashFlows), true},
        {"two_units_cash_lines", chartOf(ChartType::LineMarkers, kCashFlows), true},
        {"one_unit_dip_line", chartOf(ChartType::LineMarkers, kDip), true},
        {"one_unit_dip_columns", chartOf(ChartType::ColumnClustered, kDip), true},
        {"hundred_unit_columns", chartOf(ChartType::ColumnClustered, hundredUnits(), QStringLiteral("比率")), false},
        {"hundred_unit_cones", chartOf(ChartType::ConeColumn, hundredUnits(), QStringLiteral("比率")), false},
        {"hundred_unit_lines", chartOf(ChartType::LineMarkers, hundredUnits(), QStringLiteral("比率")), false},
        {"hundred_unit_bars", chartOf(ChartType::BarClustered, hundredUnits(), QStringLiteral("比率")), false},
    };
}

qsizetype pointCount(const ChartDefinition& chart) {
    qsizetype n = 0;
    for (const ChartSeries& s : chart.series)
        for (const CellValue& v : s.points)
            n += v.isNumber();
    return n;
}

TEST(AxisChartLayout, NoLabelMeetsAnotherLabelALineAMarkerOrALegendEntryAndTickTextsAreDistinct) {
    for (const ChartCase& c : crowdedCharts()) {
        SCOPED_TRACE(c.name);
        const ShownAxisChart layout = shownAxisChart(c.chart, kReportChartPixels);
        const QRectF canvas(QPointF(0, 0), QSizeF(layout.picture));
        for (qsizetype i = 0; i < layout.labels.size(); ++i) {
            const ShownDataLabel& label = layout.labels[i];
            SCOPED_TRACE(label.text.toStdString());
            EXPECT_TRUE(canvas.contains(label.place.box));
            EXPECT_LE(label.place.box.bottom(), layout.plot.bottom()); // off the category axis and legend
            for (qsizetype j = i + 1; j < layout.labels.size(); ++j)
                EXPECT_FALSE(label.place.box.intersects(layout.labels[j].place.box)) << layout.labels[j].text.toStdString();
            for (const ShownLegendEntry& entry : layout.legend)
                EXPECT_FALSE(label.place.box.intersects(entry.key) || label.place.box.intersects(entry.textBox));
            for (const SeriesShape& shape : layout.shapes) {
                if (shape.mark == label.mark && !shape.ofLine) continue; // a column may carry its label
                EXPECT_FALSE(shape.segment ? segmentMeetsRect(*shape.segment, label.place.box)
                                           : shape.box.intersects(label.place.box))
                    << "series " << shape.series;
            }
        }
        const qsizetype points = pointCount(c.chart);
        if (c.everyLabelShown)
            EXPECT_EQ(layout.labels.size(), points);
        else
            EXPECT_GT(layout.labels.size(), 0);
        const QSet<QString> distinct(layout.valueTicks.begin(), layout.valueTicks.end());
        EXPECT_EQ(distinct.size(), layout.valueTicks.size()) << layout.valueTicks.join(QStringLiteral(" ")).toStdString();
        EXPECT_GE(layout.valueTicks.size(), 2);
    }
}

TEST(AxisChartLayout, LabelsKeepTheGeneralNumberFormOfTheirPoints) {
    const ShownAxisChart layout = shownAxisChart(chartOf(ChartType::ColumnClustered, kCloseAmounts), kReportChartPixels);
    QStringList texts;
    for (const ShownDataLabel& label : layout.labels)
        texts.append(label.text);
    EXPECT_TRUE(texts.contains(QStringLiteral("10,000.00")));
    EXPECT_TRUE(texts.contains(QStringLiteral("20,100.00")));
}

TEST(AxisChartLayout, AnAllZeroPercentageAxisStepsByTenthsOfAPercent) {
    const ShownAxisChart layout = shownAxisChart(
        chartOf(ChartType::ColumnClustered, {{"0.00%", "0.00%", "0.00%"}}, QStringLiteral("比率")), kReportChartPixels);
    EXPECT_EQ(layout.valueTicks, (QStringList{"0.0%", "0.2%", "0.4%", "0.6%", "0.8%", "1.0%"}));
}

// Labels with room keep the place they always had: level, centred above their column, never on it.
TEST(AxisChartLayout, ALabelWithRoomStaysLevelAboveItsColumn) {
    const ShownAxisChart layout =
        shownAxisChart(chartOf(ChartType::ColumnClustered, {kCloseAmounts.front()}), kReportChartPixels);
    ASSERT_EQ(layout.labels.size(), 5);
    for (const ShownDataLabel& label : layout.labels) {
        EXPECT_FALSE(label.place.rotated);
        EXPECT_FALSE(label.place.inside);
        const auto column = std::find_if(layout.shapes.begin(), layout.shapes.end(), [&](const SeriesShape& s) {
            return std::abs(s.box.center().x() - label.place.box.center().x()) < 0.5;
        });
        ASSERT_NE(column, layout.shapes.end());
        EXPECT_LT(label.place.box.bottom(), column->box.top());
    }
}

// The picture agrees with its layout: the pixels the labels change all lie in the labels' boxes, and every
// shown label leaves ink in its box.
TEST(AxisChartLayout, TheDrawnLabelsLieInTheirBoxes) {
    for (const ChartCase& c : crowdedCharts()) {
        SCOPED_TRACE(c.name);
        ChartDefinition bare = c.chart;
        bare.dataLabels = false;
        const QImage withLabels = renderChart(c.chart);
        const QImage without = renderChart(bare);
        const ShownAxisChart layout = shownAxisChart(c.chart, kReportChartPixels);
        // Where the value axis reached further to make room for the labels, the two pictures differ beyond
        // them; their layout is checked above.
        if (shownAxisChart(bare, kReportChartPixels).valueTicks != layout.valueTicks) continue;
        QList<QRectF> boxes;
        for (const ShownDataLabel& label : layout.labels)
            boxes.append(label.place.box.adjusted(-1, -1, 1, 1)); // antialiasing at the ink's edge
        int stray = 0;
        QList<int> inked(boxes.size(), 0);
        for (int y = 0; y < withLabels.height(); ++y)
            for (int x = 0; x < withLabels.width(); ++x) {
                if (withLabels.pixel(x, y) == without.pixel(x, y)) continue;
                bool inBox = false;
                for (qsizetype b = 0; b < boxes.size(); ++b)
                    if (boxes[b].contains(QPointF(x + 0.5, y + 0.5))) {
                        inBox = true;
                        ++inked[b];
                    }
                stray += !inBox;
            }
        EXPECT_EQ(stray, 0);
        for (qsizetype b = 0; b < boxes.size(); ++b)
            EXPECT_GT(inked[b], 0) << layout.labels[b].text.toStdString();
    }
}

} // namespace

TEST(AxisChartLayout, APeakIsLabelledAboveADipBelowANegativeColumnAtItsLowerEnd) {
    const ShownAxisChart line = shownAxisChart(chartOf(ChartType::LineMarkers, kDip), kReportChartPixels);
    const auto labelOf = [](const ShownAxisChart& layout, const char* text) {
        const auto it = std::find_if(layout.labels.begin(), layout.labels.end(),
                                     [&](const ShownDataLabel& l) { return l.text == QLatin1String(text); });
        return it == layout.labels.end() ? QRectF() : it->place.box;
    };
    const auto markerAt = [](const ShownAxisChart& layout, const QRectF& label) {
        QRectF nearest;
        for (const SeriesShape& s : layout.shapes)
            if (!s.segment && (nearest.isNull() || std::abs(s.box.center().x() - label.center().x()) <
                                                       std::abs(nearest.center().x() - label.center().x())))
                nearest = s.box;
        return nearest;
    };
    const QRectF dip = labelOf(line, "-402,000.00");
    ASSERT_FALSE(dip.isNull());
    EXPECT_GT(dip.top(), markerAt(line, dip).bottom());
    const QRectF peak = labelOf(line, "1,200,000.00");
    ASSERT_FALSE(peak.isNull());
    EXPECT_LT(peak.bottom(), markerAt(line, peak).top());

    const ShownAxisChart columns =
        shownAxisChart(chartOf(ChartType::ColumnClustered, kCashFlows), kReportChartPixels);
    const QRectF negative = labelOf(columns, "-888,550,516.43");
    ASSERT_FALSE(negative.isNull());
    const auto column = std::find_if(columns.shapes.begin(), columns.shapes.end(), [&](const SeriesShape& s) {
        return s.series == 0 && std::abs(s.box.center().x() - negative.center().x()) < 0.5;
    });
    ASSERT_NE(column, columns.shapes.end());
    EXPECT_GT(negative.top(), column->box.bottom());
}

TEST(AxisChartLayout, ValueAxisTextsAreGroupedAsTheLabels) {
    for (ChartType type : {ChartType::ColumnClustered, ChartType::BarClustered, ChartType::LineMarkers}) {
        const ShownAxisChart layout = shownAxisChart(chartOf(type, kCashFlows), kReportChartPixels);
        EXPECT_TRUE(layout.valueTicks.contains(QStringLiteral("2,000,000,000")))
            << layout.valueTicks.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(layout.valueTicks.contains(QStringLiteral("0")));
    }
}
