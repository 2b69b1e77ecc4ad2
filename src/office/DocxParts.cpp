/*
 * Builds the XML of the package's fixed parts as bytes, and the body's section properties as a
 * text fragment that the caller places just before the body closes. The functions share no state,
 * but they must agree with the rest of the package: part names, style ids and the header's
 * relation id are repeated elsewhere as plain text. The same withHeader value has to reach the
 * content types, the section properties and the document's relations.
 */
#include "office/DocxParts.h"

#include "office/XmlWriter.h"

#include <QDateTime>
#include <QString>

namespace docx {

// Pictures need no entry of their own, however many there are, because the png default covers them
// by extension. An Override goes by part name, which is the zip entry's name with a leading slash:
// "word/styles.xml" is "/word/styles.xml" here.
QByteArray contentTypes(bool withHeader) {
    XmlText x;
    x.raw(
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Default Extension="png" ContentType="image/png"/>)"
        R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
        R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
        R"(<Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>)"
        R"(<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>)"
        R"(<Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/>)");
    // The entry depends on the header because word/header1.xml is added to the package only when
    // there is one.
    if (withHeader)
        x.raw(
            R"(<Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/>)");
    x.raw("</Types>");
    return x.bytes();
}

QByteArray styles(const QByteArray& moreStyles) {
    XmlText x;
    // Font sizes count half-points, so 21 is 10.5 points; cell margins count twips, twentieths of
    // a point, so 108 is 5.4 points. The report table styles are based on the id TableNormal, and
    // a table whose margin equals kWordCellMarginTwips writes none of its own and relies on the
    // one given here.
    x.raw(
        R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
        "<w:docDefaults><w:rPrDefault><w:rPr>"
        R"(<w:rFonts w:ascii="Times New Roman" w:eastAsia="宋体" w:hAnsi="Times New Roman" w:cs="Times New Roman"/>)"
        R"(<w:kern w:val="2"/><w:sz w:val="21"/><w:szCs w:val="21"/>)"
        R"(<w:lang w:val="en-US" w:eastAsia="zh-CN" w:bidi="ar-SA"/>)"
        "</w:rPr></w:rPrDefault><w:pPrDefault/></w:docDefaults>"
        R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>)"
        R"(<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/>)"
        R"(<w:tblPr><w:tblInd w:w="0" w:type="dxa"/><w:tblCellMar><w:top w:w="0" w:type="dxa"/>)"
        R"(<w:left w:w="108" w:type="dxa"/><w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/>)"
        "</w:tblCellMar></w:tblPr></w:style>");
    // The extra styles go in unescaped, so they must be well-formed XML already; they use the w
    // prefix declared on the root above.
    x.raw(moreStyles).raw("</w:styles>");
    return std::move(x).bytes();
}

QByteArray settings() {
    XmlText x;
    // The tab stop of 420 twips is 21 points, the width of two 10.5-point East Asian characters.
    // Without compatibility mode 15 Word would open the file in the layout mode of an older
    // version.
    x.raw(
        R"(<w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
        R"(<w:zoom w:percent="100"/><w:defaultTabStop w:val="420"/>)"
        R"(<w:characterSpacingControl w:val="compressPunctuation"/>)"
        R"(<w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat>)"
        "</w:settings>");
    return x.bytes();
}

QByteArray coreProperties() {
    // One reading of the clock serves both elements, so created and modified are equal. UTC makes
    // the ISO text end in "Z", which the W3CDTF type accepts as its time zone.
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    XmlText x;
    x.raw(
        R"(<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" )"
        R"(xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" )"
        R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)"
        R"(<dcterms:created xsi:type="dcterms:W3CDTF">)" +
        now +
        "</dcterms:created>"
        R"(<dcterms:modified xsi:type="dcterms:W3CDTF">)" +
        now +
        "</dcterms:modified>"
        "</cp:coreProperties>");
    return x.bytes();
}

QByteArray appProperties() {
    XmlText x;
    x.raw(R"(<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties">)"
          "<Application>FinanceAnalysis</Application></Properties>");
    return x.bytes();
}

QString sectionProperties(bool withHeader) {
    QString s = QStringLiteral("<w:sectPr>");
    // The id must match the header's entry in the document's relations, and the r prefix is
    // declared on the document's root element. The schema wants header references ahead of the
    // page size.
    if (withHeader) s += QStringLiteral(R"(<w:headerReference w:type="default" r:id="rIdHeader1"/>)");
    // Sizes are in twips. The text width is 11906 - 2 × 1800 = 8306, or 415.3 points, and
    // kTextWidthTwips repeats this sum for table grids and picture widths, so change both
    // together.
    s += QStringLiteral(
        R"(<w:pgSz w:w="11906" w:h="16838"/>)"
        R"(<w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992" w:gutter="0"/>)"
        "</w:sectPr>");
    return s;
}

} // namespace docx
