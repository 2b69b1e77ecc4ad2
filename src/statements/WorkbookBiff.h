#pragma once

#include "statements/Workbook.h"
#include "statements/WorkbookSheets.h"

#include <QHash>
#include <QString>
#include <QStringList>

// What FreeXL leaves out of an Excel 97-2003 workbook.
struct BiffExtras {
    // Per worksheet name: cached formula results (numbers, texts, truth values, errors; a number is a
    // date where its cell's style shows one, as for a constant) and truth or error constants, keyed by
    // (row << 16 | column), both 1-based.
    QHash<QString, QHash<qint64, WorkbookCell>> cells;
    // Sheets that are not worksheets (charts, macros, modules), which are never offered.
    QStringList otherSheets;
};

// Reads the compound file itself; throws WorkbookError when the file is broken, or holds more sheets,
// declared places, cells, formulas or text than the quota. Workbooks older than Excel 97 give nothing.
BiffExtras readBiffExtras(const QString& path, const WorkbookQuota& quota = {});
