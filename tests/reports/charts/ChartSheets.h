#pragma once

#include "office/Document.h"
#include "office/Worksheet.h"
#include "reports/values/ValueMatrix.h"

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Small value matrices in the two layouts, filled as the chart reports fill them.
namespace chartsheets {

// One unit: periods newest first headed "2013年12月", "2012年12月", ...; one indicator per label, with the
// standard when standard is true; every value of an indicator that invalid lists (by number) "/0". Indicator
// n of period k is the number (n + 1) * 10 + k and k * 11 hundredths, its standard n + 1.
ValueMatrix unitValues(int periods, const QStringList& labels, bool standard, const QList<int>& invalid = {});

// A group: units named "单位1", "单位2", ...; unit u's value of period k is u * 100 + k + 0.5, its standard u.
ValueMatrix groupValues(int periods, int units, const QStringList& labels, bool standard,
                        const QList<int>& invalid = {});

// Expects the series' period points to be the sheet row's period cells (periods columns from firstColumn,
// newest first on the sheet), in the chart's order.
void expectPointsOfRow(const ChartSeries& series, const Worksheet& sheet, int row, int firstColumn, int periods,
                       bool oldestFirst);

// The document's paragraphs as text, a picture shown as "[图]".
QStringList paragraphTexts(const Document& document);

// A chart sheet's chart in one line: name, kind, axis titles, categories and series with their points.
QString describeChartSheet(const Worksheet::ChartSheet& chartSheet);

} // namespace chartsheets
