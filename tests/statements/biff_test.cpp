#include "statements/WorkbookBiff.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace {

void put16(QByteArray& b, int at, quint16 v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}
void put32(QByteArray& b, int at, quint32 v) {
    put16(b, at, static_cast<quint16>(v & 0xFFFF));
    put16(b, at + 2, static_cast<quint16>(v >> 16));
}
QByteArray le16(quint16 v) {
    QByteArray b(2, 0);
    put16(b, 0, v);
    return b;
}
QByteArray le32(quint32 v) {
    QByteArray b(4, 0);
    put32(b, 0, v);
    return b;
}
QByteArray record(quint16 type, const QByteArray& data) {
    return le16(type) + le16(static_cast<quint16>(data.size())) + data;
}
QByteArray wide(const QString& s) {
    QByteArray b;
    for (QChar c : s)
        b += le16(c.unicode());
    return b;
}
QByteArray cell(int row, int col) {
    return le16(static_cast<quint16>(row)) + le16(static_cast<quint16>(col)) + le16(15);
}
QByteArray formula(int row, int col, const QByteArray& result) {
    return record(0x0006, cell(row, col) + result + QByteArray(6, 0));
}
QByteArray special(quint8 kind, quint8 value) {
    QByteArray r(8, 0);
    r[0] = static_cast<char>(kind);
    r[2] = static_cast<char>(value);
    put16(r, 6, 0xFFFF);
    return r;
}
QByteArray number(double v) {
    QByteArray r(8, 0);
    std::memcpy(r.data(), &v, 8);
    return r;
}

// A workbook stream: a worksheet "表一" with formula results of every kind, and a chart sheet.
QByteArray workbookStream() {
    const QByteArray bof = record(0x0809, le16(0x0600) + le16(0x0005) + QByteArray(12, 0));
    QByteArray sheet = record(0x0809, le16(0x0600) + le16(0x0010) + QByteArray(12, 0));
    sheet += formula(0, 1, number(2469135));
    sheet += formula(1, 0, special(0, 0)) + record(0x0207, le16(2) + QByteArray(1, 1) + wide("甲乙"));
    // a text result continued in a second record, there in 8-bit characters
    sheet += formula(2, 0, special(0, 0)) + record(0x0207, le16(4) + QByteArray(1, 1) + wide("货币")) +
             record(0x003C, QByteArray(1, 0) + "ab");
    sheet += formula(3, 0, special(1, 1)) + formula(3, 1, special(2, 0x07)) + formula(3, 2, special(3, 0));
    sheet += record(0x0205, cell(4, 0) + QByteArray(1, 0) + QByteArray(1, 0));
    sheet += record(0x0205, cell(4, 1) + QByteArray(1, 0x2A) + QByteArray(1, 1));
    // an embedded chart's substream: its cells are not the sheet's
    sheet += record(0x0809, le16(0x0600) + le16(0x0020) + QByteArray(12, 0)) + formula(9, 9, number(1)) +
             record(0x000A, {});
    sheet += formula(5, 0, number(-0.5)) + record(0x000A, {});

    const auto boundsheet = [](quint32 at, quint8 type, const QString& name) {
        return record(0x0085, le32(at) + QByteArray(1, 0) + QByteArray(1, static_cast<char>(type)) +
                                  QByteArray(1, static_cast<char>(name.size())) + QByteArray(1, 1) +
                                  wide(name));
    };
    const QByteArray padding = record(0x1234, QByteArray(4200, 'x')); // above the mini-stream limit
    const int globalsSize = static_cast<int>(bof.size() + boundsheet(0, 0, "表一").size() +
                                             boundsheet(0, 2, "图").size() + padding.size() + 4);
    QByteArray globals = bof + boundsheet(globalsSize, 0, "表一") + boundsheet(globalsSize, 2, "图") +
                         padding + record(0x000A, {});
    return globals + sheet;
}

// A workbook stream of one worksheet "表" holding the given records.
QByteArray oneSheetStream(const QByteArray& records) {
    const QByteArray bof = record(0x0809, le16(0x0600) + le16(0x0005) + QByteArray(12, 0));
    const auto boundsheet = [](quint32 at) {
        return record(0x0085, le32(at) + QByteArray(2, 0) + QByteArray(1, 1) + QByteArray(1, 1) + wide("表"));
    };
    const QByteArray padding = record(0x1234, QByteArray(4200, 'x')); // above the mini-stream limit
    const auto globalsSize = static_cast<quint32>(bof.size() + boundsheet(0).size() + padding.size() + 4);
    return bof + boundsheet(globalsSize) + padding + record(0x000A, {}) +
           record(0x0809, le16(0x0600) + le16(0x0010) + QByteArray(12, 0)) + records + record(0x000A, {});
}

