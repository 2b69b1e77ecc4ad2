// A group's chart names every unit: one key per series with its whole name, in as many rows as the names
// need (the picture grows for them), and no two series alike once the palette's colours run out.
#include "office/ChartPainter.h"
#include "office/ChartRenderer.h"
#include "office/ChartStyle.h"
#include "support/RenderedChart.h"
#include "support/ShownAxisChart.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A group's chart of five periods, its units named as a group's long names run.
ChartDefinition groupChart(ChartType type, int units, bool gradients) {
    ChartDefinition chart;
    chart.type = type;
    for (int k = 0; k < 5; ++k)
        chart.categories.append(QStringLiteral("%1年12月").arg(2009 + k));
    for (int u = 0; u < units; ++u) {
        ChartSeries series;
        series.name = u % 3 ? QStringLiteral("第%1公司").arg(u + 1)
                            : QStringLiteral("华东第%1航运有限公司").arg(u + 1);
        for (int k = 0; k < 5; ++k)
            series.points.append(numberCell(((u * 37 + k * 11) % 97) * 1000.5));
        chart.series.append(series);
    }
    chart.valueAxisTitle = QStringLiteral("金额");
    chart.categoryAxisTitle = QStringLiteral("时间");
    chart.dataLabels = true;
    if (gradients)
        for (int i = 0; i < units; ++i)
            chart.setGradientFill(i, i < 5 ? std::optional<int>(28 - i) : std::nullopt);
    return chart;
}

TEST(ChartLegend, EverySeriesHasAKeyWithItsWholeNameAndALookOfItsOwn) {
    for (ChartType type : {ChartType::LineMarkers, ChartType::ColumnClustered, ChartType::ConeColumn})
        for (int units : {2, 42, 100}) {
            SCOPED_TRACE(testing::Message() << int(type) << " with " << units << " units");
            const ChartDefinition chart = groupChart(type, units, type != ChartType::LineMarkers);
            const ShownAxisChart layout = shownAxisChart(chart, kReportChartPixels);
            ASSERT_EQ(layout.legend.size(), units);
            const QRectF picture(QPointF(0, 0), QSizeF(layout.picture));
            for (qsizetype i = 0; i < layout.legend.size(); ++i) {
                const ShownLegendEntry& entry = layout.legend[i];
                EXPECT_EQ(entry.series, i);
                EXPECT_EQ(entry.text, chart.series[i].name);
                EXPECT_TRUE(picture.contains(entry.key) && picture.contains(entry.textBox));
                EXPECT_GT(entry.key.top(), layout.plot.bottom()); // under the plot and its axis
                for (qsizetype j = i + 1; j < layout.legend.size(); ++j) {
                    EXPECT_FALSE(entry.textBox.intersects(layout.legend[j].textBox)) << i << " " << j;
                    EXPECT_FALSE(entry.key.intersects(layout.legend[j].textBox)) << i << " " << j;
                }
                for (qsizetype j = 0; j < i; ++j)
                    EXPECT_FALSE(seriesLookOf(chart, int(i)) == seriesLookOf(chart, int(j))) << i << " " << j;
            }
            // The plot keeps its size; only the legend's rows past the first add to the height.
            const ShownAxisChart two = shownAxisChart(groupChart(type, 2, false), kReportChartPixels);
            EXPECT_EQ(layout.plot.height(), two.plot.height());
            if (units == 2)
                EXPECT_EQ(layout.picture, kReportChartPixels);
            else
                EXPECT_GT(layout.picture.height(), kReportChartPixels.height());
        }
}

TEST(ChartLegend, APictureOfALargeGroupIsDrawnAtItsGrownSizeAndShownAtItsScale) {
    const ChartDefinition chart = groupChart(ChartType::LineMarkers, 42, false);
    const QSize grown = chartPictureSize(chart);
    const QImage picture = renderChart(chart);
    EXPECT_EQ(picture.size(), grown);
    EXPECT_DOUBLE_EQ(reportChartPoints(chart).width(), kReportChartPoints.width());
    EXPECT_DOUBLE_EQ(reportChartPoints(chart).height(),
                     kReportChartPoints.height() * grown.height() / kReportChartPixels.height());
    // A hundred long names take more rows than a page holds: the picture is shown smaller, as it is drawn.
    ChartDefinition longNames = groupChart(ChartType::ColumnClustered, 100, false);
    for (ChartSeries& s : longNames.series)
        s.name = QStringLiteral("华东远洋航运集团有限公司") + s.name;
    const QSize tall = chartPictureSize(longNames);
    const QSizeF shown = reportChartPoints(longNames);
    EXPECT_DOUBLE_EQ(shown.height(), kReportChartMostPoints);
    EXPECT_NEAR(shown.width() / shown.height(), double(tall.width()) / tall.height(), 1e-9);
    // The last row of keys is drawn: the foot of the picture holds ink.
    bool ink = false;
    for (int y = grown.height() - 60; y < grown.height() && !ink; ++y)
        for (int x = 0; x < grown.width() && !ink; ++x)
            ink = picture.pixel(x, y) != QColor(Qt::white).rgb();
    EXPECT_TRUE(ink);
}

} // namespace
