// Workbooks made to break the readers: each must end in its cells or in WorkbookError (which the import
// shows as its broken-workbook message), within bounded memory and time, with the program still running.
#include "XlsxMaker.h"
#include "statements/Workbook.h"
#include "statements/WorkbookBiff.h"
#include "statements/WorkbookDates.h"
#include "statements/WorkbookPackageEntries.h"
#include "statements/WorkbookSheets.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Kind = WorkbookCell::Kind;
using Parts = QList<QPair<QString, QByteArray>>;

QByteArray fixtureXls() {
    QFile f(QStringLiteral(FA_FIXTURES_DIR "/statements.xls"));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("the .xls fixture is missing");
    return f.readAll();
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& data) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        throw std::runtime_error("cannot write");
    return path;
}

// The committed fixture with bytes replaced at a file offset.
QByteArray patchedXls(qsizetype at, const QByteArray& bytes) {
    QByteArray data = fixtureXls();
    data.replace(at, bytes.size(), bytes);
    return data;
}

void put32(QByteArray& b, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The fixture with one more sector, named as the first DIFAT sector of a chain of the given length
// whose next link is that sector itself. Its entries name FAT sectors (fatEntry) or none (0xFFFFFFFF).
QByteArray difatLoopXls(quint32 fatEntry) {
    QByteArray data = fixtureXls();
    const auto sector = static_cast<quint32>(data.size() / 512 - 1);
    put32(data, 0x44, sector);
    put32(data, 0x48, 0xFFFFFFFF);
    QByteArray difat(512, 0);
    for (int i = 0; i < 127; ++i)
        put32(difat, 4 * i, fatEntry);
    put32(difat, 508, sector);
    return data + difat;
}

// The cells of the fixture that every good read gives.
void expectFixtureCells(const Workbook& wb) {
    ASSERT_EQ(wb.sheetNames().size(), 4);
    EXPECT_EQ(wb.cell(0, 1, 1).valueText(), "货币资金");
    EXPECT_EQ(wb.cell(0, 31, 2).valueText(), "31010.25");
    EXPECT_EQ(wb.cell(3, 5, 1).valueText(), "25");
}

// A package of worksheets named 1, 2, ... whose parts are the given sheet parts (by index into parts).
Parts sheetsPackage(const QList<QByteArray>& parts, const QList<int>& sheetParts) {
    QByteArray sheets, rels;
    for (int i = 0; i < sheetParts.size(); ++i) {
        sheets += QString(R"(<sheet name="%1" sheetId="%1" r:id="rId%1"/>)").arg(i + 1).toUtf8();
        rels += QString(R"(<Relationship Id="rId%1" Type="http://schemas.openxmlformats.org/officeDocument/)"
                        R"(2006/relationships/worksheet" Target="worksheets/sheet%2.xml"/>)")
                    .arg(i + 1)
                    .arg(sheetParts[i] + 1)
                    .toUtf8();
    }
    Parts package = {
        {"_rels/.rels", rootRels},
        {"xl/workbook.xml",
         R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
         R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)" +
             sheets + "</sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" + rels +
             "</Relationships>"}};
    for (int i = 0; i < parts.size(); ++i)
        package.append({QString("xl/worksheets/sheet%1.xml").arg(i + 1), parts[i]});
    return package;
}

QByteArray sheetPart(const QByteArray& rows) {
    return R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
           rows + "</sheetData></worksheet>";
}

std::unique_ptr<Workbook> openPackage(const QTemporaryDir& dir, const Parts& parts) {
    const QString path = dir.filePath("hostile.xlsx");
    writePackage(path, parts);
    return openWorkbook(path);
}

// The reason of the WorkbookError the call ends in; none when it ends well.
std::optional<QString> reason(const std::function<void()>& f) {
    try {
        f();
    } catch (const WorkbookError& e) {
        return QString::fromStdString(e.what());
    }
    return std::nullopt;
}

bool refusedFor(const std::function<void()>& f, const char* why) {
    return reason(f).value_or(QString()).contains(why);
}

// The parts of a package of one sheet with shared strings and styles, keyed by name. Each holds "%1" just
// inside its root element, where a case puts what it tries, and where the reader passes over what it
// does not know.
QList<QPair<QString, QByteArray>> templateParts() {
    return {
        {"_rels/.rels",
         R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/)"
         R"(package/2006/relationships">%1<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/)"
         R"(officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml",
         R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
         R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">%1<sheets>)"
         R"(<sheet name="资产负债表" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">%1)"
         R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/)"
         R"(worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.)"
         R"(openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)"
         R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/)"
         R"(relationships/styles" Target="styles.xml"/></Relationships>)"},
        {"xl/sharedStrings.xml",
         R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">%1<si><t>货币资金</t></si>)"
         R"(</sst>)"},
        {"xl/styles.xml",
         R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">%1<cellXfs>)"
         R"(<xf numFmtId="0"/><xf numFmtId="14"/></cellXfs></styleSheet>)"},
        {"xl/worksheets/sheet1.xml",
         R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">%1<sheetData>)"
         R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>1010.25</v></c><c r="C1" s="1"><v>41639</v>)"
         R"(</c><c r="D1" t="inlineStr"><is><t>应收账款</t></is></c></row></sheetData></worksheet>)"},
    };
}

