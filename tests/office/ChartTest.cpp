#include "PackageReader.h"

#include "office/ChartRenderer.h"
#include "office/OfficeError.h"
#include "office/Worksheet.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// A one-unit sheet: periods in B to D, the 行业标准 column E, indicators from row 2.
Worksheet unitSheet() {
    Worksheet sheet;
    const QStringList header = {QString(), QStringLiteral("2011年12月"), QStringLiteral("2012年12月"),
                                QStringLiteral("2013年12月"), QStringLiteral("行业标准")};
    for (int c = 0; c < header.size(); ++c)
        sheet.setCell(1, c + 1, header[c]);
    const QStringList rows[] = {
        {QStringLiteral("1、资产负债率"), QStringLiteral("45.20%"), QStringLiteral("/0"),
         QStringLiteral("52.10%"), QStringLiteral("50.00%")},
        {QStringLiteral("2、营业收入"), QStringLiteral("1,234.56"), QStringLiteral("2,345.67"),
         QStringLiteral("-120.00"), QStringLiteral("无")},
        {QStringLiteral("3、无效指标"), QStringLiteral("/0"), QStringLiteral("/0"), QStringLiteral("/0"),
         QStringLiteral("1.00")},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            sheet.setCell(r + 2, c + 1, rows[r][c]);
    return sheet;
}

// A group sheet: A1 and B1 empty, unit names in B, periods in C and D, blocks of three units.
Worksheet groupSheet() {
    Worksheet sheet;
    sheet.setCell(1, 3, QStringLiteral("2012年12月"));
    sheet.setCell(1, 4, QStringLiteral("2013年12月"));
    const QStringList units = {QStringLiteral("甲公司"), QStringLiteral("乙公司"), QStringLiteral("丙公司")};
    for (int block = 0; block < 2; ++block)
        for (int u = 0; u < 3; ++u) {
            const int row = 2 + block * 3 + u;
            sheet.setCell(row, 1, QStringLiteral("%1、指标").arg(block + 1));
            sheet.setCell(row, 2, units[u]);
            sheet.setCell(row, 3, QString::number(10 * (u + 1) + block) + QStringLiteral(".50"));
            sheet.setCell(row, 4,
                          u == 1 ? QStringLiteral("/0")
                                 : QString::number(20 * (u + 1)) + QStringLiteral(".25"));
        }
    return sheet;
}

TEST(ChartDefinition, PlotsByRowsFromAUnionRange) {
    const Worksheet sheet = unitSheet();
    const ChartDefinition chartDefinition = ChartDefinition::fromRange(sheet, QStringLiteral("A1:D1,A2:D2"));
    EXPECT_EQ(chartDefinition.categories,
              (QStringList{QStringLiteral("2011年12月"), QStringLiteral("2012年12月"),
                           QStringLiteral("2013年12月")}));
    ASSERT_EQ(chartDefinition.series.size(), 1);
    EXPECT_EQ(chartDefinition.series[0].name, QStringLiteral("1、资产负债率"));
    ASSERT_EQ(chartDefinition.series[0].points.size(), 3);
    EXPECT_NEAR(chartDefinition.series[0].points[0].number, 0.452, 1e-12);
    EXPECT_TRUE(chartDefinition.series[0].points[1].isText()); // "/0": a gap
    EXPECT_FALSE(chartDefinition.type);
    EXPECT_EQ(chartDefinition.effectiveType(), ChartType::ColumnClustered);

    // With the standard column the range reaches one column further.
    const ChartDefinition withStandard = ChartDefinition::fromRange(sheet, QStringLiteral("A1:E1,A3:E3"));
    EXPECT_EQ(withStandard.categories.back(), QStringLiteral("行业标准"));
    EXPECT_EQ(withStandard.series[0].points.size(), 4);
}

TEST(ChartDefinition, GroupRangeTakesVisibleRowsOnlyNamedByTheirUnit) {
    Worksheet sheet = groupSheet();
    sheet.hideRows(2, 4);
    const ChartDefinition chartDefinition = ChartDefinition::fromRange(sheet, QStringLiteral("B1:D7"));
    EXPECT_EQ(chartDefinition.categories,
              (QStringList{QStringLiteral("2012年12月"), QStringLiteral("2013年12月")}));
    ASSERT_EQ(chartDefinition.series.size(), 3);
    EXPECT_EQ(chartDefinition.series[0].name, QStringLiteral("甲公司"));
    EXPECT_EQ(chartDefinition.series[2].name, QStringLiteral("丙公司"));
    EXPECT_EQ(chartDefinition.series[0].sourceRow, 5);
    EXPECT_NEAR(chartDefinition.series[0].points[0].number, 11.5, 1e-12);
}

TEST(ChartDefinition, SeriesNamesAndFills) {
    ChartDefinition chartDefinition = ChartDefinition::fromRange(unitSheet(), QStringLiteral("A1:D1,A6:D6"));
    chartDefinition.setSeriesName(0, QStringLiteral("=\" 产权比例\""));
    EXPECT_EQ(chartDefinition.series[0].name, QStringLiteral(" 产权比例"));
    chartDefinition.setSeriesName(0, QStringLiteral("营业收入"));
    EXPECT_EQ(chartDefinition.series[0].name, QStringLiteral("营业收入"));
    EXPECT_THROW(chartDefinition.setSeriesName(1, QStringLiteral("x")), OfficeError);
    chartDefinition.setGradientFill(0, 28);
    EXPECT_EQ(chartDefinition.series[0].schemeColor, 28);
    EXPECT_DOUBLE_EQ(chartDefinition.series[0].gradient->degree, 0.231372549019608);
    EXPECT_EQ(chartTypeFromCode(-4102), ChartType::Pie3D);
    EXPECT_FALSE(chartTypeFromCode(4));
}

// Colours of an image other than white, counted coarsely: a drawn chart has many.
int inkColours(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) {
            const QRgb p = image.pixel(x, y) & 0xF0F0F0;
            if (p != (0xFFFFFF & 0xF0F0F0)) seen.insert(p);
        }
    return int(seen.size());
}