// A compound file of 512-byte sectors: FAT, directory, then the stream.
QByteArray compoundFile(const QByteArray& stream) {
    const int sectors = static_cast<int>((stream.size() + 511) / 512);
    QByteArray header(512, 0);
    header.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    put16(header, 0x18, 0x3E);
    put16(header, 0x1A, 3);
    put16(header, 0x1C, 0xFFFE);
    put16(header, 0x1E, 9);
    put16(header, 0x20, 6);
    put32(header, 0x2C, 1);
    put32(header, 0x30, 1);
    put32(header, 0x38, 4096);
    put32(header, 0x3C, 0xFFFFFFFE);
    put32(header, 0x44, 0xFFFFFFFE);
    for (int i = 0; i < 109; ++i)
        put32(header, 0x4C + 4 * i, i == 0 ? 0 : 0xFFFFFFFF);
    QByteArray fat(512, '\xFF');
    put32(fat, 0, 0xFFFFFFFD);
    put32(fat, 4, 0xFFFFFFFE);
    for (int s = 0; s < sectors; ++s)
        put32(fat, 4 * (2 + s), s + 1 < sectors ? 3 + s : 0xFFFFFFFE);
    QByteArray dir(512, 0);
    const auto entry = [&](int i, const QString& name, quint8 type, quint32 start, quint32 size) {
        const QByteArray n = wide(name) + QByteArray(2, 0);
        dir.replace(128 * i, n.size(), n);
        put16(dir, 128 * i + 0x40, static_cast<quint16>(n.size()));
        dir[128 * i + 0x42] = static_cast<char>(type);
        put32(dir, 128 * i + 0x44, 0xFFFFFFFF);
        put32(dir, 128 * i + 0x48, 0xFFFFFFFF);
        put32(dir, 128 * i + 0x4C, type == 5 ? 1 : 0xFFFFFFFF);
        put32(dir, 128 * i + 0x74, start);
        put32(dir, 128 * i + 0x78, size);
    };
    entry(0, "Root Entry", 5, 0xFFFFFFFE, 0);
    entry(1, "Workbook", 2, 2, static_cast<quint32>(stream.size()));
    QByteArray body = stream;
    body.append(QByteArray(sectors * 512 - stream.size(), 0));
    return header + fat + dir + body;
}

QString writeFile(QTemporaryDir& dir, const QByteArray& data) {
    const QString path = dir.filePath("cells.xls");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    return path;
}

qint64 key(int row, int column) {
    return (static_cast<qint64>(row) << 16) | column;
}

} // namespace

TEST(BiffExtras, ReadsEveryKindOfCachedResultOfTheWorksheets) {
    QTemporaryDir dir;
    const BiffExtras extras = readBiffExtras(writeFile(dir, compoundFile(workbookStream())));
    EXPECT_EQ(extras.cells.keys(), QStringList{"表一"});
    EXPECT_EQ(extras.otherSheets, QStringList{"图"}); // the chart sheet is no worksheet
    const auto& cells = extras.cells.value("表一");
    const QList<QPair<qint64, QString>> texts = {
        {key(1, 2), "2469135"}, {key(2, 1), "甲乙"},  {key(3, 1), "货币ab"}, {key(4, 1), "True"},
        {key(4, 3), ""},        {key(5, 1), "False"}, {key(6, 1), "-0.5"},
    };
    for (const auto& [k, text] : texts)
        EXPECT_EQ(cells.value(k).valueText(), text) << k;
    EXPECT_EQ(cells.value(key(4, 2)).kind, WorkbookCell::Kind::Error);
    EXPECT_EQ(cells.value(key(4, 2)).text, "#DIV/0!");
    EXPECT_EQ(cells.value(key(5, 2)).text, "#N/A");
    EXPECT_FALSE(cells.contains(key(10, 10)));
}

TEST(BiffExtras, ABrokenCompoundFileIsRefused) {
    QTemporaryDir dir;
    QByteArray file = compoundFile(workbookStream());
    QByteArray loop = file;
    put32(loop, 512 + 4 * 3, 2); // the stream's chain runs back on itself
    QByteArray shortFile = file.left(2048);
    QByteArray badSector = file;
    put16(badSector, 0x1E, 7);
    // A text result whose record is too short to hold its length and flags.
    const QByteArray shortText =
        compoundFile(oneSheetStream(formula(0, 0, special(0, 0)) + record(0x0207, le16(2))));
    for (const QByteArray& broken :
         {loop, shortFile, badSector, shortText, QByteArray("not a compound file")}) {
        EXPECT_THROW(readBiffExtras(writeFile(dir, broken)), WorkbookError);
    }
}
