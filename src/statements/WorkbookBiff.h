#pragma once

#include "statements/Workbook.h"

#include <QHash>
#include <QString>

// The cells of an Excel 97-2003 workbook that FreeXL leaves out: cached formula results (numbers, texts,
// truth values, errors) and truth or error constants. Per worksheet name, cells keyed by
// (row << 16 | column), both 1-based. Reads the compound file itself; throws WorkbookError when the file
// is broken. Workbooks older than Excel 97 give nothing.
QHash<QString, QHash<qint64, CellValue>> readBiffFormulaCells(const QString& path);
