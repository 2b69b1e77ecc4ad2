#pragma once

#include "office/Document.h"
#include "office/Worksheet.h"

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Small scratch sheets in the two layouts, filled as the chart reports fill them.
namespace chartsheets {

// One unit: periods newest first in B.., then "行业标准" when standard is true; one row per label from row 2,
// every value "/0" where invalidRows lists the row.
Worksheet unitSheet(int periods, const QStringList& labels, bool standard,
                    const QList<int>& invalidRows = {});

// A group: unit names in B, periods from C, a block of units rows per label.
Worksheet groupSheet(int periods, int units, const QStringList& labels, bool standard,
                     const QList<int>& invalidBlocks = {});

// The document's paragraphs as text, a picture shown as "[图]".
QStringList paragraphTexts(const Document& document);

// A chart sheet's chart in one line: name, kind, axis titles, categories and series with their points.
QString describeChartSheet(const Worksheet::ChartSheet& chartSheet);

} // namespace chartsheets
