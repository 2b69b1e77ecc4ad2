/*
 * Walks the document's blocks in order and turns each into one or more lines, which are joined
 * only at the end. The header field's line comes after all blocks, although the header stands at
 * the top of a page.
 */
#include "office/DocumentText.h"

#include "office/Document.h"

#include <QStringList>

namespace {

QString alignmentName(Alignment a) {
    switch (a) {
    case Alignment::Center:
        return QStringLiteral("居中");
    case Alignment::Right:
        return QStringLiteral("右");
    case Alignment::Left:
        // Left shares the return below, which also serves a value that matches no enumerator.
        break;
    }
    return QStringLiteral("左");
}

} // namespace

QString documentPlainText(const Document& document) {
    QStringList lines;
    for (const Document::Block& block : document.blocks()) {
        if (block.kind == Document::BlockKind::Paragraph) {
            QString line;
            for (const Paragraph::Run& run : block.paragraph->runs())
                line += run.picture ? QStringLiteral("[图片 %1×%2]")
                                          .arg(run.picture->size.width())
                                          .arg(run.picture->size.height())
                                    : run.text;
            lines.append(line);
            continue;
        }
        // Every kind other than Paragraph arrives here and is read as a table, so a new block kind
        // needs its own branch above.
        const Table& t = *block.table;
        lines.append(QStringLiteral("[表格 %1×%2]").arg(t.rowCount()).arg(t.columnCount()));
        for (int r = 1; r <= t.rowCount(); ++r) {
            QStringList cells;
            for (int c = 1; c <= t.columnCount(); ++c) {
                const Table::Cell& cell = t.cell(r, c);
                // A covered cell still takes a place, so each row shows columnCount() entries: a
                // merge over the first two of three columns reads "A | 〃 | B". The replacement
                // works on the string made by toString(), not on the table's text.
                cells.append(cell.covered
                                 ? QStringLiteral("〃")
                                 : cell.text.toString().replace(QLatin1Char('\n'), QLatin1String(" / ")));
            }
            lines.append(cells.join(QLatin1String(" | ")));
        }
    }
    if (document.headerPageNumber())
        lines.append(QStringLiteral("[页眉 页码 %1]").arg(alignmentName(*document.headerPageNumber())));
    // The last line is ended too, so a document without blocks or header field gives a single
    // newline.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
