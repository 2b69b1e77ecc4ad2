#include "office/TableLayout.h"

#include "office/Table.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr int kCellMarginsTwips = 2 * 108 + 60;
constexpr int kMinimumColumnTwips = 360;

int lineWidthTwips(const QString& line, double fontSize) {
    double ems = 0;
    for (const QChar ch : line)
        ems += ch.unicode() >= 0x2E80 ? 1.0 : 0.6;
    // A margin for fonts wider than the estimate: a column that wraps its header reads badly.
    return int(ems * fontSize * 20 * 1.15 + 0.5);
}

} // namespace

QList<int> tableColumnWidths(const Table& table, int pageWidthTwips) {
    const int columns = table.columnCount();
    QList<int> widths(columns, pageWidthTwips / columns);
    if (!table.fitsContents()) return widths;

    for (int c = 1; c <= columns; ++c) {
        int widest = kMinimumColumnTwips;
        for (int r = 1; r <= table.rowCount(); ++r) {
            const Table::Cell& cell = table.cell(r, c);
            if (cell.covered || cell.columnSpan > 1) continue;
            for (const QString& line : cell.text.split(QLatin1Char('\n')))
                widest = std::max(widest, lineWidthTwips(line, table.font().fontSize) + kCellMarginsTwips);
        }
        widths[c - 1] = widest;
    }
    int total = 0;
    for (int w : widths)
        total += w;
    if (total > pageWidthTwips)
        for (int& w : widths)
            w = std::max(kMinimumColumnTwips, int(qint64(w) * pageWidthTwips / total));
    return widths;
}
