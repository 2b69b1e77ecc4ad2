// Our painter draws the charts on two axes; the Qt Charts scene keeps the pies, doughnuts and areas.
#include "office/ChartPainter.h"
#include "office/ChartRenderer.h"
#include "office/ChartValues.h"
#include "office/Worksheet.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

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

TEST(ChartPainter, LeavesPiesDoughnutsAndAreasToTheScene) {
    for (ChartType type :
         {ChartType::Pie, ChartType::Pie3D, ChartType::Doughnut, ChartType::Area, ChartType::AreaStacked})
        EXPECT_FALSE(paintsChartType(type)) << int(type);
    const ChartDefinition pie = reportChart(1, true, ChartType::Pie3D, false);
    EXPECT_FALSE(drawnByPainter(pie));
    EXPECT_TRUE(drawnByPainter(reportChart(1, true, ChartType::LineMarkers, false)));
}

} // namespace
