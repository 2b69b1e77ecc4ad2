/*
 * Checks what openWorkbook makes of .xlsx and .xls files: the sheets offered, and the kind and
 * text of their cells. The .xlsx input is either a package put together from XML parts written out
 * here, for forms a writer library may not produce, or the output of XlsxMaker; the .xls input is
 * a fixture file. Files are written to a temporary directory, opened, and compared through
 * expectCells, with sheets counted from 0 and rows and columns from 1. The last test feeds in
 * damaged or unrelated files and expects the opening itself to throw.
 */
#include "XlsxMaker.h"
#include "statements/Workbook.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = WorkbookCell::Kind;

// Two worksheets whose parts are numbered against their order, a chart sheet between them, rich and
// phonetic shared strings, inline strings, cached formula results, errors, truth values, a custom date
// format, cells without references and a prefixed main namespace.
QList<QPair<QString, QByteArray>> handWrittenWorkbook(bool date1904) {
    // The date1904 flag is the one thing that differs between the two packages. The order of the
    // sheet elements decides the order of the sheets; the sheetId values 1, 3, 2 do not.
    const QByteArray workbook = QByteArray(R"~(<?xml version="1.0"?>
<x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<x:workbookPr date1904=")~") + (date1904 ? "1" : "0") +
                                R"~("/>
<x:sheets><x:sheet name="第一" sheetId="1" r:id="rId2"/><x:sheet name="图表" sheetId="3" r:id="rId4"/><x:sheet name="第二" sheetId="2" r:id="rId3"/></x:sheets>
</x:workbook>)~";
    // The first sheet is stored in sheet2.xml and the second in sheet1.xml, so a reader going by
    // part names would swap them. One target is relative to the workbook's folder and the other
    // starts at the package root; both must be resolved.
    const QByteArray rels = R"~(<?xml version="1.0"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet2.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet1.xml"/>
<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet" Target="chartsheets/sheet1.xml"/>
<Relationship Id="rId5" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
<Relationship Id="rId6" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
</Relationships>)~";
    // Cells refer to these by position from 0. The second joins its two runs to "应收账款" and leaves
    // out the phonetic "ying". In the third, _x000D_ is the escape for a carriage return.
    const QByteArray strings = R"~(<?xml version="1.0"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<si><t xml:space="preserve"> 货币资金 </t></si>
<si><r><t>应收</t></r><r><rPr><b/></rPr><t>账款</t></r><rPh sb="0" eb="1"><t>ying</t></rPh></si>
<si><t>A_x000D_B</t></si>
</sst>)~";
    // A cell's s attribute is a position in cellXfs: 1 leads to the custom date format, 2 to the
    // grouped amount and 3 to built-in format 14, a date that needs no numFmt entry. The amount
    // format contains the d of [Red], which must not turn its numbers into dates.
    const QByteArray styles = R"~(<?xml version="1.0"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts><numFmt numFmtId="164" formatCode="yyyy&quot;年&quot;m&quot;月&quot;d&quot;日&quot;"/><numFmt numFmtId="165" formatCode="#,##0.00_);[Red]\(#,##0.00\)"/></numFmts>
<cellXfs><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="14"/></cellXfs>
</styleSheet>)~";
    // Row 4 is left out, and the cells of row 5 have no reference, so their columns follow from
    // their position: A5 to D5. Where a formula has a stored value, that value is what counts;
    // nothing is calculated.
    const QByteArray first = R"~(<?xml version="1.0"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" s="2"><v>1234567.5</v></c><c r="C1" t="inlineStr"><is><t>内联</t></is></c></row>
<row r="2"><c r="A2" t="s"><v>1</v></c><c r="B2"><f>B1*2</f><v>2469135</v></c><c r="C2" t="str"><f>"甲"&amp;"乙"</f><v>甲乙</v></c></row>
<row r="3"><c r="A3" t="e"><f>1/0</f><v>#DIV/0!</v></c><c r="B3" t="b"><v>1</v></c><c r="C3" s="1"><v>41639</v></c><c r="D3" s="3"><v>41639.5</v></c></row>
<row r="5"><c t="s"><v>2</v></c><c><v>-0.5</v></c><c s="2"/><c><f>A9</f></c></row>
</sheetData></worksheet>)~";
    const QByteArray second = R"~(<?xml version="1.0"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="7"><c r="F7"><v>7</v></c><c r="G7"><v>8</v></c></row>
</sheetData></worksheet>)~";
    // The test for broken files replaces the part at index 5, the first worksheet, so the order of
    // this list matters.
    return {{"_rels/.rels", rootRels},
            {"xl/workbook.xml", workbook},
            {"xl/_rels/workbook.xml.rels", rels},
            {"xl/sharedStrings.xml", strings},
            {"xl/styles.xml", styles},
            {"xl/worksheets/sheet2.xml", first},
            {"xl/worksheets/sheet1.xml", second},
            {"xl/chartsheets/sheet1.xml", "<chartsheet/>"}};
}

