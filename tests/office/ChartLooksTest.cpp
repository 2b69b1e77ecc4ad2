// Series that look alike, held as rules over every series count from 1 to 100 (and past it) and every kind of
// chart that gives its series looks: any two series of a chart are told apart, by colours at least 10 apart
// in CIE Lab (ΔE76) or by another marker shape or fill; no look's colour is darker than CIE L* 28; a line
// series' legend key is its marker; and the scene's areas and slices take the painter's look of the series
// at the same place.
#include "office/ChartPainter.h"
#include "office/ChartRenderer.h"
#include "office/ChartScene.h"
#include "office/ChartStyle.h"
#include "support/RenderedChart.h"
#include "support/ShownAxisChart.h"

#include <QAreaSeries>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The least CIE Lab distance between two series' colours where nothing else tells them apart, and the
// darkest a look's colour may be: darker, a cluster of columns reads as black. The palette's darkest,
// #264478, has L* 29.2; the colours past the palette keep to L* 40-85.
constexpr double kLeastDistance = 10;
constexpr double kLeastLightness = 28;

constexpr ChartType kPainterKinds[] = {
    ChartType::LineMarkers,    ChartType::ColumnClustered, ChartType::BarClustered, ChartType::Column3D,
    ChartType::CylinderColumn, ChartType::ConeColumn,      ChartType::PyramidColumn};
constexpr ChartType kSceneKinds[] = {ChartType::Area, ChartType::AreaStacked, ChartType::Pie,
                                     ChartType::Pie3D, ChartType::Doughnut};

bool isPie(ChartType type) {
    return type == ChartType::Pie || type == ChartType::Pie3D || type == ChartType::Doughnut;
}

