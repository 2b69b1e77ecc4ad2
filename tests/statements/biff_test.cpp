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
// A formula at row, col (0-based) in the cell style of the given XF record.
QByteArray styledFormula(int row, int col, quint16 xf, const QByteArray& result) {
    return record(0x0006, le16(static_cast<quint16>(row)) + le16(static_cast<quint16>(col)) + le16(xf) + result +
                              QByteArray(6, 0));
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

// A workbook stream of one worksheet "表" holding the given records, its globals with the given records.
QByteArray oneSheetStream(const QByteArray& records, const QByteArray& globals = {}) {
    const QByteArray bof = record(0x0809, le16(0x0600) + le16(0x0005) + QByteArray(12, 0)) + globals;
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

// A formula's number result is a date where its cell's style shows one, by the workbook's own format
// codes or the built-in formats, in the workbook's date system; any other number stays a number.
TEST(BiffExtras, ANumberResultIsADateWhereItsStyleShowsOne) {
    const auto format = [](quint16 id, const QByteArray& code) {
        return record(0x041E, le16(id) + le16(static_cast<quint16>(code.size())) + QByteArray(1, 0) + code);
    };
    const auto xf = [](quint16 formatId) { return record(0x00E0, le16(0) + le16(formatId) + QByteArray(16, 0)); };
    // Styles: 0 general, 1 the built-in date 14, 2 a custom date, 3 a custom code whose "d" is quoted text,
    // 4 a time of day; the custom formats are listed after the styles that use them.
    const QByteArray styles = xf(0) + xf(14) + xf(164) + xf(165) + xf(166) + format(164, "yyyy\\-mm\\-dd") +
                              format(165, "0.00\"d\"") + format(166, "hh:mm");
    const QByteArray cells = styledFormula(0, 0, 0, number(45291)) + styledFormula(1, 0, 1, number(45291)) +
                             styledFormula(2, 0, 2, number(45291.5)) + styledFormula(3, 0, 3, number(45291)) +
                             styledFormula(4, 0, 4, number(0.5)) + styledFormula(5, 0, 1, number(1e300)) +
                             styledFormula(6, 0, 9, number(45291)); // a style the workbook lacks
    struct Case {
        int row;
        WorkbookCell::Kind kind;
        QString text1900, text1904;
    };
    using K = WorkbookCell::Kind;
    const QList<Case> cases = {
        {1, K::Number, "45291", "45291"},
        {2, K::Date, "2023-12-31", "2028-01-01"},
        {3, K::Date, "2023-12-31 12:00:00", "2028-01-01 12:00:00"},
        {4, K::Number, "45291", "45291"},
        {5, K::Date, "12:00:00", "1904-01-01 12:00:00"},
        {6, K::Number, "1e+300", "1e+300"},
        {7, K::Number, "45291", "45291"},
    };
    for (const bool date1904 : {false, true}) {
        QTemporaryDir dir;
        const QByteArray globals = styles + (date1904 ? record(0x0022, le16(1)) : QByteArray());
        const auto sheet = readBiffExtras(writeFile(dir, compoundFile(oneSheetStream(cells, globals)))).cells.value("表");
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "row " << c.row << (date1904 ? ", 1904" : ", 1900"));
            EXPECT_EQ(sheet.value(key(c.row, 1)).kind, c.kind);
            EXPECT_EQ(sheet.value(key(c.row, 1)).valueText(), date1904 ? c.text1904 : c.text1900);
        }
    }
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

namespace {

QByteArray globalsBof() {
    return record(0x0809, le16(0x0600) + le16(0x0005) + QByteArray(12, 0));
}

// A workbook stream of worksheets that begin where the given offsets into their records say, after
// globals holding the given records; each BOUNDSHEET names the one substream of the given records.
QByteArray sheetsStream(const QByteArray& globalRecords, const QByteArray& records, const QList<int>& starts) {
    const auto boundsheet = [](quint32 at, int i) {
        const QString name = QString("表%1").arg(i);
        return record(0x0085, le32(at) + QByteArray(2, 0) + QByteArray(1, static_cast<char>(name.size())) +
                                  QByteArray(1, 1) + wide(name));
    };
    const QByteArray padding = record(0x1234, QByteArray(4200, 'x')); // above the mini-stream limit
    qsizetype globalsSize = globalsBof().size() + globalRecords.size() + padding.size() + 4;
    for (int i = 0; i < starts.size(); ++i)
        globalsSize += boundsheet(0, i).size();
    QByteArray globals = globalsBof();
    for (int i = 0; i < starts.size(); ++i)
        globals += boundsheet(static_cast<quint32>(globalsSize + starts[i]), i);
    return globals + globalRecords + padding + record(0x000A, {}) +
           record(0x0809, le16(0x0600) + le16(0x0010) + QByteArray(12, 0)) + records + record(0x000A, {});
}

QByteArray numberRecord(int row, int col) {
    return record(0x0203, cell(row, col) + number(row + 0.5));
}

} // namespace

TEST(BiffExtras, SheetsCellsFormulasAndTextBeyondTheQuotaAreRefusedBeforeAnyIsRead) {
    QTemporaryDir dir;
    // Shared strings "甲乙丙", "abcdef" (continued in a second record, there in UTF-16) and "xy" with a
    // formatting run: 11 characters; cells showing the second, first and third, and a text of their own.
    const QByteArray sst =
        record(0x00FC, le32(4) + le32(3) + le16(3) + QByteArray(1, 1) + wide("甲乙丙") + le16(6) +
                           QByteArray(1, 0) + "abc") +
        record(0x003C, QByteArray(1, 1) + wide("def") + le16(2) + QByteArray(1, 0x08) + le16(1) + "xy" +
                           QByteArray(4, 0));
    const auto labelSst = [](int row, quint32 index) { return record(0x00FD, cell(row, 0) + le32(index)); };
    const QByteArray texts = labelSst(0, 1) + labelSst(1, 0) + labelSst(2, 2) +
                             record(0x0204, cell(3, 0) + le16(5) + QByteArray(1, 0) + "hello");
    // Two numbers, three in one MULRK record, a truth value and three formulas: nine cells.
    const QByteArray mulrk = record(0x00BD, le16(5) + le16(0) + QByteArray(18, 0) + le16(2));
    const QByteArray cells = numberRecord(0, 0) + numberRecord(1, 0) + mulrk +
                             record(0x0205, cell(6, 0) + QByteArray(1, 1) + QByteArray(1, 0)) +
                             formula(7, 0, number(1)) + formula(8, 0, number(2)) + formula(9, 0, number(3));
    struct Case {
        const char* name;
        QByteArray stream;
        qint64 WorkbookQuota::*count; // or sheets, below
        qint64 most;                  // the most the workbook reads at
        const char* why;
    };
    const QList<Case> cases = {
        {"cells", sheetsStream({}, cells, {0}), &WorkbookQuota::cells, 9, "too many"},
        {"the places the sheets declare",
         sheetsStream({}, record(0x0200, le32(0) + le32(1000) + le16(0) + le16(3) + le16(0)).repeated(2), {0}),
         &WorkbookQuota::declaredCells, 6000, "declare too many"},
        {"the text of the cells", sheetsStream(sst, texts, {0}), &WorkbookQuota::textChars, 6 + 3 + 2 + 5,
         "too much text"},
        {"the text of the shared strings", sheetsStream(sst, {}, {0}), &WorkbookQuota::textChars, 11,
         "too much text"},
        {"the text of a formula's result",
         sheetsStream({}, formula(0, 0, special(0, 0)) + record(0x0207, le16(4) + QByteArray(1, 0) + "abcd"), {0}),
         &WorkbookQuota::textChars, 4, "too much text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(dir, compoundFile(c.stream));
        WorkbookQuota quota;
        quota.*c.count = c.most;
        EXPECT_NO_THROW(readBiffExtras(path, quota));
        quota.*c.count = c.most - 1;
        try {
            readBiffExtras(path, quota);
            ADD_FAILURE() << "read beyond the quota";
        } catch (const WorkbookError& e) {
            EXPECT_TRUE(QString(e.what()).contains(c.why)) << e.what();
        }
    }
    // Formulas are held to the count of cells, and refused as formulas.
    WorkbookQuota quota;
    quota.cells = 2;
    try {
        readBiffExtras(writeFile(dir, compoundFile(sheetsStream({}, formula(0, 0, number(1)).repeated(3), {0}))),
                       quota);
        ADD_FAILURE() << "read beyond the quota";
    } catch (const WorkbookError& e) {
        EXPECT_STREQ(e.what(), "the workbook has too many formulas");
    }
    // Sheets: the two of workbookStream().
    const QString two = writeFile(dir, compoundFile(workbookStream()));
    quota = {};
    quota.sheets = 2;
    EXPECT_NO_THROW(readBiffExtras(two, quota));
    quota.sheets = 1;
    EXPECT_THROW(readBiffExtras(two, quota), WorkbookError);
}

TEST(BiffExtras, SheetsThatBeginInsideOneAnotherAreRefusedBeforeTheyReadTheStreamAgainAndAgain) {
    QTemporaryDir dir;
    QByteArray numbers;
    for (int r = 0; r < 2000; ++r)
        numbers += numberRecord(r, 0);
    const int bof = 20, size = static_cast<int>(numberRecord(0, 0).size());
    // Each sheet reads on to the one end of the substream: the first from its beginning, the others
    // from one of its records.
    const BiffExtras one = readBiffExtras(writeFile(dir, compoundFile(sheetsStream({}, numbers, {0}))));
    EXPECT_EQ(one.cells.value("表0").size(), 0); // numbers are FreeXL's, not the extras'
    EXPECT_NO_THROW(readBiffExtras(writeFile(dir, compoundFile(sheetsStream({}, numbers, {0, bof})))));
    EXPECT_THROW(readBiffExtras(writeFile(dir, compoundFile(sheetsStream({}, numbers, {0, bof, bof + size})))),
                 WorkbookError);
}
