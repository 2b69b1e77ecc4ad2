#pragma once

#include "statements/WorkbookSheets.h"

#include <QByteArray>

// The form in which the reader process hands a workbook to the program over a pipe: a tag, then
// length-prefixed sheet names, cells and texts, and an end mark, so that a reader that stops halfway is
// told apart from an empty workbook. The program parses it as outside input.
QByteArray encodeSheets(const QList<WorkbookSheet>& sheets);
// The reader's short reason why it refused a workbook.
QByteArray encodeRefusal(const QString& reason);
// Output that is not of this form at all: the reader, not the workbook, went wrong.
class MalformedReaderOutput : public WorkbookError {
  public:
    explicit MalformedReaderOutput(const QString& why) : WorkbookError(why) {}
};

// Throws WorkbookError for a refusal or anything beyond the quota, and MalformedReaderOutput for anything
// cut short or malformed.
QList<WorkbookSheet> decodeSheets(const QByteArray& data, const WorkbookQuota& quota = {});
