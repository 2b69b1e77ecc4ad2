#include "ChartSheets.h"

namespace chartsheets {

namespace {
QString periodHeader(int k) {
    return QStringLiteral("%1年12月").arg(2014 - k);
}
} // namespace

Worksheet unitSheet(int periods, const QStringList& labels, bool standard, const QList<int>& invalidRows) {
    Worksheet sheet;
    for (int k = 1; k <= periods; ++k)
        sheet.setCell(1, k + 1, periodHeader(k));
    if (standard) sheet.setCell(1, periods + 2, QStringLiteral("行业标准"));
    for (int i = 0; i < labels.size(); ++i) {
        const int row = i + 2;
        sheet.setCell(row, 1, labels[i]);
        for (int k = 1; k <= periods; ++k)
            sheet.setCell(row, k + 1,
                          invalidRows.contains(row) ? QStringLiteral("/0")
                                                    : QStringLiteral("%1.%2").arg(row * 10 + k).arg(k * 11));
        sheet.setCell(row, periods + 2, QStringLiteral("%1.00").arg(row));
    }
    return sheet;
}

Worksheet groupSheet(int periods, int units, const QStringList& labels, bool standard,
                     const QList<int>& invalidBlocks) {
    Worksheet sheet;
    for (int k = 1; k <= periods; ++k)
        sheet.setCell(1, k + 2, periodHeader(k));
    if (standard) sheet.setCell(1, periods + 3, QStringLiteral("行业标准"));
    for (int i = 0; i < labels.size(); ++i)
        for (int u = 1; u <= units; ++u) {
            const int row = 2 + i * units + u - 1;
            sheet.setCell(row, 1, labels[i]);
            sheet.setCell(row, 2, QStringLiteral("单位%1").arg(u));
            for (int k = 1; k <= periods; ++k)
                sheet.setCell(row, k + 2,
                              invalidBlocks.contains(i + 1) ? QStringLiteral("/0")
                                                            : QStringLiteral("%1.50").arg(u * 100 + k));
            sheet.setCell(row, periods + 3, QStringLiteral("%1.00").arg(u));
        }
    return sheet;
}

QStringList paragraphTexts(const Document& document) {
    QStringList texts;
    for (int i = 1; i <= document.paragraphCount(); ++i) {
        const Paragraph& p = document.paragraph(i);
        texts.append(p.text() + QString(p.pictures().isEmpty() ? QString() : QStringLiteral("[图]")));
    }
    return texts;
}

QString describeChartSheet(const Worksheet::ChartSheet& chartSheet) {
    const ChartDefinition& c = chartSheet.chart;
    QStringList series;
    for (const ChartSeries& s : c.series) {
        QStringList points;
        for (const CellValue& v : s.points)
            points.append(shownCellText(v));
        series.append(QStringLiteral("%1=%2").arg(s.name, points.join(QLatin1Char('|'))));
    }
    return QStringLiteral("%1 %2 [%3/%4] {%5} %6")
        .arg(chartSheet.name)
        .arg(int(c.effectiveType()))
        .arg(c.valueAxisTitle, c.categoryAxisTitle, c.categories.join(QLatin1Char('|')),
             series.join(QStringLiteral("; ")));
}

} // namespace chartsheets