// The template package with "%1" in the named part replaced by the fragment ("" for none) and left out
// of the other parts.
Parts templatePackage(const QString& part = {}, const QByteArray& fragment = {}) {
    Parts parts = templateParts();
    for (auto& [name, data] : parts)
        data.replace("%1", name == part ? fragment : QByteArray());
    return parts;
}

void expectTemplateCells(const Workbook& wb) {
    ASSERT_EQ(wb.sheetNames(), QStringList{"资产负债表"});
    EXPECT_EQ(wb.cell(0, 1, 1).valueText(), "货币资金");
    EXPECT_EQ(wb.cell(0, 1, 2).valueText(), "1010.25");
    EXPECT_EQ(wb.cell(0, 1, 3).valueText(), "2013-12-31");
    EXPECT_EQ(wb.cell(0, 1, 4).valueText(), "应收账款");
}

// An empty element with the given number of attributes of distinct names.
QByteArray manyAttributes(int count, const QByteArray& before = {}) {
    QByteArray e = "<x" + before;
    for (int i = 0; i < count; ++i)
        e += " a" + QByteArray::number(i) + "=\"\"";
    return e + "/>";
}

// Elements nested the given number deep.
QByteArray nested(int depth) {
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

QByteArray utf16le(const QByteArray& utf8) {
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder(QString::fromUtf8(utf8));
}

} // namespace

TEST(HostileXls, AReaderThatCrashesLoopsOrBreaksEndsInTheBrokenWorkbookMessage) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray data;
        bool freeXlOnly; // our own container reader takes it; only FreeXL breaks on it, in the reader
    };
    const QList<Case> cases = {
        {"a byte of a record of the first sheet (FreeXL crashes)", patchedXls(0x15FD, "\xEE"), true},
        {"two bytes of a record of the first sheet (FreeXL crashes)", patchedXls(0x1584, "\xEC\x7A"), true},
        {"eight bytes of a record of the second sheet (FreeXL crashes)",
         patchedXls(0x27C2, QByteArray("\x48\xE8\xF0\xEF\x8B\xB8\xD5\xC7", 8)), true},
        {"a DIFAT sector that names itself as the next", difatLoopXls(0xFFFFFFFF), false},
        {"a DIFAT chain that names more FAT sectors than the file has", difatLoopXls(0), false},
        {"a record that runs past its stream", patchedXls(0x2715, QByteArray(1, 0)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(dir, "hostile.xls", c.data);
        if (c.freeXlOnly) {
            EXPECT_NO_THROW(readBiffExtras(path));
        } else {
            EXPECT_THROW(readBiffExtras(path), WorkbookError);
        }
        EXPECT_THROW(openWorkbook(path), WorkbookError);
    }
    expectFixtureCells(*openWorkbook(writeFile(dir, "good.xls", fixtureXls())));
}

TEST(HostileXls, ASheetDeclaredAtEveryRowAndColumnGivesItsCells) {
    QTemporaryDir dir;
    // The first sheet's DIMENSIONS record claims 65,536 rows and 256 columns.
    QByteArray data = patchedXls(0x1551, QByteArray("\x00\x00\x01\x00", 4));
    data.replace(0x1557, 2, QByteArray("\x00\x01", 2));
    // Every place of the sheet is asked for, which takes seconds: the time limits are raised so that a
    // slow build is not refused by them.
    XlsReader patient;
    patient.timeoutMs = 120'000;
    patient.cpuSeconds = 120;
    expectFixtureCells(*openXlsWorkbook(writeFile(dir, "wide.xls", data), patient));
}

TEST(HostileXls, TheReaderHoldsAWorkbookToItsQuotaOfSheetsCellsAndText) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "good.xls", fixtureXls());
    qint64 cells = 0, textChars = 0;
    const QList<WorkbookSheet> sheets = readXlsSheets(path);
    for (const WorkbookSheet& sheet : sheets) {
        cells += sheet.cells.size();
        for (const WorkbookCell& cell : sheet.cells)
            textChars += cell.kind == Kind::Text ? cell.text.size() : 0;
    }
    ASSERT_GT(textChars, 0);
    struct Case {
        const char* name;
        std::function<void(WorkbookQuota&, qint64)> set;
        qint64 most; // what the fixture holds
    };
    const QList<Case> cases = {
        {"sheets", [](WorkbookQuota& q, qint64 n) { q.sheets = static_cast<int>(n); }, sheets.size()},
        {"cells", [](WorkbookQuota& q, qint64 n) { q.cells = n; }, cells},
        {"text", [](WorkbookQuota& q, qint64 n) { q.textChars = n; }, textChars},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkbookQuota quota;
        c.set(quota, c.most);
        expectFixtureCells(SheetsWorkbook(readXlsSheets(path, quota)));
        c.set(quota, c.most - 1);
        EXPECT_TRUE(refusedFor([&] { readXlsSheets(path, quota); }, "too m"));
    }
}

