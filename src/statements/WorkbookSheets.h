#pragma once

#include "statements/Workbook.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QString>

// What a statement workbook can need, and so all a reader ever takes from outside. Beyond these a
// workbook is refused as broken rather than read into unbounded memory or time.
namespace WorkbookLimits {
// Cells that hold a value, over all sheets of a workbook; formulas, and the shared strings of an .xlsx,
// are held to the same number, as each belongs to a cell. A statement workbook holds a few thousand; the
// largest .xlsx this admits (bench/workbook_open_bench.cpp) reads in well under half of MaxXlsxReadMs.
constexpr qint64 MaxCells = 500'000;
// Places the sheets of an .xls declare (rows times columns of their dimensions), over all sheets: FreeXL
// holds room for each before it reads a cell. One whole sheet of an Excel 97-2003 workbook, 65,536 rows
// of 256 columns, and as many places again as a workbook may hold cells for the other sheets.
constexpr qint64 MaxDeclaredCells = 65'536LL * 256 + MaxCells;
// Characters of text over all cells of a workbook (and over the shared strings of an .xlsx): sixteen for
// each cell a workbook may hold, where a statement's captions take a few.
constexpr qint64 MaxTextChars = 16 * MaxCells;
// Sheets of a workbook, chart sheets among them. Statement workbooks hold a few dozen; Excel itself has
// no fixed limit, but a workbook of this many is already slow to open there.
constexpr int MaxSheets = 10'000;
// Relationships of one relationships part of an .xlsx: one for each sheet, and as many again for the
// rest of the workbook's parts.
constexpr int MaxRelationships = 2 * MaxSheets;
// Entries of an .xlsx package, over every central directory its end names: each sheet with its own
// relationships, drawing and comments, and the workbook's own parts. Counted before the zip library
// reads them, which it does at a cost for each.
constexpr qint64 MaxPackageEntries = 5 * MaxSheets;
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
// The wall-clock time reading an .xlsx may take: a workbook at the limits above reads in a few seconds,
// and every file beyond them is refused on a count long before, so this is a last resort. It is held
// below the ten seconds that opening a workbook is to end within.
constexpr int MaxXlsxReadMs = 8'000;
} // namespace WorkbookLimits

// The counts a reader holds one workbook to, WorkbookLimits unless a test lowers one to show its refusal
// on a small file. A reader refuses a workbook as soon as one is passed, never after reading the rest.
struct WorkbookQuota {
    qint64 cells = WorkbookLimits::MaxCells;
    qint64 declaredCells = WorkbookLimits::MaxDeclaredCells;
    qint64 textChars = WorkbookLimits::MaxTextChars;
    int sheets = WorkbookLimits::MaxSheets;
    int relationships = WorkbookLimits::MaxRelationships;
    qint64 packageEntries = WorkbookLimits::MaxPackageEntries;
};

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
QList<WorkbookSheet> readXlsxSheets(const QString& path, QDeadlineTimer deadline,
                                   const WorkbookQuota& quota = {});

// The sheets of an Excel 97-2003 workbook read in this process. The program reads such files only in
// the reader process (openXlsWorkbook); this is what that process runs.
QList<WorkbookSheet> readXlsSheets(const QString& path, const WorkbookQuota& quota = {});
