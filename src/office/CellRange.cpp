/*
 * Translates between A1-style text and 1-based row and column numbers, and answers which cells a
 * union of areas covers. Parsing cuts the text at commas into areas and at colons into corners,
 * and one bad piece rejects the whole text. Each parsed area has its corners in ascending order,
 * which the containment test and the row and column listings rely on.
 */
#include "office/CellRange.h"

#include "office/OfficeError.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

// Excel's last row and column.
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;

// A QSet has no order of its own, hence the sort; it also drops repeats, so "A1:C1,A6:C6" lists
// columns 1 to 3 once.
QList<int> sortedUnique(QSet<int> values) {
    QList<int> list(values.begin(), values.end());
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

bool CellRange::contains(int row, int column) const {
    return std::any_of(areas.begin(), areas.end(),
                       [&](const CellArea& a) { return a.contains(row, column); });
}

QList<int> CellRange::rows() const {
    QSet<int> set;
    for (const CellArea& a : areas)
        for (int r = a.firstRow; r <= a.lastRow; ++r)
            set.insert(r);
    return sortedUnique(set);
}

QList<int> CellRange::columns() const {
    QSet<int> set;
    for (const CellArea& a : areas)
        for (int c = a.firstColumn; c <= a.lastColumn; ++c)
            set.insert(c);
    return sortedUnique(set);
}

int columnNumber(const QString& letters) {
    if (letters.isEmpty() || letters.size() > 3) return 0;
    int n = 0;
    for (const QChar ch : letters) {
        const QChar up = ch.toUpper();
        if (up < QLatin1Char('A') || up > QLatin1Char('Z')) return 0;
        // Letters are digits 1 to 26 with no zero: "AB" is 1 * 26 + 2 = 28. The three-letter limit
        // keeps n far from overflow.
        n = n * 26 + (up.unicode() - 'A' + 1);
    }
    return n <= kMaxColumn ? n : 0;
}

QString columnName(int column) {
    QString name;
    while (column > 0) {
        // With no zero digit, one is taken off before both remainder and division: 52 gives Z,
        // then 51 / 26 = 1 gives A, so "AZ". Zero or less yields an empty name.
        const int rem = (column - 1) % 26;
        name.prepend(QChar('A' + rem));
        column = (column - 1) / 26;
    }
    return name;
}

QString cellName(int row, int column) {
    return columnName(column) + QString::number(row);
}

CellRange parseCellRange(const QString& text) {
    // Seven digits at most always fit an int, so the row limit can be tested after conversion.
    static const QRegularExpression cellRe(QStringLiteral(R"(^\$?([A-Za-z]{1,3})\$?([0-9]{1,7})$)"));
    auto parseCell = [&](const QString& piece, int& row, int& column) {
        const auto m = cellRe.match(piece.trimmed());
        if (!m.hasMatch()) return false;
        column = columnNumber(m.captured(1));
        row = m.captured(2).toInt();
        return column >= 1 && row >= 1 && row <= kMaxRow;
    };
    CellRange range;
    const QStringList parts = text.split(QLatin1Char(','));
    for (const QString& part : parts) {
        const QStringList ends = part.split(QLatin1Char(':'));
        CellArea a;
        bool ok = ends.size() == 1 || ends.size() == 2;
        ok = ok && parseCell(ends.front(), a.firstRow, a.firstColumn);
        if (ok && ends.size() == 2)
            ok = parseCell(ends.back(), a.lastRow, a.lastColumn);
        else if (ok) {
            a.lastRow = a.firstRow;
            a.lastColumn = a.firstColumn;
        }
        if (!ok) throw OfficeError("not a cell range: " + text.toStdString());
        // "C5:A1" becomes A1:C5; left reversed, it would contain no cell.
        if (a.lastRow < a.firstRow) std::swap(a.firstRow, a.lastRow);
        if (a.lastColumn < a.firstColumn) std::swap(a.firstColumn, a.lastColumn);
        range.areas.append(a);
    }
    return range;
}
