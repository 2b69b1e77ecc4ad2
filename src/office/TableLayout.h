#pragma once

#include <QList>

class Table;

// Column widths in twips for a table. A table fitted to its contents gets each column as wide as its
// longest line asks (CJK characters a full em, others about half), shrunk to the page when too wide;
// other tables share the page width evenly. Readers that do not fit tables themselves use these widths.
QList<int> tableColumnWidths(const Table& table, int pageWidthTwips);