TEST(XlsReaderProcess, ACrashHangFloodOrGarbleOfTheReaderIsABrokenWorkbook) {
    QTemporaryDir dir;
    const QString xls = writeFile(dir, "good.xls", fixtureXls());
    const auto script = [&](const QString& name, const QByteArray& body) {
        const QString path = writeFile(dir, name, "#!/bin/sh\n" + body + "\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    };
    // The fakes are told apart from a broken setup: one that writes a good answer is read.
    const QString answers = script("answers", R"(printf 'FAXLS1S\001\000\000\000aE')");
    const auto answered = openXlsWorkbook(xls, {answers});
    EXPECT_EQ(answered->sheetNames(), QStringList{"a"});

    struct Case {
        const char* name;
        XlsReader reader;
        const char* why; // a part of the reason (where it is ours)
    };
    const QList<Case> cases = {
        {"crashes", {script("crashes", "kill -SEGV $$")}, "stopped"},
        {"hangs", {script("hangs", "exec sleep 60"), 300}, "too long"},
        {"spins until its CPU time is up",
         {script("spins", "while :; do :; done"), 60'000, 1LL << 30, 1},
         "stopped"},
        {"writes without end", {script("floods", "exec cat /dev/zero")}, "stopped"},
        {"writes garbage", {script("garbles", "echo hello")}, "no workbook"},
        {"stops halfway", {script("halfway", R"(printf 'FAXLS1S\001\000\000\000a')")}, "cut short"},
        {"fails after a good answer", {script("fails", R"(printf 'FAXLS1E'; exit 3)")}, "failed"},
        {"refuses the workbook", {script("refuses", R"(printf 'FAXLS1R\004\000\000\000nope')")}, "nope"},
        {"is missing", {dir.filePath("no-such-reader")}, "missing"},
        {"has too little memory to start", {{}, 20'000, 16LL << 20}, ""}, // the same reader reads it below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(refusedFor([&] { openXlsWorkbook(xls, c.reader); }, c.why));
    }
    // The reader beside the executable, under its usual limits.
    expectFixtureCells(*openXlsWorkbook(xls));
}

TEST(HostileXlsx, AFormulaWithoutItsCachedValueIsAnEmptyCell) {
    QTemporaryDir dir;
    const auto wb = openPackage(
        dir, sheetsPackage(
                 {sheetPart(R"(<row r="1"><c r="A1"><f>B1*2</f><v></v></c><c r="B1"><v>3</v></c>)"
                            R"(<c r="C1" t="str"><f>"a"</f><v/></c><c r="D1"><f>1</f><v>2</v></c></row>)")},
                 {0}));
    EXPECT_EQ(wb->cell(0, 1, 1).kind, Kind::Empty);
    EXPECT_EQ(wb->cell(0, 1, 2).valueText(), "3");
    EXPECT_EQ(wb->cell(0, 1, 3).kind, Kind::Empty);
    EXPECT_EQ(wb->cell(0, 1, 4).valueText(), "2");
    // Without a formula an empty value is still no number.
    EXPECT_THROW(openPackage(dir, sheetsPackage({sheetPart(R"(<row><c r="A1"><v></v></c></row>)")}, {0})),
                 WorkbookError);
}

TEST(HostileXlsx, PlacesBeyondTheLastRowOrColumnAreRefusedWithoutOverflow) {
    QTemporaryDir dir;
    const QByteArray manyColumns = [] {
        QByteArray row = "<row>";
        for (int c = 0; c < WorkbookLimits::MaxColumn + 1; ++c)
            row += "<c><v>1</v></c>";
        return row + "</row>";
    }();
    const QList<QPair<const char*, QByteArray>> refused = {
        {"a column of ten letters", R"(<row r="1"><c r="ZZZZZZZZZZ1"><v>1</v></c></row>)"},
        {"the column after XFD", R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)"},
        {"the row after the last", R"(<row r="1"><c r="A1048577"><v>1</v></c></row>)"},
        {"a row of twelve digits", R"(<row r="1"><c r="A999999999999"><v>1</v></c></row>)"},
        {"row 0", R"(<row r="1"><c r="A0"><v>1</v></c></row>)"},
        {"no letters", R"(<row r="1"><c r="11"><v>1</v></c></row>)"},
        {"no digits", R"(<row r="1"><c r="A"><v>1</v></c></row>)"},
        {"letters after digits", R"(<row r="1"><c r="A1B"><v>1</v></c></row>)"},
        {"a row numbered 2147483647", R"(<row r="2147483647"><c><v>1</v></c></row>)"},
        {"a row after 2147483647", R"(<row r="2147483647"/><row><c><v>1</v></c></row>)"},
        {"a row after the last", R"(<row r="1048576"/><row><c><v>1</v></c></row>)"},
        {"a row number of twenty digits", R"(<row r="99999999999999999999"><c><v>1</v></c></row>)"},
        {"a cell after column XFD", manyColumns},
    };
    for (const auto& [name, rows] : refused) {
        SCOPED_TRACE(name);
        EXPECT_THROW(openPackage(dir, sheetsPackage({sheetPart(rows)}, {0})), WorkbookError);
    }
    const auto wb = openPackage(
        dir, sheetsPackage({sheetPart(R"(<row r="1048576"><c r="XFD1048576"><v>1</v></c></row>)")}, {0}));
    EXPECT_EQ(wb->cell(0, WorkbookLimits::MaxRow, WorkbookLimits::MaxColumn).valueText(), "1");
}

TEST(HostileXlsx, APackageThatUnpacksToMoreThanAWorkbookCanNeedIsRefused) {
    QTemporaryDir dir;
    // Whitespace packs to almost nothing: a small file, a large unpacked part.
    const QByteArray big = sheetPart(QByteArray(WorkbookLimits::MaxXlsxBytes + 1, ' '));
    const QByteArray half = sheetPart(QByteArray(WorkbookLimits::MaxXlsxBytes / 2 + 1, ' '));
    const QByteArray quarter = sheetPart(QByteArray(WorkbookLimits::MaxXlsxBytes / 4, ' '));
    // Without the time bound, so that a slow build meets the limit, or reads the workbook, first.
    const auto read = [&](const Parts& parts) {
        const QString path = dir.filePath("unpacks.xlsx");
        writePackage(path, parts);
        return readXlsxSheets(path, QDeadlineTimer(QDeadlineTimer::Forever));
    };
    EXPECT_TRUE(refusedFor([&] { read(sheetsPackage({big}, {0})); }, "too much"));
    EXPECT_TRUE(refusedFor([&] { read(sheetsPackage({half, half}, {0, 1})); }, "too much"));
    EXPECT_EQ(SheetsWorkbook(read(sheetsPackage({quarter, quarter}, {0, 1}))).sheetNames(),
              QStringList({"1", "2"}));
}

TEST(HostileXlsx, CellsBeyondWhatAWorkbookCanNeedAreRefusedButSheetsOfOnePartAreReadOnce) {
    QTemporaryDir dir;
    const auto rowsOf = [](qint64 cells) {
        QByteArray rows;
        for (qint64 r = 0; r < cells / 100; ++r) {
            rows += "<row>";
            for (int c = 0; c < 100; ++c)
                rows += "<c><v>1</v></c>";
            rows += "</row>";
        }
        return rows;
    };
    const QByteArray tooMany = sheetPart(rowsOf(WorkbookLimits::MaxCells) + "<row><c><v>1</v></c></row>");
    // Without the time bound, so a slow (sanitized) build still meets the cell limit first.
    const QString tooManyPath = dir.filePath("too-many.xlsx");
    writePackage(tooManyPath, sheetsPackage({tooMany}, {0}));
    EXPECT_TRUE(refusedFor([&] { readXlsxSheets(tooManyPath, QDeadlineTimer(QDeadlineTimer::Forever)); },
                           "too many cells"));

    // 3,000 sheets on one part of 1,000 cells: read once, they are far below the limit.
    const QList<int> onePart(3000, 0);
    const auto wb = openPackage(dir, sheetsPackage({sheetPart(rowsOf(1000))}, onePart));
    ASSERT_EQ(wb->sheetNames().size(), 3000);
    EXPECT_EQ(wb->cell(2999, 10, 100).valueText(), "1");
}

TEST(HostileXlsx, AnElementWithMoreAttributesThanAWorkbookWritesIsRefusedInEveryPart) {
    QTemporaryDir dir;
    constexpr int limit = WorkbookLimits::MaxXmlAttributes;
    for (const auto& [part, template_] : templateParts()) {
        SCOPED_TRACE(part.toStdString());
        expectTemplateCells(*openPackage(dir, templatePackage(part, manyAttributes(limit))));
        EXPECT_TRUE(refusedFor([&] { openPackage(dir, templatePackage(part, manyAttributes(limit + 1))); },
                               "too many attributes"));
    }
    const QString sheet = "xl/worksheets/sheet1.xml";
    // Each is refused before the XML reader sees the element, however its text tries to hide them.
    const QList<QPair<const char*, Parts>> refused = {
        {"200,000 attributes", templatePackage(sheet, manyAttributes(200'000))},
        {"attributes after a \">\" in a value", templatePackage(sheet, manyAttributes(limit, R"( b=">")"))},
        {"attributes after a quote in a comment",
         templatePackage(sheet, "<!-- the sheet's notes -->" + manyAttributes(limit + 1))},
        {"attributes in a part written in UTF-16",
         [&] {
             Parts parts = templatePackage(sheet, manyAttributes(limit + 1));
             parts.last().second = utf16le(parts.last().second);
             return parts;
         }()},
    };
    for (const auto& [name, parts] : refused) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(refusedFor([&] { openPackage(dir, parts); }, "too many attributes"));
    }
}

TEST(HostileXlsx, ElementsNestedDeeperThanAWorkbookNestsAreRefusedWhereverTheyAre) {
    QTemporaryDir dir;
    struct Place {
        const char* name;
        QString part;
        QByteArray find, replace; // where the nesting goes: "%1" in the replacement
        int depth;                // of the element that holds it
    };
    const QString sheet = "xl/worksheets/sheet1.xml";
    QList<Place> places = {
        {"in a formula, which the reader passes over", sheet, "<v>1010.25</v>", "<f>%1</f><v>1010.25</v>", 5},
        {"in an inline text", sheet, "应收账款</t>", "应收账款%1</t>", 6},
        {"in a shared string", "xl/sharedStrings.xml", "货币资金</t>", "货币资金%1</t>", 3},
    };
    for (const auto& [part, template_] : templateParts())
        places.append({"under the root element", part, {}, {}, 1});
    for (const Place& p : places) {
        SCOPED_TRACE((p.part + ", " + p.name).toStdString());
        const auto package = [&](int nesting) {
            Parts parts = templatePackage(p.find.isEmpty() ? p.part : QString(), nested(nesting));
            for (auto& [name, data] : parts)
                if (name == p.part && !p.find.isEmpty())
                    data.replace(p.find, QByteArray(p.replace).replace("%1", nested(nesting)));
            return parts;
        };
        expectTemplateCells(*openPackage(dir, package(WorkbookLimits::MaxXmlDepth - p.depth)));
        EXPECT_TRUE(refusedFor([&] { openPackage(dir, package(WorkbookLimits::MaxXmlDepth - p.depth + 1)); },
                               "nested too deep"));
    }
    // A million elements never closed end at the limit, not at the end of the part.
    EXPECT_TRUE(
        refusedFor([&] { openPackage(dir, templatePackage(sheet, QByteArray("<a>").repeated(1'000'000))); },
                   "nested too deep"));
}

TEST(HostileXlsx, ADocumentTypeDeclarationIsRefusedBeforeItIsRead) {
    QTemporaryDir dir;
    const auto withProlog = [](const QByteArray& prolog) {
        Parts parts = templatePackage();
        parts.last().second.prepend(prolog);
        return parts;
    };
    // Declarations the reader would take time growing with the square of, and defaults every cell
    // would be given; an entity; and a declaration wherever it falls in the pieces the part is read in.
    const QByteArray defaults = [] {
        QByteArray d = "<!ATTLIST c";
        for (int i = 0; i < 300'000; ++i)
            d += " b" + QByteArray::number(i) + R"( CDATA "1")";
        return d + ">";
    }();
    QList<Parts> refused = {
        withProlog("<!DOCTYPE worksheet [" + defaults + "]>"),
        withProlog(R"(<?xml version="1.0"?><!DOCTYPE worksheet [<!ENTITY e "1">]>)"),
        withProlog("<!DOCTYPE worksheet>"),
    };
    for (int at = 64 * 1024 - 12; at <= 64 * 1024 + 2; ++at)
        refused.append(withProlog("<!--" + QByteArray(at - 7, 'x') + "-->" + "<!DOCTYPE worksheet>"));
    for (const Parts& parts : refused)
        EXPECT_TRUE(refusedFor([&] { openPackage(dir, parts); }, "document type declaration"));
    // Comments and processing instructions are no such declaration.
    expectTemplateCells(*openPackage(
        dir, withProlog(R"(<?xml version="1.0"?><?mso-application progid="Excel.Sheet"?><!-- DOCTYPE -->)")));
}

TEST(HostileXlsx, ReadingPastItsDeadlineIsRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath("good.xlsx");
    writePackage(path, templatePackage());
    EXPECT_TRUE(refusedFor([&] { readXlsxSheets(path, QDeadlineTimer(0)); }, "too long"));
    expectTemplateCells(SheetsWorkbook(readXlsxSheets(path, QDeadlineTimer(QDeadlineTimer::Forever))));
    expectTemplateCells(*openWorkbook(path));
}

// The reader decodes each part itself and hands the XML reader text, in pieces.
TEST(XlsxParts, AreReadInTheirEncodingAcrossPieces) {
    QTemporaryDir dir;
    const QString sheet = "xl/worksheets/sheet1.xml";
    // Far more than a piece, with characters of two, three and four bytes across the pieces' ends.
    QByteArray rows;
    const auto text = [](int r) { return QString("é货币资金𠀀%1").arg(r); };
    for (int r = 2; r <= 20'000; ++r)
        rows += QString(R"(<row r="%1"><c r="A%1" t="inlineStr"><is><t>%2</t></is></c></row>)")
                    .arg(r)
                    .arg(text(r))
                    .toUtf8();
    const auto withRows = [&](const QByteArray& prolog, const std::function<QByteArray(QByteArray)>& encode) {
        Parts parts = templatePackage();
        QByteArray& part = parts.last().second;
        part.replace("</row>", "</row>" + rows);
        part = encode(prolog + part);
        return parts;
    };
    const auto same = [](QByteArray b) { return b; };
    const QList<QPair<const char*, Parts>> read = {
        {"UTF-8", withRows(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)", same)},
        {"UTF-8 with a byte order mark", withRows("\xEF\xBB\xBF", same)},
        {"UTF-16 with a byte order mark", withRows(R"(<?xml version="1.0" encoding="UTF-16"?>)", utf16le)},
    };
    for (const auto& [name, parts] : read) {
        SCOPED_TRACE(name);
        const auto wb = openPackage(dir, parts);
        expectTemplateCells(*wb);
        for (int r = 2; r <= 20'000; ++r)
            if (wb->cell(0, r, 1).valueText() != text(r)) FAIL() << "row " << r;
    }

    // An encoding the part declares, in every spelling of a declaration; what only looks like one
    // declares nothing, so that the part is read as UTF-8, which its Latin-1 bytes are not.
    const QList<QPair<QByteArray, bool>> declarations = {
        {R"(<?xml version="1.0" encoding="ISO-8859-1"?>)", true},
        {R"(<?xml version='1.0' encoding = 'ISO-8859-1' standalone='yes'?>)", true},
        {"<?xml\nversion=\"1.0\"\tencoding=\n\"ISO-8859-1\"?>", true},
        {R"(<?xml version="1.0" xencoding="ISO-8859-1"?>)", false},
        {R"(<?xml version="1.0"?><a encoding="ISO-8859-1"/>)", false}, // after the declaration's end
        {R"(<?xmlencoding="ISO-8859-1"?>)", false},
        {R"(<?xml version="1.0" encoding=ISO-8859-1?>)", false},
    };
    for (const auto& [declaration, declared] : declarations) {
        SCOPED_TRACE(declaration.toStdString());
        Parts latin1 = templatePackage();
        latin1.last().second.replace("应收账款", "d\xE9j\xE0").prepend(declaration);
        if (declared)
            EXPECT_EQ(openPackage(dir, latin1)->cell(0, 1, 4).valueText(), "déjà");
        else
            EXPECT_TRUE(refusedFor([&] { openPackage(dir, latin1); }, "wrongly encoded"));
    }
    Parts prefix = templatePackage();
    prefix.last().second.replace("<row ", R"(<row x14ac:dyDescent="0.25" )");
    expectTemplateCells(*openPackage(dir, prefix));

    Parts unknown = templatePackage();
    unknown.last().second.prepend(R"(<?xml version="1.0" encoding="no-such-encoding"?>)");
    EXPECT_TRUE(refusedFor([&] { openPackage(dir, unknown); }, "unknown encoding"));
    Parts broken = templatePackage();
    broken.last().second.replace("应收账款", "\xE5\xBA");
    EXPECT_TRUE(refusedFor([&] { openPackage(dir, broken); }, "wrongly encoded"));
}

namespace {

void putLe(QByteArray& b, quint64 v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

struct ZipShape {
    int entries = 3;         // in the central directory, each naming the one local header
    quint64 declared = 0;    // the count the end record gives; 0: the entries
    bool zip64 = false;      // the count in a ZIP64 end record
    int endRecords = 1;      // end records after the directory, each naming it
    qint64 directoryAt = -1; // where the end records say the directory is; -1: where it is
    quint64 zip64At = 0;     // where the locator says the ZIP64 end record is; 0: where it is
};

// A zip of one local header and a central directory of entries that all name it.
QByteArray zipOf(const ZipShape& shape) {
    QByteArray zip;
    putLe(zip, 0x04034B50, 4);
    putLe(zip, 20, 2);
    zip.append(QByteArray(20, 0)); // no flags, stored, no time, crc and sizes of an empty part
    putLe(zip, 1, 2);              // the name's length
    putLe(zip, 0, 2);
    zip.append("a");
    const qsizetype directoryAt = zip.size();
    for (int i = 0; i < shape.entries; ++i) {
        const QByteArray name = QByteArray::number(i, 16);
        putLe(zip, 0x02014B50, 4);
        putLe(zip, 20, 2);
        putLe(zip, 20, 2);
        zip.append(QByteArray(20, 0));
        putLe(zip, static_cast<quint64>(name.size()), 2);
        zip.append(QByteArray(12, 0)); // extra, comment, disk, attributes
        putLe(zip, 0, 4);              // the local header at 0
        zip.append(name);
    }
    const quint64 directorySize = static_cast<quint64>(zip.size() - directoryAt);
    const quint64 count = shape.declared ? shape.declared : static_cast<quint64>(shape.entries);
    const quint64 at = shape.directoryAt >= 0 ? static_cast<quint64>(shape.directoryAt) : directoryAt;
    if (shape.zip64) {
        const quint64 zip64At = shape.zip64At ? shape.zip64At : static_cast<quint64>(zip.size());
        putLe(zip, 0x06064B50, 4);
        putLe(zip, 44, 8);
        putLe(zip, 45, 2);
        putLe(zip, 45, 2);
        putLe(zip, 0, 8);
        putLe(zip, count, 8);
        putLe(zip, count, 8);
        putLe(zip, directorySize, 8);
        putLe(zip, at, 8);
        putLe(zip, 0x07064B50, 4);
        putLe(zip, 0, 4);
        putLe(zip, zip64At, 8);
        putLe(zip, 1, 4);
    }
    for (int i = 0; i < shape.endRecords; ++i) {
        putLe(zip, 0x06054B50, 4);
        putLe(zip, 0, 4);
        putLe(zip, shape.zip64 ? 0xFFFF : std::min<quint64>(count, 0xFFFF), 2);
        putLe(zip, shape.zip64 ? 0xFFFF : std::min<quint64>(count, 0xFFFF), 2);
        putLe(zip, shape.zip64 ? 0xFFFFFFFF : directorySize, 4);
        putLe(zip, shape.zip64 ? 0xFFFFFFFF : at, 4);
        putLe(zip, 0, 2);
    }
    return zip;
}

// The template package with many copies of an element in one part, just inside its root element.
Parts templateWith(const QString& part, const QByteArray& element, int copies) {
    return templatePackage(part, element.repeated(copies));
}

// The template package with more in one part, put before the given end tag.
Parts templateBefore(const QString& part, const QByteArray& endTag, const QByteArray& more) {
    Parts parts = templatePackage();
    for (auto& [name, data] : parts)
        if (name == part) data.replace(endTag, more + endTag);
    return parts;
}
Parts templateRows(const QByteArray& rows) {
    return templateBefore("xl/worksheets/sheet1.xml", "</sheetData>", rows);
}

} // namespace

TEST(HostileXlsx, APackageOfMoreEntriesThanAWorkbookHasIsRefusedBeforeTheZipLibraryReadsThem) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        ZipShape shape;
        qint64 counted;
    };
    const QList<Case> cases = {
        {"a directory of three entries", {}, 3},
        {"a ZIP64 end record's count", {1000, 0, true}, 1000},
        {"every end record that names the directory", {100, 0, false, 7}, 700},
        {"no more than the directory has room for", {10, 60'000}, 10},
        {"no more than the ZIP64 directory has room for", {10, 1'000'000'000'000, true}, 10},
        {"none where the directory would end after its end record", {10, 0, false, 1, 1'000}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(packageEntryCount(writeFile(dir, "entries.xlsx", zipOf(c.shape))), c.counted);
    }
    ZipShape outside{10, 0, true};
    outside.zip64At = 1'000'000;
    EXPECT_TRUE(refusedFor([&] { packageEntryCount(writeFile(dir, "entries.xlsx", zipOf(outside))); },
                           "ZIP64 directory end outside"));

    // Through the import's opening, at the limit (which then finds no workbook part) and one beyond it.
    const auto entries = [&](const ZipShape& shape) {
        return reason([&] { openWorkbook(writeFile(dir, "entries.xlsx", zipOf(shape))); }).value_or(QString());
    };
    constexpr auto limit = static_cast<int>(WorkbookLimits::MaxPackageEntries);
    EXPECT_TRUE(entries({limit + 1, 0, true}).contains("too many parts"));
    EXPECT_TRUE(entries({limit / 2 + 1, 0, false, 2}).contains("too many parts"));
    EXPECT_TRUE(entries({limit, 0, true}).contains("no workbook part"));

    // A package of the template's six parts, with the count lowered to show it on a small file.
    const QString path = dir.filePath("six.xlsx");
    writePackage(path, templatePackage());
    WorkbookQuota quota;
    quota.packageEntries = 6;
    expectTemplateCells(SheetsWorkbook(readXlsxSheets(path, QDeadlineTimer(QDeadlineTimer::Forever), quota)));
    quota.packageEntries = 5;
    EXPECT_TRUE(refusedFor([&] { readXlsxSheets(path, QDeadlineTimer(QDeadlineTimer::Forever), quota); },
                           "too many parts"));
}

TEST(HostileXlsx, SheetsAndRelationshipsBeyondWhatAWorkbookHasAreRefusedAsTheyAreCounted) {
    QTemporaryDir dir;
    constexpr int sheets = WorkbookLimits::MaxSheets;
    constexpr int relationships = WorkbookLimits::MaxRelationships;
    const QByteArray bareSheet = "<sheet/>";
    const QByteArray sheetOnThePart = R"(<sheet name="表" sheetId="2" r:id="rId1"/>)";
    const QByteArray relationship = R"(<Relationship Id="r"/>)";
    // The template's one sheet, and its workbook relationships three, beside the copies.
    const QList<QPair<const char*, Parts>> refused = {
        {"bare sheet entries", templateWith("xl/workbook.xml", "<sheets>" + bareSheet + "</sheets>", sheets)},
        {"sheets naming one part", templateWith("xl/workbook.xml", "<sheets>" + sheetOnThePart + "</sheets>",
                                                sheets)},
        {"workbook relationships", templateWith("xl/_rels/workbook.xml.rels", relationship, relationships - 2)},
        {"package relationships", templateWith("_rels/.rels", relationship, relationships)},
    };
    for (const auto& [name, parts] : refused) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(refusedFor([&] { openPackage(dir, parts); }, "too many"));
    }
    // At the limits they are read.
    const auto atLimit = openPackage(
        dir, templateWith("xl/workbook.xml", "<sheets>" + sheetOnThePart + "</sheets>", sheets - 1));
    ASSERT_EQ(atLimit->sheetNames().size(), sheets);
    EXPECT_EQ(atLimit->cell(sheets - 1, 1, 1).valueText(), "货币资金");
    expectTemplateCells(*openPackage(dir, templateWith("xl/_rels/workbook.xml.rels", relationship,
                                                       relationships - 3)));
    expectTemplateCells(*openPackage(dir, templateWith("_rels/.rels", relationship, relationships - 1)));
}

TEST(HostileXlsx, FormulasAndTextBeyondTheQuotaAreRefusedAsTheyAreRead) {
    QTemporaryDir dir;
    const QString sheet = "xl/worksheets/sheet1.xml";
    const auto read = [&](const Parts& parts, const WorkbookQuota& quota) {
        const QString path = dir.filePath("quota.xlsx");
        writePackage(path, parts);
        return readXlsxSheets(path, QDeadlineTimer(QDeadlineTimer::Forever), quota);
    };
    // Formulas never calculated are empty cells, and still counted.
    WorkbookQuota quota;
    quota.cells = 5;
    const Parts fiveFormulas = templateRows("<row r=\"9\">" + QByteArray("<c><f>1</f></c>").repeated(5) + "</row>");
    expectTemplateCells(SheetsWorkbook(read(fiveFormulas, quota)));
    const Parts sixFormulas = templateRows("<row r=\"9\">" + QByteArray("<c><f>1</f></c>").repeated(6) + "</row>");
    EXPECT_TRUE(refusedFor([&] { read(sixFormulas, quota); }, "too many formulas"));

    // The template's cells show two texts of four characters; its shared strings hold one. Numbers and
    // dates draw nothing from the text's quota.
    struct Case {
        const char* name;
        Parts parts;
        qint64 textChars; // the most that reads it
    };
    const QList<Case> cases = {
        {"the template", templatePackage(), 8},
        {"a shared string no cell shows",
         templateBefore("xl/sharedStrings.xml", "</sst>", "<si><t>0123456789</t></si>"), 4 + 10},
        {"a cell showing a shared string again", templateRows(R"(<row r="9"><c r="A9" t="s"><v>0</v></c></row>)"),
         12},
        {"an inline text of runs",
         templateRows(R"(<row r="9"><c r="A9" t="inlineStr"><is><r><t>012</t></r><r><t>3456</t></r></is></c>)"
                      R"(</row>)"),
         15},
        {"a formula's text", templateRows(R"(<row r="9"><c r="A9" t="str"><f>1</f><v>abcdef</v></c></row>)"), 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quota = {};
        quota.textChars = c.textChars;
        expectTemplateCells(SheetsWorkbook(read(c.parts, quota)));
        quota.textChars = c.textChars - 1;
        EXPECT_TRUE(refusedFor([&] { read(c.parts, quota); }, "too much text"));
    }
    // A text far longer than the quota is refused before it is read whole.
    quota = {};
    quota.textChars = 1000;
    EXPECT_TRUE(refusedFor(
        [&] { read(templateBefore("xl/sharedStrings.xml", "</sst>", "<si><t>" + QByteArray(1'000'000, 'x') + "</t></si>"), quota); },
        "too much text"));
}

TEST(HostileXlsx, ADateFormattedCellHoldingNoDateIsReadAsItsNumber) {
    QTemporaryDir dir;
    const auto dateCell = [&](const QByteArray& value) {
        Parts parts = templatePackage();
        parts.last().second.replace("<v>41639</v>", "<v>" + value + "</v>");
        return openPackage(dir, parts)->cell(0, 1, 3);
    };
    for (const QByteArray value : {"NaN", "INF", "-INF", "1e308", "-1e308", "2958466"}) {
        SCOPED_TRACE(value.toStdString());
        const WorkbookCell cell = dateCell(value);
        EXPECT_EQ(cell.kind, Kind::Number);
        EXPECT_EQ(cell.number == cell.number, value != "NaN"); // the number itself, NaN not equal to itself
        EXPECT_TRUE(workbookDateText(cell.number, false).isEmpty());
        EXPECT_TRUE(workbookDateText(cell.number, true).isEmpty());
    }
    EXPECT_EQ(dateCell("2958465").valueText(), "9999-12-31");
    EXPECT_EQ(dateCell("2958465.5").valueText(), "9999-12-31 12:00:00");
    EXPECT_EQ(dateCell("-1").kind, Kind::Date); // before the first day: as it was read before
}
