// Our painter draws the charts on two axes as the Qt Charts scene drew them: the same axis numbers, and a
// picture that differs from the scene's in a few pixels of text at most.
#include "office/ChartPainter.h"
#include "office/ChartRenderer.h"
#include "office/ChartValues.h"
#include "office/Worksheet.h"
#include "support/ImageDifference.h"

#include <QImage>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace {

struct ScaleCase {
    double low, high;
};

TEST(ValueScale, EnclosesTheValuesInTheStepsTheSceneAxisChose) {
    const ScaleCase cases[] = {{0, 0},     {0, 60.25},     {-20, 100}, {0, 116351.63},
                               {0, 0.94},  {-0.5, 0},      {0, 70.25}, {-5e8, 3.2e8},
                               {0, 1e-3},  {-12.5, -0.25}, {0, 1},     {0, 123456789.12},
                               {0, 94.25}, {-1.7, 2.3},    {0, 4e8},   {3, 3}};
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 .. %2").arg(c.low).arg(c.high).toStdString());
        QValueAxis axis;
        axis.setRange(c.low, c.low == c.high ? c.low + 1 : c.high);
        axis.applyNiceNumbers();
        const ValueScale scale = ValueScale::enclosing(c.low, c.high);
        EXPECT_DOUBLE_EQ(scale.low, axis.min());
        EXPECT_DOUBLE_EQ(scale.high, axis.max());
        EXPECT_EQ(scale.ticks, axis.tickCount());
    }
}

TEST(ValueScale, LabelsAmountsInFullAndPercentagesWithTheSign) {
    const ValueScale amounts = ValueScale::enclosing(0, 3.5e8);
    EXPECT_EQ(amounts.label(amounts.ticks - 1, false), QStringLiteral("400000000"));
    const ValueScale shares = ValueScale::enclosing(-12, 70.25);
    EXPECT_EQ(shares.label(0, true), QStringLiteral("-20%"));
    EXPECT_EQ(shares.label(shares.ticks - 1, true), QStringLiteral("80%"));
    const ValueScale small = ValueScale::enclosing(0, 0.3);
    EXPECT_EQ(small.label(3, false), QStringLiteral("0.3")); // not 0.30000000000000004
}

// Charts as the reports make them: one unit over five periods and the standard, in percent; a group's
// gradient columns; a group's bars; columns with a gap and negative values.
Worksheet reportSheet(int units, bool percent) {
    Worksheet sheet;
    for (int k = 0; k < 5; ++k)
        sheet.setCell(1, 3 + k, QStringLiteral("%1年12月").arg(2009 + k));
    sheet.setCell(1, 8, QStringLiteral("行业标准"));
    for (int u = 0; u < units; ++u) {
        sheet.setCell(2 + u, 1, QStringLiteral("1、资产负债率"));
        sheet.setCell(2 + u, 2, QStringLiteral("第%1公司").arg(u + 1));
        for (int k = 0; k <= 5; ++k) {
            const double v = ((u * 37 + k * 13) % 90) + 5.25 - (u == 1 ? 40 : 0);
            sheet.setCell(2 + u, 3 + k,
                          u == 2 && k == 1 ? QStringLiteral("/0")
                          : percent        ? QStringLiteral("%1%").arg(v, 0, 'f', 2)
                                           : QString::number(v * 1234.5, 'f', 2));
        }
    }
    return sheet;
}

ChartDefinition reportChart(int units, bool percent, ChartType type, bool gradient) {
    ChartDefinition chart =
        ChartDefinition::fromRange(reportSheet(units, percent), QStringLiteral("B1:H%1").arg(1 + units));
    chart.type = type;
    chart.valueAxisTitle = QStringLiteral("金额");
    chart.categoryAxisTitle = QStringLiteral("时间");
    chart.dataLabels = true;
    chart.transparentPlotArea = true;
    if (gradient)
        for (int i = 0; i < chart.series.size(); ++i)
            chart.setGradientFill(i, 28 - i);
    return chart;
}

TEST(ChartPainter, DrawsTheScenesPictureOfEveryReportChart) {
    struct Case {
        const char* name;
        ChartDefinition chart;
    };
    ChartDefinition plotArea = reportChart(3, false, ChartType::ColumnClustered, false);
    plotArea.transparentPlotArea = false;
    const Case cases[] = {
        {"unit_line_percent", reportChart(1, true, ChartType::LineMarkers, false)},
        {"group_line_with_a_gap", reportChart(3, true, ChartType::LineMarkers, false)},
        {"unit_column_gradient", reportChart(1, false, ChartType::ColumnClustered, true)},
        {"group_column_gradient_negative", reportChart(3, false, ChartType::ColumnClustered, true)},
        {"group_bar", reportChart(3, false, ChartType::BarClustered, false)},
        {"grey_plot_area", plotArea},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(paintsChartType(c.chart.effectiveType()));
        QImage painted(kReportChartPixels, QImage::Format_ARGB32_Premultiplied);
        QImage scene(kReportChartPixels, QImage::Format_ARGB32_Premultiplied);
        drawChartOn(c.chart, painted, ChartDrawing::Painter);
        drawChartOn(c.chart, scene, ChartDrawing::Scene);
        EXPECT_LT(differingShare(painted, scene), 0.002);
        // The pictures side by side: FA_OFFICE_KEEP=<folder>.
        if (qEnvironmentVariableIsSet("FA_OFFICE_KEEP")) {
            const QString folder = qEnvironmentVariable("FA_OFFICE_KEEP");
            painted.save(folder + QStringLiteral("/%1-painter.png").arg(QLatin1String(c.name)));
            scene.save(folder + QStringLiteral("/%1-scene.png").arg(QLatin1String(c.name)));
        }
    }
}

TEST(ChartPainter, LeavesPiesDoughnutsAndAreasToTheScene) {
    for (ChartType type :
         {ChartType::Pie, ChartType::Pie3D, ChartType::Doughnut, ChartType::Area, ChartType::AreaStacked})
        EXPECT_FALSE(paintsChartType(type)) << int(type);
    const ChartDefinition pie = reportChart(1, true, ChartType::Pie3D, false);
    EXPECT_FALSE(drawnByPainter(pie));
    EXPECT_FALSE(drawnByPainter(reportChart(1, true, ChartType::LineMarkers, false), ChartDrawing::Scene));
}

} // namespace
