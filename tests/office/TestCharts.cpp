/*
 * Builds chart definitions from plain texts. Points pass through coerceCellText, so reportChart
 * only composes strings and leaves the typing of them to textChart.
 */
#include "TestCharts.h"

ChartDefinition textChart(const QStringList& categories, const QList<QStringList>& rows) {
    ChartDefinition chart;
    chart.categories = categories;
    for (const QStringList& row : rows) {
        ChartSeries series;
        series.name = row.value(0);
        // Text 0 is the name, so points start at 1. A row that is too short gives empty texts
        // through value(), which keeps one point per category.
        for (qsizetype c = 1; c <= categories.size(); ++c)
            series.points.append(coerceCellText(row.value(c)));
        chart.series.append(series);
    }
    return chart;
}

ChartDefinition reportChart(int units, bool percent) {
    QStringList categories;
    for (int k = 0; k < 5; ++k)
        categories.append(QStringLiteral("%1年12月").arg(2009 + k));
    categories.append(QStringLiteral("行业标准"));
    QList<QStringList> rows;
    for (int u = 0; u < units; ++u) {
        QStringList row{QStringLiteral("第%1公司").arg(u + 1)};
        for (int k = 0; k <= 5; ++k) {
            // For u = 1, k = 5 this is 102 % 90 + 5.25 - 40 = -22.75.
            const double v = ((u * 37 + k * 13) % 90) + 5.25 - (u == 1 ? 40 : 0);
            row.append(u == 2 && k == 1 ? QStringLiteral("/0")
                       : percent        ? QStringLiteral("%1%").arg(v, 0, 'f', 2)
                                        : QString::number(v * 1234.5, 'f', 2));
        }
        rows.append(row);
    }
    return textChart(categories, rows);
}
