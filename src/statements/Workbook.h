#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <stdexcept>

// One cell of a workbook as the import sees it: its value, never its formatted display. Named apart from
// the report worksheet's cell (office): both link into one program, and two types of one name break it.
struct WorkbookCell {
    enum class Kind { Empty, Number, Text, Boolean, Error, Date };

    Kind kind = Kind::Empty;
    double number = 0; // Number; Date as the serial day number; Boolean as 0 or 1
    QString text;      // Text; Error as its code ("#DIV/0!"); Date as "yyyy-MM-dd[ hh:mm:ss]"

    static WorkbookCell empty() { return {}; }
    static WorkbookCell fromNumber(double v) { return {Kind::Number, v, {}}; }
    static WorkbookCell fromText(const QString& t) { return {Kind::Text, 0, t}; }
    static WorkbookCell fromBoolean(bool b) { return {Kind::Boolean, b ? 1.0 : 0.0, {}}; }
    static WorkbookCell fromError(const QString& code) { return {Kind::Error, 0, code}; }
    static WorkbookCell fromDate(double serial, const QString& iso) { return {Kind::Date, serial, iso}; }

    // The value as text: a number in the general form with "." as decimal point and up to 15 significant
    // digits (exponent form for very large or small magnitudes), a truth value as "True"/"False", a date as
    // its ISO text. An error value has no text: throws WorkbookError.
    QString valueText() const;
    // Blank when the value as text, trimmed, is empty. Throws WorkbookError for an error value.
    bool isBlank() const;
};

// A workbook that cannot be opened or read. what() is a short English reason for logs and tests; windows
// show their own Chinese message.
class WorkbookError : public std::runtime_error {
  public:
    explicit WorkbookError(const QString& why) : std::runtime_error(why.toStdString()) {}
};

// An opening stopped because the user cancelled it.
class WorkbookCancelled : public WorkbookError {
  public:
    WorkbookCancelled() : WorkbookError(QStringLiteral("the opening was cancelled")) {}
};

// An .xls workbook left unread because the program's own .xls reader failed, whatever the file: it is
// missing or cannot be run, it did not finish in its time, or it answered what is no workbook.
class XlsReaderFault : public WorkbookError {
  public:
    enum class Kind { Missing, TimedOut, Garbled };
    XlsReaderFault(Kind kind, const QString& program, const QString& why)
        : WorkbookError(why), kind_(kind), program_(program) {}
    Kind kind() const { return kind_; }
    const QString& program() const { return program_; }

  private:
    Kind kind_;
    QString program_;
};

class XlsReaderMissing : public XlsReaderFault {
  public:
    explicit XlsReaderMissing(const QString& program)
        : XlsReaderFault(Kind::Missing, program, QStringLiteral("the .xls reader is missing: ") + program) {}
};

// The line the import adds after its opening message when the reader, not the file, failed.
QString xlsReaderFaultLine(const XlsReaderFault& fault);

// Set from any thread to stop an opening that runs on another one.
using WorkbookCancelFlag = std::atomic<bool>;

// A read-only workbook: its worksheets in workbook order (chart sheets left out) and their cells.
// Implementations read the whole file when opened, so later changes of the file are never seen.
class Workbook {
  public:
    virtual ~Workbook() = default;

    virtual QStringList sheetNames() const = 0;
    // The cell at a 1-based row and column (A is 1) of the sheet at a 0-based index in sheetNames().
    // Cells outside the used range are empty. Throws WorkbookError for a bad sheet index or unreadable data.
    virtual WorkbookCell cell(int sheet, int row, int column) const = 0;

    // The index of the first sheet named exactly so, -1 when there is none.
    int sheetIndex(const QString& name) const { return static_cast<int>(sheetNames().indexOf(name)); }
};

// How Excel 97-2003 workbooks are read: FreeXL cannot be trusted with files from outside, so a reader
// process runs it under memory and time limits, and its crash, limit or hang is a broken workbook. The
// limits let a workbook at WorkbookLimits be read in a few seconds, and end every other within ten.
struct XlsReader {
    QString program; // empty: finance-xls-reader beside the running executable
    int timeoutMs = 9'000;
    qint64 memoryBytes = 1024LL * 1024 * 1024; // address space
    int cpuSeconds = 8;
};

// Opens an .xlsx (Office Open XML) or .xls (Excel 97-2003) workbook, told apart by the file's content.
// Throws WorkbookError when the file is missing, broken, too large or of another kind, and for an .xls
// XlsReaderMissing when the reader process cannot be started. When cancelled is set while an .xls is read,
// the reader process is killed and WorkbookCancelled thrown within moments; an .xlsx is read in this thread
// and ends within its reader's limits (a caller that cancels drops it).
std::unique_ptr<Workbook> openWorkbook(const QString& path, const XlsReader& xlsReader = {},
                                       const WorkbookCancelFlag* cancelled = nullptr);
std::unique_ptr<Workbook> openXlsxWorkbook(const QString& path);
std::unique_ptr<Workbook> openXlsWorkbook(const QString& path, const XlsReader& reader = {},
                                          const WorkbookCancelFlag* cancelled = nullptr);
