#pragma once

#include <QString>

// The entries an .xlsx package declares, read from the end of the file as a zip library reads it before
// it reads a single entry. The zip library tries every end-of-central-directory record it finds in the
// file's last 64 KiB and reads each directory one names, so the count is summed over all of them (the
// ZIP64 record's count where one is named), each at most what its directory has room for. A package of
// more entries than a workbook has is refused on this count, before the library spends time on each.
// Throws WorkbookError when the file cannot be read or names a ZIP64 record it does not hold.
qint64 packageEntryCount(const QString& path);
