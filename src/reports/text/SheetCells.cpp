/*
 * Turns worksheet cells into readings, with a different answer to a missing number in each reader:
 * a value cell throws, a standard cell falls back to zero and a budget cell becomes the invalid
 * mark.
 */
#include "reports/text/SheetCells.h"

#include "common/NumberFormat.h"
#include "office/Worksheet.h"

CellReading readValueCell(const Worksheet& sheet, int row, int column) {
    const CellValue v = sheet.value(row, column);
    // Surrounding spaces don't hide the mark, since the text is trimmed before the comparison.
    if (v.isText() && v.text.trimmed() == InvalidValueMark) return CellReading::mark();
    if (v.isNumber()) return CellReading::of(v.number);
    throw ConclusionError(QStringLiteral("sheet cell (%1, %2) holds no number: \"%3\"")
                              .arg(row)
                              .arg(column)
                              .arg(sheet.text(row, column)));
}

double readStandardCell(const Worksheet& sheet, int row, int column) {
    const CellValue v = sheet.value(row, column);
    return v.isNumber() ? v.number : 0.0;
}

CellReading readBudgetCell(const Worksheet& sheet, int row, int column) {
    const CellValue v = sheet.value(row, column);
    return v.isNumber() ? CellReading::of(v.number) : CellReading::mark();
}

QString labelName(const Worksheet& sheet, int row) {
    const QString label = sheet.text(row, 1);
    // "1、营业收入" has the separator at 1, so mid(2) leaves "营业收入".
    const int at = label.indexOf(QStringLiteral("、"));
    return at < 0 ? label : label.mid(at + 1);
}
