// Our painter draws the charts on two axes; the Qt Charts scene keeps the pies, doughnuts and areas.
#include "office/ChartPainter.h"
#include "office/ChartRenderer.h"
#include "office/ChartValues.h"
#include "TestCharts.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Charts as the reports make them: one unit over five periods and the standard, in percent; a group's
// gradient columns; a group's bars; columns with a gap and negative values.
ChartDefinition reportChart(int units, bool percent, ChartType type, bool gradient) {
    ChartDefinition chart = ::reportChart(units, percent);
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

TEST(ChartPainter, LeavesPiesDoughnutsAndAreasToTheScene) {
    for (ChartType type :
         {ChartType::Pie, ChartType::Pie3D, ChartType::Doughnut, ChartType::Area, ChartType::AreaStacked})
        EXPECT_FALSE(paintsChartType(type)) << int(type);
    const ChartDefinition pie = reportChart(1, true, ChartType::Pie3D, false);
    EXPECT_FALSE(drawnByPainter(pie));
    EXPECT_TRUE(drawnByPainter(reportChart(1, true, ChartType::LineMarkers, false)));
}

} // namespace