struct Expected {
    int row, column;
    Kind kind;
    QString text; // valueText(); unused for errors
};

void expectCells(const Workbook& wb, int sheet, const QList<Expected>& cells) {
    for (const Expected& e : cells) {
        SCOPED_TRACE(QString("row %1 column %2").arg(e.row).arg(e.column).toStdString());
        const WorkbookCell v = wb.cell(sheet, e.row, e.column);
        EXPECT_EQ(v.kind, e.kind);
        // valueText() throws for an error cell, so only its kind can be compared.
        if (e.kind != Kind::Error) {
            EXPECT_EQ(v.valueText(), e.text);
        }
    }
}

} // namespace

TEST(WorkbookCell, TextOfAValueIsItsGeneralFormNotItsDisplay) {
    // Numbers are written with up to 15 significant digits: 0.1 + 0.2 loses its binary remainder
    // and becomes "0.3", and 123456789012345 still fits. 1e15 needs a sixteenth digit and changes
    // to exponent form, which the amount rules refuse. Negative zero loses its sign.
    const QList<QPair<WorkbookCell, QString>> cases = {
        {WorkbookCell::fromNumber(1234), "1234"},
        {WorkbookCell::fromNumber(-5), "-5"},
        {WorkbookCell::fromNumber(-0.0), "0"},
        {WorkbookCell::fromNumber(0.1 + 0.2), "0.3"},
        {WorkbookCell::fromNumber(1234567.125), "1234567.125"},
        {WorkbookCell::fromNumber(123456789012345), "123456789012345"},
        {WorkbookCell::fromNumber(1e15), "1e+15"},
        {WorkbookCell::fromNumber(0.00001), "1e-05"},
        {WorkbookCell::fromBoolean(true), "True"},
        {WorkbookCell::fromText(" a "), " a "},
        {WorkbookCell::empty(), ""},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.valueText(), text);
    // A text of blanks counts as blank, but the number 0 is a value. An error is neither, so both
    // questions about it throw.
    EXPECT_TRUE(WorkbookCell::fromText("  ").isBlank());
    EXPECT_FALSE(WorkbookCell::fromNumber(0).isBlank());
    EXPECT_THROW(WorkbookCell::fromError("#DIV/0!").valueText(), WorkbookError);
    EXPECT_THROW(static_cast<void>(WorkbookCell::fromError("#N/A").isBlank()), WorkbookError);
}

TEST(XlsxWorkbook, ReadsSheetsInWorkbookOrderAndEveryKindOfCell) {
    QTemporaryDir dir;
    const QString path = dir.filePath("hand.xlsx");
    writePackage(path, handWrittenWorkbook(false));
    const auto wb = openWorkbook(path);
    EXPECT_EQ(wb->sheetNames(), QStringList({"第一", "第二"})); // the chart sheet is not offered
    // Serial 41639 is 2013-12-31, and the half day in 41639.5 becomes 12:00:00; a whole serial
    // gets no time. Cells in the missing row 4 or far outside the data are empty, not an error.
    expectCells(*wb, 0,
                {{1, 1, Kind::Text, " 货币资金 "},
                 {1, 2, Kind::Number, "1234567.5"}, // shown with grouping, its value has none
                 {1, 3, Kind::Text, "内联"},
                 {2, 1, Kind::Text, "应收账款"},
                 {2, 2, Kind::Number, "2469135"},
                 {2, 3, Kind::Text, "甲乙"},
                 {3, 1, Kind::Error, {}},
                 {3, 2, Kind::Boolean, "True"},
                 {3, 3, Kind::Date, "2013-12-31"},
                 {3, 4, Kind::Date, "2013-12-31 12:00:00"},
                 {4, 1, Kind::Empty, ""},
                 {5, 1, Kind::Text, "A\rB"},
                 {5, 2, Kind::Number, "-0.5"},
                 {5, 3, Kind::Empty, ""}, // styled, no value
                 {5, 4, Kind::Empty, ""}, // a formula never calculated
                 {100, 100, Kind::Empty, ""}});
    expectCells(*wb, 1, {{7, 6, Kind::Number, "7"}, {7, 7, Kind::Number, "8"}, {1, 1, Kind::Empty, ""}});
    // The chart sheet takes up no index: "第二" is 1 although it stands third in the workbook, its
    // neighbour's name gives -1, and index 2 is already out of range.
    EXPECT_EQ(wb->sheetIndex("第二"), 1);
    EXPECT_EQ(wb->sheetIndex("图表"), -1);
    EXPECT_THROW(wb->cell(2, 1, 1), WorkbookError);

    // The same serial, 41639, counted from 1904 falls 1,462 days later, which moves 2013-12-31 to
    // 2018-01-01.
    writePackage(path, handWrittenWorkbook(true));
    EXPECT_EQ(openWorkbook(path)->cell(0, 3, 3).valueText(), "2018-01-01"); // the 1904 date system
}