TEST(ChartRenderer, EveryKindRendersAPictureOfTheAskedSize) {
    Worksheet sheet = groupSheet();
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
        SCOPED_TRACE(kind ? int(*kind) : 0);
        ChartDefinition chartDefinition = ChartDefinition::fromRange(sheet, QStringLiteral("B1:D4"));
        chartDefinition.type = kind;
        chartDefinition.valueAxisTitle = QStringLiteral("金额");
        chartDefinition.categoryAxisTitle = QStringLiteral("时间");
        chartDefinition.dataLabels = true;
        chartDefinition.transparentPlotArea = true;
        chartDefinition.setGradientFill(1, 27);
        const QByteArray png = renderChartPng(chartDefinition, size);
        ASSERT_FALSE(png.isEmpty());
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
    Worksheet sheet = unitSheet();
    for (ChartType kind : {ChartType::LineMarkers, ChartType::ColumnClustered, ChartType::BarClustered,
                           ChartType::Pie, ChartType::AreaStacked}) {
        SCOPED_TRACE(int(kind));
        ChartDefinition empty;
        empty.type = kind;
        ChartDefinition gaps = ChartDefinition::fromRange(sheet, QStringLiteral("A1:D1,A4:D4"));
        gaps.type = kind;
        gaps.dataLabels = true;
        EXPECT_EQ(renderChart(empty, QSize(200, 150)).size(), QSize(200, 150));
        EXPECT_EQ(renderChart(gaps, QSize(200, 150)).size(), QSize(200, 150));
    }
}

TEST(ChartRenderer, AGapIsNotDrawnAsZero) {
    // Two rows that differ only in the middle point: "/0" against a real zero. A line through zero
    // draws in the lower part of the plot where the gap leaves the paper white.
    Worksheet sheet;
    sheet.setCell(1, 2, QStringLiteral("一"));
    sheet.setCell(1, 3, QStringLiteral("二"));
    sheet.setCell(1, 4, QStringLiteral("三"));
    for (int c = 2; c <= 4; ++c) {
        sheet.setCell(2, c, c == 3 ? QStringLiteral("/0") : QStringLiteral("100.00"));
        sheet.setCell(3, c, c == 3 ? QStringLiteral("0.00") : QStringLiteral("100.00"));
    }
    auto render = [&](const char* range) {
        ChartDefinition chartDefinition = ChartDefinition::fromRange(sheet, QLatin1String(range));
        chartDefinition.type = ChartType::LineMarkers;
        return renderChart(chartDefinition, QSize(400, 300));
    };
    const QImage gap = render("A1:D1,A2:D2");
    const QImage zero = render("A1:D1,A3:D3");
    // Count the series colour in the lower half of the plot.
    auto lowInk = [](const QImage& image) {
        int n = 0;
        for (int y = image.height() / 2; y < image.height() - 40; ++y)
            for (int x = 60; x < image.width() - 120; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > 150 && c.red() < 120) ++n;
            }
        return n;
    };
    EXPECT_GT(lowInk(zero), 50);
    EXPECT_LT(lowInk(gap), lowInk(zero) / 5);
}

} // namespace
