// Every kind a layout dialog offers draws a picture of its own: the same values in the seven kinds give
// seven different pictures, for one unit and for a group.
#include "office/ChartRenderer.h"
#include "office/CellValue.h"
#include "reports/charts/ChartKinds.h"
#include "support/ImageDifference.h"
#include "support/RenderedChart.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

ChartDefinition headlineChart(int units) {
    ChartDefinition chart;
    chart.categories = {QStringLiteral("2011年12月"), QStringLiteral("2012年12月"), QStringLiteral("2013年12月")};
    for (int u = 0; u < units; ++u) {
        ChartSeries series;
        series.name = QStringLiteral("第%1公司").arg(u + 1);
        for (int k = 0; k < chart.categories.size(); ++k)
            series.points.append(groupedNumberCell(1200 + 350 * k - 200 * u, 2));
        chart.series.append(series);
    }
    chart.valueAxisTitle = QStringLiteral("金额");
    chart.categoryAxisTitle = QStringLiteral("时间");
    chart.dataLabels = true;
    chart.transparentPlotArea = true;
    return chart;
}

TEST(ChartKindPictures, TheSevenKindsDrawSevenDifferentPictures) {
    for (int units : {1, 3}) {
        SCOPED_TRACE(units);
        const ChartKindUse use = units > 1 ? ChartKindUse::Group : ChartKindUse::Single;
        QList<QImage> pictures;
        // The kinds the layout dialogs offer.
        const QStringList kinds = {QStringLiteral("折线图"), QStringLiteral("柱形图"), QStringLiteral("饼图"),
                                   QStringLiteral("圆柱图"), QStringLiteral("圆锥图"), QStringLiteral("棱锥图"),
                                   QStringLiteral("条形图")};
        for (const QString& kind : kinds) {
            ChartDefinition chart = headlineChart(units);
            chart.type = ChartKindTable(kind, use);
            ASSERT_TRUE(chart.type) << kind.toStdString();
            pictures.append(renderChart(chart, kReportChartPixels));
        }
        for (qsizetype a = 0; a < pictures.size(); ++a)
            for (qsizetype b = a + 1; b < pictures.size(); ++b) {
                // A group's "饼图" is drawn as "条形图", as the group charts have it: the one pair alike.
                if (units > 1 && kinds[a] == kPieKindText && kinds[b] == QStringLiteral("条形图")) {
                    EXPECT_EQ(pictures[a], pictures[b]);
                    continue;
                }
                // Not a stray pixel: a difference a reader sees.
                EXPECT_GT(differingShare(pictures[a], pictures[b]), 0.01)
                    << kinds[a].toStdString() << " / " << kinds[b].toStdString();
            }
    }
}

} // namespace