TEST(XlsxWorkbook, ReadsWhatLibxlsxwriterWritesWithSharedOrInlineStrings) {
    QTemporaryDir dir;
    XlsxMaker maker;
    maker.set("资产负债表", 1, 1, "货币资金");
    // Both this cell and the one in row 2 are plain numbers in the file; only the format makes the
    // second a date.
    maker.set("资产负债表", 1, 2, 1234.5, "#,##0.00");
    maker.set("资产负债表", 2, 1, "日期");
    maker.set("资产负债表", 2, 2, 41639.0, "yyyy-mm-dd");
    maker.set("资产负债表", 3, 1, true);
    maker.set("利润表", 1, 1, "一、营业收入");
    maker.addChartSheet("图表");
    maker.set("Sheet9", 1, 1, 1.0);
    // The same content is saved once with a shared string table and once with the strings inside
    // the cells, and must read the same both ways.
    for (bool inlineStrings : {false, true}) {
        const QString path = dir.filePath(inlineStrings ? "inline.xlsx" : "shared.xlsx");
        maker.save(path, inlineStrings);
        const auto wb = openWorkbook(path);
        EXPECT_EQ(wb->sheetNames(), QStringList({"资产负债表", "利润表", "Sheet9"}));
        expectCells(*wb, 0,
                    {{1, 1, Kind::Text, "货币资金"},
                     {1, 2, Kind::Number, "1234.5"},
                     {2, 2, Kind::Date, "2013-12-31"},
                     {3, 1, Kind::Boolean, "True"}});
        EXPECT_EQ(wb->cell(1, 1, 1).valueText(), "一、营业收入");
    }
}

TEST(XlsWorkbook, ReadsTheCommittedStatementsWorkbook) {
    const auto wb = openWorkbook(QStringLiteral(FA_FIXTURES_DIR "/statements.xls"));
    EXPECT_EQ(wb->sheetNames(), QStringList({"资产负债表", "利润表", "现金流量表", "杂项"}));
    expectCells(*wb, 0,
                {{1, 1, Kind::Text, "货币资金"},
                 {1, 2, Kind::Number, "1010.25"},
                 {7, 4, Kind::Number, "-7030.25"},
                 {31, 2, Kind::Number, "31010.25"}, // 资产总计 is a formula
                 {32, 1, Kind::Empty, ""},
                 {34, 1, Kind::Text, "短期借款"},
                 {34, 3, Kind::Number, "32020.25"},
                 {1, 5, Kind::Empty, ""}});
    // One cell for each kind of value. The outer blanks of "  带空格  " are kept: trimming is left to
    // the rules that compare names.
    expectCells(*wb, 3,
                {{1, 1, Kind::Text, "文字"},
                 {2, 1, Kind::Number, "12.5"},
                 {4, 1, Kind::Date, "2013-12-31"},
                 {5, 1, Kind::Number, "25"}, // a formula's cached result, which FreeXL alone leaves out
                 {7, 1, Kind::Error, {}},
                 {8, 1, Kind::Text, "  带空格  "},
                 {9, 1, Kind::Number, "42"}});
}

TEST(Workbook, BrokenOrForeignFilesAreRefused) {
    QTemporaryDir dir;
    // Returns the path it wrote, so the list of bad files below can create them as it is built.
    const auto write = [&](const QString& name, const QByteArray& data) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return dir.filePath(name);
    };
    XlsxMaker maker;
    maker.set("表", 1, 1, "x");
    maker.save(dir.filePath("good.xlsx"));
    QFile good(dir.filePath("good.xlsx"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    // Valid bytes of both formats are needed so that the cut files begin correctly and fail only
    // because their end is missing.
    const QByteArray goodBytes = good.readAll();
    QFile xls(QStringLiteral(FA_FIXTURES_DIR "/statements.xls"));
    ASSERT_TRUE(xls.open(QIODevice::ReadOnly));
    const QByteArray xlsBytes = xls.readAll();

    // A sound zip package whose relationships lead to a workbook part that is not there.
    const QString noWorkbook = dir.filePath("noworkbook.xlsx");
    writePackage(noWorkbook, {{"_rels/.rels", rootRels}, {"readme.txt", "hello"}});
    const QString badXml = dir.filePath("badxml.xlsx");
    auto parts = handWrittenWorkbook(false);
    // All other parts stay intact and only the first worksheet breaks off. openWorkbook must
    // notice this itself, not leave it to the first cell() call.
    parts[5].second = "<worksheet><sheetData><row>";
    writePackage(badXml, parts);

    // missing.xlsx is never written. The half .xlsx has lost the zip directory, which stands at
    // the end of the file, and text.xlsx has nothing but its name in common with a workbook. All
    // must end in WorkbookError, the type callers can catch.
    for (const QString& path :
         {dir.filePath("missing.xlsx"), write("empty.xls", {}), write("text.xlsx", "货币资金,1\n"),
          write("cut.xlsx", goodBytes.left(goodBytes.size() / 2)), write("cut.xls", xlsBytes.left(1500)),
          noWorkbook, badXml}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THROW(openWorkbook(path), WorkbookError);
    }
}
