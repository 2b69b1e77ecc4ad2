#pragma once

#include "statements/Workbook.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QString>

// What a statement workbook can need, and so all a reader ever takes from outside. Beyond these a
// workbook is refused as broken rather than read into unbounded memory or time.
namespace WorkbookLimits {
// Cells that hold a value, over all sheets of a workbook.
constexpr qint64 MaxCells = 1'000'000;
// The size of a workbook file.
constexpr qint64 MaxFileBytes = 128LL * 1024 * 1024;
// The XML an .xlsx package unpacks to, over all parts read.
constexpr qint64 MaxXlsxBytes = 100LL * 1024 * 1024;
// The largest row and column of a worksheet (1,048,576 rows, column XFD).
constexpr int MaxRow = 1'048'576;
constexpr int MaxColumn = 16'384;
// Attributes of one element of an .xlsx part, namespace declarations among them. Workbooks write a few
// dozen at most; the XML reader's check for repeated names costs time growing with their square.
constexpr int MaxXmlAttributes = 256;
// Elements open at once in an .xlsx part. Workbooks nest a dozen deep; each open element costs memory.
constexpr int MaxXmlDepth = 256;
// The wall-clock time reading an .xlsx may take: a workbook at the limits above reads in a few seconds.
constexpr int MaxXlsxReadMs = 8'000;
} // namespace WorkbookLimits

// The cells of a sheet that hold a value, keyed by workbookCellKey().
using SheetCells = QHash<qint64, WorkbookCell>;

inline qint64 workbookCellKey(int row, int column) {
    return (static_cast<qint64>(row) << 16) | column;
}

struct WorkbookSheet {
    QString name;
    SheetCells cells;
};

// A workbook read whole: what every file reader hands over.
class SheetsWorkbook : public Workbook {
  public:
    explicit SheetsWorkbook(QList<WorkbookSheet> sheets) : sheets_(std::move(sheets)) {}

    QStringList sheetNames() const override;
    WorkbookCell cell(int sheet, int row, int column) const override;
    const QList<WorkbookSheet>& sheets() const { return sheets_; }

  private:
    QList<WorkbookSheet> sheets_;
};

// The sheets of an .xlsx workbook, refused once the deadline has passed (openXlsxWorkbook gives it
// MaxXlsxReadMs).
QList<WorkbookSheet> readXlsxSheets(const QString& path, QDeadlineTimer deadline);

// The sheets of an Excel 97-2003 workbook read in this process. The program reads such files only in
// the reader process (openXlsWorkbook); this is what that process runs.
QList<WorkbookSheet> readXlsSheets(const QString& path);
