/*
 * Chooses a reader for a workbook by the file's leading bytes, not by its extension, and gives the
 * cells' values as text. Opening checks cancellation, access and size before a reader is started.
 * SheetsWorkbook answers lookups from sheets already held in memory, and xlsReaderFaultLine()
 * words the failures of the .xls reader for the user.
 */
#include "statements/Workbook.h"
#include "statements/WorkbookSheets.h"

#include <QFile>

QString WorkbookCell::valueText() const {
    switch (kind) {
    case Kind::Empty:
        return {};
    // For example, 0.1 + 0.2 becomes "0.3", and 1e15 becomes "1e+15" because its exponent reaches
    // the precision. Negative zero compares equal to 0 and so takes the first branch.
    case Kind::Number:
        // The general number-to-text form: 15 significant digits, no grouping, no "-0".
        return number == 0 ? QStringLiteral("0") : QString::number(number, 'g', 15);
    case Kind::Text:
    case Kind::Date:
        return text;
    case Kind::Boolean:
        return number != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Error:
        break;
    }
    throw WorkbookError("the cell holds the error value " + text);
}

QString xlsReaderFaultLine(const XlsReaderFault& fault) {
    const QString reader = QStringLiteral("本程序读取Excel 97-2003工作簿（.xls）的组件");
    switch (fault.kind()) {
    // Missing leaves the switch for the return at the end, so the function has a result for it
    // without a default case.
    case XlsReaderFault::Kind::Missing:
        break;
    case XlsReaderFault::Kind::TimedOut:
        return reader + QStringLiteral("没有在规定的时间内读完文件，已被终止：") + fault.program() +
               QStringLiteral("\n请稍后重试；如果仍然失败，请重新安装本程序。");
    case XlsReaderFault::Kind::Garbled:
        return reader + QStringLiteral("返回了无法识别的结果：") + fault.program() +
               QStringLiteral("\n请重新安装本程序。");
    }
    return reader + QStringLiteral("缺失或不能运行：") + fault.program() + QStringLiteral("\n请重新安装本程序。");
}

bool WorkbookCell::isBlank() const {
    return valueText().trimmed().isEmpty();
}

std::unique_ptr<Workbook> openWorkbook(const QString& path, const XlsReader& xlsReader,
                                       const WorkbookCancelFlag* cancelled) {
    if (cancelled && *cancelled) throw WorkbookCancelled();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw WorkbookError("cannot open " + path);
    if (file.size() > WorkbookLimits::MaxFileBytes) throw WorkbookError("the file is too large: " + path);
    // Eight bytes cover the longer of the two signatures. A shorter file yields fewer bytes, and
    // an empty one matches neither.
    const QByteArray head = file.read(8);
    file.close();
    // This is the signature of a ZIP archive, the container of .xlsx, so other ZIP files also get
    // as far as openXlsxWorkbook().
    if (head.startsWith("PK\x03\x04")) return openXlsxWorkbook(path);
    if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return openXlsWorkbook(path, xlsReader, cancelled);
    throw WorkbookError("not an Excel workbook: " + path);
}

QStringList SheetsWorkbook::sheetNames() const {
    QStringList names;
    for (const WorkbookSheet& s : sheets_)
        names.append(s.name);
    return names;
}

WorkbookCell SheetsWorkbook::cell(int sheet, int row, int column) const {
    if (sheet < 0 || sheet >= sheets_.size()) throw WorkbookError("no such sheet");
    // A place with no stored cell gives a default WorkbookCell, whose kind is Empty; row and
    // column are not range-checked here.
    return sheets_[sheet].cells.value(workbookCellKey(row, column));
}
