/*
 * Feeds the same bytes to the workbook readers by up to three routes and notes for each whether it
 * gave cells or refused. The bytes are decoded in memory first, then written to the scratch file
 * that the later routes open.
 */
#include "FuzzEntry.h"
#include "statements/WorkbookBiff.h"
#include "statements/WorkbookTransfer.h"

#include <QFile>
#include <functional>
#include <stdexcept>

namespace {

// Reads a few cells of every sheet, so that a workbook read is also a workbook that can be asked.
void touch(const Workbook& wb) {
    const QStringList names = wb.sheetNames();
    // Asks for cells (1,1), (2,2) and (3,3), however small the sheet is.
    for (int s = 0; s < names.size(); ++s)
        for (int rc = 1; rc <= 3; ++rc)
            static_cast<void>(wb.cell(s, rc, rc).kind);
}

FuzzOutcome outcome(const std::function<void()>& read) {
    try {
        read();
        return FuzzOutcome::Read;
    } catch (const WorkbookError&) {
        // Only WorkbookError counts as a refusal; other exceptions pass through to the caller.
        return FuzzOutcome::Refused;
    }
}

} // namespace

FuzzOutcomes feedWorkbookReaders(const QByteArray& bytes, const QString& scratch, bool withReaderProcess) {
    FuzzOutcomes result{};
    result.transfer = outcome([&] {
        SheetsWorkbook wb(decodeSheets(bytes));
        touch(wb);
    });

    QFile file(scratch);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the scratch file");
    // Closing flushes the bytes, so the readers find the whole file.
    file.close();
    if (bytes.startsWith("PK"))
        result.file = outcome([&] { touch(*openXlsxWorkbook(scratch)); });
    else
        result.file = outcome([&] { static_cast<void>(readBiffExtras(scratch)); });
    result.openWorkbook =
        withReaderProcess ? outcome([&] { touch(*openWorkbook(scratch)); }) : FuzzOutcome::Refused;
    return result;
}
