/*
 * Builds small value matrices with predictable numbers for the chart tests and turns finished
 * sheets, documents and charts into values or text a test can compare. The two builders share
 * periodHeader, so both layouts carry the same newest-first headers. The remaining functions only
 * read what a report or a builder has produced.
 */
#include "ChartSheets.h"

#include <gtest/gtest.h>

namespace chartsheets {

namespace {
// k counts from 1 for the newest period: 1 gives "2013年12月", 3 gives "2011年12月".
QString periodHeader(int k) {
    return QStringLiteral("%1年12月").arg(2014 - k);
}
} // namespace

ValueMatrix unitValues(int periods, const QStringList& labels, bool standard, const QList<int>& invalid) {
    QStringList headers;
    for (int k = 1; k <= periods; ++k)
        headers << periodHeader(k);
    const int count = int(labels.size());
    ValueMatrix matrix(IndicatorLayout{count, 1, false, periods, standard}, headers, {});
    for (int n = 1; n <= count; ++n) {
        matrix.setLabel(n, labels[n - 1]);
        // Dividing by 100.0 keeps the hundredths: indicator 1 in period 2 is 20 + 2 + 0.22 =
        // 22.22. An invalid indicator gets a default MatrixValue in each period but still receives
        // its standard below.
        for (int k = 1; k <= periods; ++k)
            matrix.setValue(n, 1, k,
                            invalid.contains(n) ? MatrixValue() : MatrixValue((n + 1) * 10 + k + k * 11 / 100.0));
        if (standard) matrix.setStandard(n, 1, StandardValue::of(MatrixValue(n + 1)));
    }
    return matrix;
}

ValueMatrix groupValues(int periods, int units, const QStringList& labels, bool standard,
                        const QList<int>& invalid) {
    QStringList headers, names;
    for (int k = 1; k <= periods; ++k)
        headers << periodHeader(k);
    for (int u = 1; u <= units; ++u)
        names << QStringLiteral("单位%1").arg(u);
    const int count = int(labels.size());
    ValueMatrix matrix(IndicatorLayout{count, units, true, periods, standard}, headers, names);
    for (int n = 1; n <= count; ++n) {
        matrix.setLabel(n, labels[n - 1]);
        for (int u = 1; u <= units; ++u) {
            // The value does not depend on n, so indicators of one unit are alike; unit 2 in
            // period 3 holds 203.5.
            for (int k = 1; k <= periods; ++k)
                matrix.setValue(n, u, k, invalid.contains(n) ? MatrixValue() : MatrixValue(u * 100 + k + 0.5));
            if (standard) matrix.setStandard(n, u, StandardValue::of(MatrixValue(u)));
        }
    }
    return matrix;
}

void expectPointsOfRow(const ChartSeries& series, const Worksheet& sheet, int row, int firstColumn, int periods,
                       bool oldestFirst) {
    // More points than periods are allowed, since a standard may follow them. A failure here
    // leaves only this helper, and the calling test goes on.
    ASSERT_GE(series.points.size(), periods);
    for (int j = 0; j < periods; ++j) {
        // With 3 periods from column 3, oldest first reads columns 5, 4, 3; otherwise 3, 4, 5.
        const int column = firstColumn + (oldestFirst ? periods - 1 - j : j);
        EXPECT_EQ(series.points[j], sheet.value(row, column)) << "row " << row << " column " << column;
    }
}

QStringList paragraphTexts(const Document& document) {
    QStringList texts;
    for (int i = 1; i <= document.paragraphCount(); ++i) {
        const Paragraph& p = document.paragraph(i);
        // Empty paragraphs stay in the list as empty strings, so entry i - 1 belongs to paragraph
        // i.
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
    // The last arg call fills its four places in one pass, so a percent sign in a value such as
    // "50.00%" cannot be taken for a placeholder.
    return QStringLiteral("%1 %2 [%3/%4] {%5} %6")
        .arg(chartSheet.name)
        .arg(int(c.effectiveType()))
        .arg(c.valueAxisTitle, c.categoryAxisTitle, c.categories.join(QLatin1Char('|')),
             series.join(QStringLiteral("; ")));
}

} // namespace chartsheets
