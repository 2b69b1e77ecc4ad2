#include "statements/WorkbookPackageEntries.h"
#include "statements/Workbook.h"

#include <QFile>
#include <algorithm>

namespace {

// An end record is 22 bytes and its comment up to 65,535; a ZIP64 locator of 20 bytes may stand before it.
constexpr qint64 EndRecordBytes = 22;
constexpr qint64 LocatorBytes = 20;
constexpr qint64 Zip64EndRecordBytes = 56;
constexpr qint64 TailBytes = 65'535 + EndRecordBytes + LocatorBytes;
// The smallest entry of a central directory: one with an empty name, extra field and comment.
constexpr quint64 DirectoryEntryBytes = 46;

quint64 little(const QByteArray& b, qsizetype at, int bytes) {
    quint64 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<quint8>(b[at + i]);
    return v;
}

struct Directory {
    quint64 entries, size, offset;
};

// The directory the ZIP64 end record names that a locator at the given place of the tail points at.
Directory zip64Directory(QFile& file, const QByteArray& tail, qsizetype locator) {
    const quint64 at = little(tail, locator + 8, 8);
    if (file.size() < Zip64EndRecordBytes || at > static_cast<quint64>(file.size() - Zip64EndRecordBytes) ||
        !file.seek(static_cast<qint64>(at)))
        throw WorkbookError("the package names a ZIP64 directory end outside the file");
    const QByteArray record = file.read(Zip64EndRecordBytes);
    if (record.size() != Zip64EndRecordBytes || !record.startsWith("PK\x06\x06"))
        throw WorkbookError("the package names a ZIP64 directory end it does not hold");
    // Entries on this disk and in all: the larger is what a reader might take.
    return {std::max(little(record, 24, 8), little(record, 32, 8)), little(record, 40, 8),
            little(record, 48, 8)};
}

} // namespace

qint64 packageEntryCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw WorkbookError("cannot open " + path);
    const qint64 start = std::max<qint64>(0, file.size() - TailBytes);
    if (!file.seek(start)) throw WorkbookError("cannot read " + path);
    const QByteArray tail = file.read(TailBytes);
    qint64 entries = 0;
    for (qsizetype at = tail.indexOf("PK\x05\x06"); at >= 0 && at + EndRecordBytes <= tail.size();
         at = tail.indexOf("PK\x05\x06", at + 1)) {
        Directory d{std::max(little(tail, at + 8, 2), little(tail, at + 10, 2)), little(tail, at + 12, 4),
                    little(tail, at + 16, 4)};
        if (at >= LocatorBytes && tail.mid(at - LocatorBytes, 4) == "PK\x06\x07")
            d = zip64Directory(file, tail, at - LocatorBytes);
        // A directory that does not end before its end record is not read at all.
        const auto end = static_cast<quint64>(start + at);
        if (d.offset > end || d.size > end - d.offset) continue;
        // Far below 2^63 each (the file is), and there are fewer than 2^16 of them.
        entries += static_cast<qint64>(std::min(d.entries, d.size / DirectoryEntryBytes));
    }
    return entries;
}
