#pragma once

#include <QByteArray>
#include <QString>

// The one way the fuzz target and the replay of its corpus feed bytes to the workbook readers: as the
// reader process's output, and as a file to the reader of its kind. Each reader must end in its cells or
// in WorkbookError; anything else escapes, for the fuzzer (or the test) to see.
enum class FuzzOutcome { Read, Refused };

struct FuzzOutcomes {
    FuzzOutcome transfer; // the bytes as the reader process's output
    FuzzOutcome file;     // the bytes as a file, read in this process (.xlsx, or our .xls container reader)
    FuzzOutcome openWorkbook; // the bytes as a file opened as the import opens it; Refused when not asked
};

// scratch is a file path the bytes may be written to. withReaderProcess also opens the file through
// openWorkbook, which reads .xls files in the reader process: too slow for fuzzing, right for a replay.
FuzzOutcomes feedWorkbookReaders(const QByteArray& bytes, const QString& scratch, bool withReaderProcess);