// CIE L*a*b* of an sRGB colour, white D65.
std::array<double, 3> lab(const QColor& c) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double r = linear(c.redF()), g = linear(c.greenF()), b = linear(c.blueF());
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double deltaE(const QColor& a, const QColor& b) {
    const auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

std::string kindName(ChartType type) {
    switch (type) {
    case ChartType::LineMarkers:
        return "Lines";
    case ChartType::ColumnClustered:
        return "Columns";
    case ChartType::BarClustered:
        return "Bars";
    case ChartType::Column3D:
        return "Columns3D";
    case ChartType::CylinderColumn:
        return "Cylinders";
    case ChartType::ConeColumn:
        return "Cones";
    case ChartType::PyramidColumn:
        return "Pyramids";
    case ChartType::Area:
        return "Areas";
    case ChartType::AreaStacked:
        return "StackedAreas";
    case ChartType::Pie:
        return "Pie";
    case ChartType::Pie3D:
        return "Pie3D";
    case ChartType::Doughnut:
        return "Doughnut";
    }
    return "Kind" + std::to_string(std::abs(int(type)));
}

// A chart of the kind with `count` series (a pie: one series of `count` slices) over three periods, values
// of every size; `reportFill`: as the reports fill columns, a one-colour gradient on every series and the
// first five in the scheme colours 28, 27, 26, 23 and 22.
ChartDefinition chartOf(ChartType type, int count, bool reportFill) {
    ChartDefinition chart;
    chart.type = type;
    const int periods = isPie(type) ? count : 3;
    for (int k = 0; k < periods; ++k)
        chart.categories.append(QStringLiteral("%1年").arg(2000 + k));
    for (int i = 0; i < (isPie(type) ? 1 : count); ++i) {
        ChartSeries s;
        s.name = QStringLiteral("第%1公司").arg(i + 1);
        for (int k = 0; k < periods; ++k)
            s.points.append(numberCell(10 + (i * 37 + k * 13) % 90));
        chart.series.append(s);
    }
    static const int scheme[] = {28, 27, 26, 23, 22};
    if (reportFill)
        for (int i = 0; i < chart.series.size(); ++i)
            chart.setGradientFill(i, i < 5 ? std::optional<int>(scheme[i]) : std::nullopt);
    return chart;
}

QString describe(const SeriesLook& look) {
    static const char* shapes[] = {"circle",        "diamond",       "triangle up",
                                   "triangle down", "triangle left", "triangle right",
                                   "star",          "plus",          "cross"};
    return QStringLiteral("%1 %2%3").arg(look.color.name(), QLatin1String(shapes[int(look.marker)]),
                                         look.hollow ? QStringLiteral(" hollow") : QString());
}

// The colour a fill shows: a plain brush's, a one-colour gradient's middle.
QColor fillColor(const QBrush& brush) {
    if (const QGradient* g = brush.gradient())
        for (const QGradientStop& stop : g->stops())
            if (stop.first == 0.5) return stop.second;
    return brush.color();
}

// How the scene fills and outlines each area of an area chart (by its series, found by name) or each slice of
// a pie or doughnut (by its category), as the items of the scene laid out for a report picture hold them.
struct SceneFill {
    int index = 0;
    QBrush brush;
    QPen pen;
};
QList<SceneFill> chartSceneFills(const ChartDefinition& chart) {
    QList<SceneFill> fills;
    const std::unique_ptr<QGraphicsScene> scene = layOutChartScene(chart, kReportChartPixels);
    QStringList names;
    for (const ChartSeries& s : chart.series)
        names.append(s.name);
    for (QGraphicsItem* item : scene->items()) {
        const auto* drawn = dynamic_cast<QChart*>(item);
        if (!drawn) continue;
        for (QAbstractSeries* series : drawn->series()) {
            if (const auto* area = qobject_cast<QAreaSeries*>(series))
                fills.append({int(names.indexOf(area->name())), area->brush(), area->pen()});
            if (const auto* pie = qobject_cast<QPieSeries*>(series))
                for (const QPieSlice* slice : pie->slices())
                    fills.append({int(chart.categories.indexOf(slice->label())), slice->brush(), slice->pen()});
        }
    }
    return fills;
}

// The looks of the scene's series or slices as its items hold them, by index: the fill's colour, or a white
// fill's outline colour (hollow). Every area of a series split at gaps takes the same.
QList<SeriesLook> sceneLooks(const ChartDefinition& chart) {
    QList<SeriesLook> looks;
    for (const SceneFill& f : chartSceneFills(chart)) {
        const bool hollow = f.brush.style() == Qt::SolidPattern && f.brush.color() == QColor(Qt::white) &&
                            f.pen.color() != QColor(Qt::white);
        const SeriesLook look{hollow ? f.pen.color() : fillColor(f.brush), MarkerShape::Circle, hollow};
        if (f.index < looks.size()) {
            EXPECT_EQ(looks[f.index], look) << "series " << f.index + 1 << " is drawn in two looks";
            continue;
        }
        EXPECT_EQ(f.index, looks.size()) << "the scene's items out of their series' order";
        looks.append(look);
    }
    return looks;
}

// The painter's looks, as it takes them for its series (the pictures are held to them below).
QList<SeriesLook> painterLooks(const ChartDefinition& chart) {
    QList<SeriesLook> looks;
    for (int i = 0; i < chart.series.size(); ++i)
        looks.append(seriesLookOf(chart, i));
    return looks;
}

// Whether two series are told apart, and a failure's words when they are not.
std::optional<QString> alike(const SeriesLook& a, const SeriesLook& b, const std::array<double, 3>& labA,
                             const std::array<double, 3>& labB) {
    if (a.marker != b.marker || a.hollow != b.hollow) return std::nullopt;
    const double distance = std::hypot(labA[0] - labB[0], labA[1] - labB[1], labA[2] - labB[2]);
    if (distance >= kLeastDistance) return std::nullopt;
    return QStringLiteral("%1 and %2, ΔE76 %3").arg(describe(a), describe(b)).arg(distance, 0, 'f', 1);
}

// Every rule of the looks of one chart; false at its first failure, which names the chart, its series count
// and the pair.
bool looksHold(const char* what, ChartType type, bool reportFill, int count, const QList<SeriesLook>& looks) {
    const auto where = [&] {
        return testing::Message() << what << " " << kindName(type)
                                  << (reportFill ? " with the reports' fill" : "") << ", " << count
                                  << " series: ";
    };
    if (looks.size() != count) {
        ADD_FAILURE() << where() << looks.size() << " looks";
        return false;
    }
    QList<std::array<double, 3>> labs;
    for (const SeriesLook& look : looks)
        labs.append(lab(look.color));
    for (int i = 0; i < count; ++i) {
        if (const double l = labs[i][0]; l < kLeastLightness) {
            ADD_FAILURE() << where() << "series " << i + 1 << " is " << describe(looks[i]).toStdString()
                          << ", L* " << l;
            return false;
        }
        for (int j = 0; j < i; ++j)
            if (const auto why = alike(looks[j], looks[i], labs[j], labs[i])) {
                ADD_FAILURE() << where() << "series " << j + 1 << " and " << i + 1
                              << " look alike: " << why->toStdString();
                return false;
            }
    }
    return true;
}

// One kind of chart, plain or in the reports' fill, over every series count from 1 to 100.
struct LooksCase {
    ChartType type;
    bool reportFill;
};

void PrintTo(const LooksCase& c, std::ostream* os) {
    *os << kindName(c.type) << (c.reportFill ? " with the reports' fill" : "");
}

class EverySeriesCount : public testing::TestWithParam<LooksCase> {};

TEST_P(EverySeriesCount, AnyTwoSeriesOfAChartAreToldApartAndNoneIsTooDark) {
    const auto [type, reportFill] = GetParam();
    const bool scene =
        std::find(std::begin(kSceneKinds), std::end(kSceneKinds), type) != std::end(kSceneKinds);
    for (int count = 1; count <= 100; ++count) {
        const ChartDefinition chart = chartOf(type, count, reportFill);
        if (!looksHold(scene ? "scene" : "painter", type, reportFill, count,
                       scene ? sceneLooks(chart) : painterLooks(chart)))
            break;
    }
}

QList<LooksCase> looksCases() {
    QList<LooksCase> cases;
    for (const bool reportFill : {false, true}) {
        for (ChartType type : kPainterKinds)
            cases.append({type, reportFill});
        for (ChartType type : kSceneKinds)
            if (!reportFill || !isPie(type))
                cases.append({type, reportFill}); // a slice takes no series' fill
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(ChartLooks, EverySeriesCount, testing::ValuesIn(looksCases()),
                         [](const testing::TestParamInfo<LooksCase>& info) {
                             return kindName(info.param.type) +
                                    (info.param.reportFill ? "_reportFill" : "_plain");
                         });

TEST(ChartLooks, PastAHundredSeriesTheColoursComeAgainHollowAndALineKeepsItsMarkersApart) {
    for (ChartType type : {ChartType::ColumnClustered, ChartType::LineMarkers})
        looksHold("painter", type, false, 200, painterLooks(chartOf(type, 200, false)));
    looksHold("painter", ChartType::LineMarkers, false, 1000,
              painterLooks(chartOf(ChartType::LineMarkers, 1000, false)));
    looksHold("scene", ChartType::Pie, false, 200, sceneLooks(chartOf(ChartType::Pie, 200, false)));
    looksHold("scene", ChartType::AreaStacked, false, 200,
              sceneLooks(chartOf(ChartType::AreaStacked, 200, false)));
}

TEST(ChartLooks, TheFirstTwelveLooksAreThePalettesAsTheyWere) {
    const QRgb palette[] = {0x4472C4, 0xED7D31, 0xA5A5A5, 0xFFC000, 0x5B9BD5, 0x70AD47,
                            0x264478, 0x9E480E, 0x636363, 0x997300, 0x255E91, 0x43682B};
    const QRgb scheme[] = {0x00FFFF, 0xFFFF00, 0xFF00FF, 0x0066CC, 0xFF8080};
    for (ChartType type : kPainterKinds) {
        const ChartDefinition plain = chartOf(type, 12, false), filled = chartOf(type, 12, true);
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(seriesLookOf(plain, i), (SeriesLook{QColor(palette[i])})) << kindName(type) << " " << i;
            EXPECT_EQ(seriesLookOf(filled, i), (SeriesLook{QColor(i < 5 ? scheme[i] : palette[i])}))
                << kindName(type) << " " << i;
        }
    }
    const QList<SeriesLook> slices = sceneLooks(chartOf(ChartType::Pie, 12, false));
    for (int i = 0; i < slices.size(); ++i)
        EXPECT_EQ(slices[i], (SeriesLook{QColor(palette[i])})) << i;
}

// The colours past the palette keep 14.5 from each other, from the palette, from every scheme colour a series
// may name and from the white ground and the grey plot area, within L* 40 to 85, and 16 from the colour
// before.
TEST(ChartLooks, TheColoursPastThePaletteStayClearOfEachOtherTheGroundsAndEverySchemeColour) {
    QList<QColor> others = {QColor(Qt::white), QColor(0xC0, 0xC0, 0xC0)};
    for (int entry = 1; entry <= 56; ++entry)
        others.append(schemeColor(entry));
    for (int i = 0; i < kSeriesColorCount; ++i) {
        const QColor c = seriesColor(i);
        if (i < kPaletteSize) {
            others.append(c);
            continue;
        }
        const std::string name = c.name().toStdString();
        EXPECT_GE(lab(c)[0], 40) << i + 1 << " " << name;
        EXPECT_LE(lab(c)[0], 85) << i + 1 << " " << name;
        for (const QColor& other : others)
            EXPECT_GE(deltaE(c, other), 14.5) << i + 1 << " " << name << " " << other.name().toStdString();
        EXPECT_GE(deltaE(c, seriesColor(i - 1)), 16) << i + 1 << " " << name;
        others.append(c);
    }
    EXPECT_EQ(seriesColor(kSeriesColorCount), seriesColor(0));
}

// A line series' key in the picture is its marker: within the shape (a pixel and a half from its edge) the
// look's colour, or white inside a hollow one's outline; outside it the legend's white ground.
TEST(ChartLooks, ALineSeriesKeyShowsItsOwnMarker) {
    for (int count : {1, 3, 12, 13, 42, 100, 130}) {
        const ChartDefinition chart = chartOf(ChartType::LineMarkers, count, false);
        const ShownAxisChart layout = shownAxisChart(chart, kReportChartPixels);
        const QImage picture = renderChart(chart);
        ASSERT_EQ(layout.legend.size(), count);
        for (const ShownLegendEntry& entry : layout.legend) {
            const SeriesLook look = seriesLookOf(chart, entry.series);
            const QPainterPath shape = markerPath(look.marker, entry.key.center(), entry.key.width() / 2 + 1);
            int inside = 0, colored = 0, wrong = 0;
            const QRect around = entry.key.adjusted(-1, -1, 1, 1).toAlignedRect();
            for (int y = around.top(); y <= around.bottom(); ++y)
                for (int x = around.left(); x <= around.right(); ++x) {
                    const QRectF near(x + 0.5 - 1.5, y + 0.5 - 1.5, 3, 3);
                    const QColor pixel = picture.pixelColor(x, y);
                    if (pixel == look.color) ++colored;
                    if (!shape.intersects(near) && pixel != QColor(Qt::white)) ++wrong;
                    if (shape.contains(near)) {
                        ++inside;
                        if (!look.hollow && pixel != look.color) ++wrong;
                    }
                }
            const bool ringed = look.marker == MarkerShape::Circle || look.marker == MarkerShape::Diamond;
            const bool whiteWithin = picture.pixelColor(entry.key.center().toPoint()) == QColor(Qt::white);
            EXPECT_TRUE(wrong == 0 && inside > 0 && colored > 0 && (!look.hollow || !ringed || whiteWithin))
                << count << " series: the key of series " << entry.series + 1 << " ("
                << describe(look).toStdString() << ") has " << wrong << " pixels off its marker, " << colored
                << " of its colour";
        }
    }
}

// The painter's columns take their looks: a column's middle shows its colour, a hollow one's white within
// an outline of its colour. One period, so the columns are wide.
TEST(ChartLooks, ThePainterFillsEachColumnInItsLook) {
    for (int count : {12, 42, 100, 200}) {
        ChartDefinition chart = chartOf(ChartType::ColumnClustered, count, false);
        for (ChartSeries& s : chart.series)
            s.points = {s.points.front()};
        chart.categories = {chart.categories.front()};
        const QSize frame(count * 24, 600);
        const ShownAxisChart layout = shownAxisChart(chart, frame);
        const QImage picture = renderChart(chart, frame);
        ASSERT_EQ(layout.shapes.size(), count);
        for (const SeriesShape& shape : layout.shapes) {
            const SeriesLook look = seriesLookOf(chart, shape.series);
            const QPointF middle = shape.box.center();
            const QColor within = picture.pixelColor(middle.toPoint());
            EXPECT_EQ(within, look.hollow ? QColor(Qt::white) : look.color)
                << count << " series: the column of series " << shape.series + 1 << " is "
                << within.name().toStdString() << ", its look " << describe(look).toStdString();
            if (look.hollow) {
                EXPECT_EQ(picture.pixelColor(int(shape.box.left()), int(middle.y())), look.color)
                    << count << " series: the outline of series " << shape.series + 1;
            }
        }
    }
}

// The scene's areas and slices take the painter's look of the series at the same place: its colour, its
// fill (the series' gradient of it) and, hollow, its outline.
TEST(ChartLooks, TheSceneTakesThePaintersLookOfTheSeriesAtTheSamePlace) {
    for (const bool reportFill : {false, true})
        for (ChartType type : kSceneKinds) {
            if (reportFill && isPie(type)) continue;
            for (int count : {1, 5, 12, 13, 42, 100, 150}) {
                const ChartDefinition chart = chartOf(type, count, reportFill);
                const ChartDefinition columns = chartOf(ChartType::ColumnClustered, count, reportFill);
                for (const SceneFill& f : chartSceneFills(chart)) {
                    const SeriesLook look = seriesLookOf(columns, f.index);
                    const QBrush expected = look.hollow ? QBrush(Qt::white)
                                            : isPie(type)
                                                ? QBrush(look.color)
                                                : seriesFill(chart.series[f.index], look.color, false);
                    EXPECT_TRUE(f.brush == expected && (!look.hollow || f.pen.color() == look.color))
                        << kindName(type) << (reportFill ? " with the reports' fill" : "") << ", " << count
                        << " series: series " << f.index + 1 << " is filled "
                        << fillColor(f.brush).name().toStdString() << ", the painter's look "
                        << describe(look).toStdString();
                }
            }
        }
}

} // namespace
