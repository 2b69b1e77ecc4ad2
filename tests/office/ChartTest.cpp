/*
 * Chart definitions are built from rows of text, then checked as data or drawn. The checks on data
 * cover series names, fills, the default type and type codes. The drawing checks compare no
 * recorded picture: they look at the size, at how many colours appear, or at how much of the
 * series colour lies in one region. In these rows "/0" stands for a gap, and groupChart puts one
 * into the chart that is drawn in each kind.
 */
#include "PackageReader.h"

#include "office/ChartRenderer.h"
#include "office/OfficeError.h"
#include "TestCharts.h"
#include "support/RenderedChart.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// A row charted over these periods gives its name and then three values, one for each period.
const QStringList kUnitPeriods = {QStringLiteral("2011年12月"), QStringLiteral("2012年12月"),
                                  QStringLiteral("2013年12月")};

// A group's chart: unit names, two periods, the second unit's second point a gap.
ChartDefinition groupChart() {
    // The unit index u makes the values: 10.50 and 20.25 for the first unit, 20.50 and a gap for
    // the second, 30.50 and 60.25 for the third.
    QList<QStringList> rows;
    const QStringList units = {QStringLiteral("甲公司"), QStringLiteral("乙公司"), QStringLiteral("丙公司")};
    for (int u = 0; u < 3; ++u)
        rows.append({units[u], QString::number(10 * (u + 1)) + QStringLiteral(".50"),
                     u == 1 ? QStringLiteral("/0") : QString::number(20 * (u + 1)) + QStringLiteral(".25")});
    return textChart({QStringLiteral("2012年12月"), QStringLiteral("2013年12月")}, rows);
}

TEST(ChartDefinition, SeriesNamesAndFills) {
    ChartDefinition chartDefinition =
        textChart(kUnitPeriods, {{QStringLiteral("2、营业收入"), QStringLiteral("1,234.56"), QStringLiteral("2,345.67"),
                                  QStringLiteral("-120.00")}});
    // The type stays unset until someone chooses one; effectiveType then answers with clustered
    // columns and leaves the field empty.
    EXPECT_FALSE(chartDefinition.type);
    EXPECT_EQ(chartDefinition.effectiveType(), ChartType::ColumnClustered);
    // A name written as a formula loses its equals sign and quotes, but the space inside the
    // quotes belongs to the name and stays.
    chartDefinition.setSeriesName(0, QStringLiteral("=\" 产权比例\""));
    EXPECT_EQ(chartDefinition.series[0].name, QStringLiteral(" 产权比例"));
    chartDefinition.setSeriesName(0, QStringLiteral("营业收入"));
    EXPECT_EQ(chartDefinition.series[0].name, QStringLiteral("营业收入"));
    // The chart has a single series, so index 1 is already out of range.
    EXPECT_THROW(chartDefinition.setSeriesName(1, QStringLiteral("x")), OfficeError);
    chartDefinition.setGradientFill(0, 28);
    EXPECT_EQ(chartDefinition.series[0].schemeColor, 28);
    // The comparison allows a difference of only four units in the last place, so the constant
    // needs all its digits.
    EXPECT_DOUBLE_EQ(chartDefinition.series[0].gradient->degree, 0.231372549019608);
    EXPECT_EQ(chartTypeFromCode(-4102), ChartType::Pie3D);
    // A code without a chart type gives an empty optional, not a fallback type.
    EXPECT_FALSE(chartTypeFromCode(4));
}

// Colours of an image other than white, counted coarsely: a drawn chart has many.
int inkColours(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) {
            // The mask drops alpha and the low four bits of each channel, so close shades count as
            // one: 0x4472C4 becomes 0x4070C0, and 0xFAFAFA counts as white.
            const QRgb p = image.pixel(x, y) & 0xF0F0F0;
            if (p != (0xFFFFFF & 0xF0F0F0)) seen.insert(p);
        }
    return int(seen.size());
}

