#pragma once

#include <QList>
#include <QStringView>

class Table;

// Column widths in twips for a table. A table fitted to its contents gets each column as wide as its
// longest line asks, shrunk to the page when too wide; other tables share the page width evenly. When a
// fitted table must shrink, the width comes first from columns whose text can wrap between CJK characters
// or words, so a number, a date or a Latin word is never broken across lines while other columns can give
// way (not below a few characters a line). A centred table that still does not fit spreads evenly into both
// page margins, up to marginAllowanceTwips on each side, as a word processor fitting it would. Readers
// that do not fit tables themselves use these widths.
QList<int> tableColumnWidths(const Table& table, int pageWidthTwips, int marginAllowanceTwips = 0);

// Estimated width in twips of one line of text at the font size (points), without cell margins.
int textWidthTwips(QStringView line, double fontSize);
