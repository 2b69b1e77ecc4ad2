// Runs in the reader process only (see XlsReader): FreeXL is not safe with files from outside.
#include "statements/WorkbookBiff.h"
#include "statements/WorkbookSheets.h"

#include <QFile>
#include <freexl.h>

namespace {

class FreeXlHandle {
  public:
    explicit FreeXlHandle(const QString& path) {
        const int rc = freexl_open(QFile::encodeName(path).constData(), &handle_);
        if (rc != FREEXL_OK) {
            if (handle_) freexl_close(handle_); // a failed open may leave a half-read workbook behind
            handle_ = nullptr;
            throw WorkbookError(
                QString("not a readable Excel 97-2003 workbook (code %1): %2").arg(rc).arg(path));
        }
    }
    ~FreeXlHandle() {
        if (handle_) freexl_close(handle_);
    }
    FreeXlHandle(const FreeXlHandle&) = delete;
    FreeXlHandle& operator=(const FreeXlHandle&) = delete;
    const void* get() const { return handle_; }

  private:
    const void* handle_ = nullptr;
};

void check(int rc, const char* what) {
    if (rc != FREEXL_OK) throw WorkbookError(QString("%1 failed (code %2)").arg(what).arg(rc));
}

WorkbookCell convert(const FreeXL_CellValue& v) {
    switch (v.type) {
    case FREEXL_CELL_INT:
        return WorkbookCell::fromNumber(v.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return WorkbookCell::fromNumber(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return WorkbookCell::fromText(QString::fromUtf8(v.value.text_value));
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return WorkbookCell::fromDate(0, QString::fromUtf8(v.value.text_value));
    default:
        return WorkbookCell::empty();
    }
}

} // namespace

QList<WorkbookSheet> readXlsSheets(const QString& path, const WorkbookQuota& quota) {
    // FreeXL skips formulas and takes truth values for numbers; those cells are read from the file. Read
    // first, as that reader refuses broken containers (sector chains in a loop) that FreeXL spins on, and
    // workbooks of more sheets, cells or formulas than the quota before FreeXL holds them all.
    const BiffExtras extras = readBiffExtras(path, quota);
    FreeXlHandle xls(path);
    unsigned int info = 0;
    check(freexl_get_info(xls.get(), FREEXL_BIFF_PASSWORD, &info), "reading the workbook's protection");
    if (info == FREEXL_BIFF_OBFUSCATED) throw WorkbookError("the workbook is protected by a password");
    check(freexl_get_info(xls.get(), FREEXL_BIFF_SHEET_COUNT, &info), "counting the sheets");
    if (info > static_cast<unsigned int>(quota.sheets)) throw WorkbookError("the workbook has too many sheets");
    QList<WorkbookSheet> sheets;
    qint64 cellCount = 0;
    qint64 textChars = 0;
    for (unsigned int s = 0; s < info; ++s) {
        const auto index = static_cast<unsigned short>(s);
        const char* name = nullptr;
        check(freexl_get_worksheet_name(xls.get(), index, &name), "reading a sheet name");
        check(freexl_select_active_worksheet(xls.get(), index), "selecting a sheet");
        unsigned int rows = 0;
        unsigned short columns = 0;
        check(freexl_worksheet_dimensions(xls.get(), &rows, &columns), "reading the sheet size");
        SheetCells cells;
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue v;
                check(freexl_get_cell_value(xls.get(), r, c, &v), "reading a cell");
                const WorkbookCell cell = convert(v);
                if (cell.kind == WorkbookCell::Kind::Empty) continue;
                // A shared string is copied, and handed over, once for every cell that shows it.
                if (cell.kind == WorkbookCell::Kind::Text && (textChars += cell.text.size()) > quota.textChars)
                    throw WorkbookError("the workbook has too much text");
                cells.insert(workbookCellKey(static_cast<int>(r) + 1, c + 1), cell);
                if (cellCount + cells.size() > quota.cells) throw WorkbookError("the workbook has too many cells");
            }
        }
        const QString sheetName = QString::fromUtf8(name ? name : "");
        if (extras.otherSheets.contains(sheetName)) continue; // chart sheets are not offered
        const auto extra = extras.cells.value(sheetName);
        for (auto it = extra.begin(); it != extra.end(); ++it) {
            if (it->kind == WorkbookCell::Kind::Text && (textChars += it->text.size()) > quota.textChars)
                throw WorkbookError("the workbook has too much text");
            cells.insert(it.key(), it.value());
        }
        cellCount += cells.size();
        if (cellCount > quota.cells) throw WorkbookError("the workbook has too many cells");
        sheets.append({sheetName, cells});
    }
    return sheets;
}