TEST(ChartRenderer, EveryKindRendersAPictureOfTheAskedSize) {
    const std::optional<ChartType> kinds[] = {ChartType::LineMarkers,
                                              ChartType::ColumnClustered,
                                              ChartType::BarClustered,
                                              ChartType::Pie,
                                              ChartType::Doughnut,
                                              ChartType::Area,
                                              ChartType::AreaStacked,
                                              ChartType::Pie3D,
                                              ChartType::Column3D,
                                              ChartType::CylinderColumn,
                                              ChartType::ConeColumn,
                                              ChartType::PyramidColumn,
                                              std::nullopt};
    const QSize size(480, 300);
    for (const auto& kind : kinds) {
        // The trace shows 0 for the chart whose type is unset, the last of the kinds.
        SCOPED_TRACE(kind ? int(*kind) : 0);
        ChartDefinition chartDefinition = groupChart();
        chartDefinition.type = kind;
        chartDefinition.valueAxisTitle = QStringLiteral("金额");
        chartDefinition.categoryAxisTitle = QStringLiteral("时间");
        chartDefinition.dataLabels = true;
        chartDefinition.transparentPlotArea = true;
        chartDefinition.setGradientFill(1, 27);
        const QByteArray png = renderChartPng(chartDefinition, size);
        ASSERT_FALSE(png.isEmpty());
        // Decoding the bytes again shows that they are a readable PNG, and the size and colours
        // are then those of the encoded picture.
        QImage image;
        ASSERT_TRUE(image.loadFromData(png, "PNG"));
        EXPECT_EQ(image.size(), size);
        EXPECT_GT(inkColours(image), 8);
        // To look at the charts: FA_OFFICE_KEEP=<folder>.
        if (qEnvironmentVariableIsSet("FA_OFFICE_KEEP"))
            image.save(qEnvironmentVariable("FA_OFFICE_KEEP") +
                       QStringLiteral("/chart%1.png").arg(kind ? int(*kind) : 0));
    }
}

TEST(ChartRenderer, ChartsWithoutPointsStillRender) {
    // No series at all, and a row of which every point is "/0", in every form.
    for (ChartType kind : {ChartType::LineMarkers, ChartType::ColumnClustered, ChartType::BarClustered,
                           ChartType::Pie, ChartType::AreaStacked}) {
        SCOPED_TRACE(int(kind));
        // This chart has neither series nor periods, while the next has both but no number from
        // which a value range could come.
        ChartDefinition empty;
        empty.type = kind;
        ChartDefinition gaps = textChart(kUnitPeriods, {{QStringLiteral("3、无效指标"), QStringLiteral("/0"),
                                                         QStringLiteral("/0"), QStringLiteral("/0")}});
        gaps.type = kind;
        gaps.dataLabels = true;
        EXPECT_EQ(renderChart(empty, QSize(200, 150)).size(), QSize(200, 150));
        EXPECT_EQ(renderChart(gaps, QSize(200, 150)).size(), QSize(200, 150));
    }
}

TEST(ChartRenderer, AGapIsNotDrawnAsZero) {
    // Two rows that differ only in the middle point: "/0" against a real zero. A line through zero
    // draws in the lower part of the plot where the gap leaves the paper white.
    auto render = [&](const char* middle) {
        ChartDefinition chartDefinition =
            textChart({QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")},
                      {{QString(), QStringLiteral("100.00"), QLatin1String(middle), QStringLiteral("100.00")}});
        chartDefinition.type = ChartType::LineMarkers;
        return renderChart(chartDefinition, QSize(400, 300));
    };
    const QImage gap = render("/0");
    const QImage zero = render("0.00");
    // Count the series colour in the lower half of the plot.
    auto lowInk = [](const QImage& image) {
        // For the 400 by 300 pictures this scans rows 150 to 259 and columns 60 to 279, leaving
        // out the margins.
        int n = 0;
        for (int y = image.height() / 2; y < image.height() - 40; ++y)
            for (int x = 60; x < image.width() - 120; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > 150 && c.red() < 120) ++n;
            }
        return n;
    };
    // The first check shows that the line through zero does reach the scanned region. The division
    // is whole: with 51 such pixels for zero, the gap may have at most 9.
    EXPECT_GT(lowInk(zero), 50);
    EXPECT_LT(lowInk(gap), lowInk(zero) / 5);
}

} // namespace
