#include "PackageReader.h"

#include "office/Document.h"
#include "office/DocxWriter.h"
#include "office/OfficeError.h"
#include "office/XmlWriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray smallPng() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString attr(const pugi::xpath_node& n, const char* name) {
    return QString::fromUtf8(n.node().attribute(name).value());
}

// The run properties that format a run: those of its character style when it names one, else its own.
pugi::xml_node runFormat(const pugi::xml_document& styles, const pugi::xml_node& run) {
    const pugi::xml_node rPr = run.child("w:rPr");
    const QString style = attr(rPr.select_node("w:rStyle"), "w:val");
    if (style.isEmpty()) return rPr;
    const std::string q = "//w:style[@w:type='character'][@w:styleId='" + style.toStdString() + "']/w:rPr";
    return styles.select_node(q.c_str()).node();
}

class DocxWriterTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("报告.docx")); }
};

TEST_F(DocxWriterTest, ParagraphsKeepTextFontsSizesBoldAlignmentAndSpacing) {
    Document doc;
    doc.lastParagraph().setLineSpacing(LineSpacing::Double);
    doc.appendText(QStringLiteral("甲公司分析报告"));
    doc.lastParagraph().setFontName(QStringLiteral("楷体_GB2312"));
    doc.lastParagraph().setFontSize(18);
    doc.lastParagraph().setBold(true);
    doc.lastParagraph().setAlignment(Alignment::Center);
    doc.appendText(QStringLiteral("\r\t正文 <&> 两个  空格"));
    doc.lastParagraph().setBold(false);
    doc.lastParagraph().setFontSize(12);
    doc.lastParagraph().setAlignment(Alignment::Right);
    ASSERT_TRUE(writeDocx(doc, path()));

    PackageReader pkg(path());
    ASSERT_TRUE(pkg.isOpen());
    for (const char* part : {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/styles.xml",
                             "word/settings.xml", "word/_rels/document.xml.rels"})
        EXPECT_TRUE(pkg.has(QLatin1String(part))) << part;
    const pugi::xml_document xml = pkg.xml(QStringLiteral("word/document.xml"));
    const auto paragraphs = xml.select_nodes("/w:document/w:body/w:p");
    ASSERT_EQ(paragraphs.size(), 2u);

    const pugi::xml_node title = paragraphs[0].node();
    EXPECT_EQ(paragraphText(title), QStringLiteral("甲公司分析报告"));
    EXPECT_EQ(attr(title.select_node("w:pPr/w:jc"), "w:val"), QStringLiteral("center"));
    EXPECT_EQ(attr(title.select_node("w:pPr/w:spacing"), "w:line"), QStringLiteral("480"));
    EXPECT_EQ(attr(title.select_node("w:r/w:rPr/w:rFonts"), "w:eastAsia"), QStringLiteral("楷体_GB2312"));
    EXPECT_EQ(attr(title.select_node("w:r/w:rPr/w:sz"), "w:val"), QStringLiteral("36"));
    EXPECT_TRUE(title.select_node("w:r/w:rPr/w:b"));

    const pugi::xml_node body = paragraphs[1].node();
    EXPECT_EQ(paragraphText(body), QStringLiteral("\t正文 <&> 两个  空格"));
    EXPECT_EQ(attr(body.select_node("w:pPr/w:jc"), "w:val"), QStringLiteral("right"));
    EXPECT_EQ(attr(body.select_node("w:pPr/w:spacing"), "w:line"), QStringLiteral("480"));
    EXPECT_EQ(attr(body.select_node("w:r/w:rPr/w:sz"), "w:val"), QStringLiteral("24"));
    EXPECT_FALSE(body.select_node("w:r/w:rPr/w:b"));
    EXPECT_FALSE(pkg.has(QStringLiteral("word/header1.xml")));
}

TEST_F(DocxWriterTest, TableCellsBordersAlignmentAndMerges) {
    Document doc;
    doc.lastParagraph().setFontName(QStringLiteral("宋体"));
    Table& t = doc.addTable(4, 3);
    t.setFontSize(9);
    t.autoFit();
    t.setRowAlignment(Alignment::Center);
    t.setBorders(BorderStyle::Single);
    t.setText(1, 1, QStringLiteral("指标名称"));
    t.setText(1, 2, QStringLiteral("单位名称"));
    t.setText(1, 3, QStringLiteral("2013年12月"));
    t.setText(2, 1, QStringLiteral("1、资产负债率"));
    t.setText(2, 2, QStringLiteral("甲公司"));
    t.setText(2, 3, QStringLiteral("50.00%"));
    t.setText(3, 2, QStringLiteral("乙公司"));
    t.setText(3, 3, QStringLiteral("/0"));
    t.mergeVertically(1, 2, 3);
    t.merge(4, 1, 4, 3);
    t.setText(4, 1, QStringLiteral("合计"));
    ASSERT_TRUE(writeDocx(doc, path()));

    PackageReader pkg(path());
    const pugi::xml_document xml = pkg.xml(QStringLiteral("word/document.xml"));
    const pugi::xml_node tbl = xml.select_node("/w:document/w:body/w:tbl").node();
    ASSERT_TRUE(tbl);
    EXPECT_EQ(attr(tbl.select_node("w:tblPr/w:jc"), "w:val"), QStringLiteral("center"));
    EXPECT_EQ(attr(tbl.select_node("w:tblPr/w:tblLayout"), "w:type"), QStringLiteral("autofit"));
    for (const char* edge : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        const std::string q = std::string("w:tblPr/w:tblBorders/w:") + edge;
        EXPECT_EQ(attr(tbl.select_node(q.c_str()), "w:val"), QStringLiteral("single")) << edge;
    }
    EXPECT_EQ(tbl.select_nodes("w:tblGrid/w:gridCol").size(), 3u);
    const auto rows = tbl.select_nodes("w:tr");
    ASSERT_EQ(rows.size(), 4u);
    auto cells = [&](int r) { return rows[size_t(r)].node().select_nodes("w:tc"); };
    EXPECT_EQ(paragraphText(cells(0)[2].node()), QStringLiteral("2013年12月"));
    EXPECT_EQ(paragraphText(cells(1)[0].node()), QStringLiteral("1、资产负债率"));
    EXPECT_EQ(attr(cells(1)[0].node().select_node("w:tcPr/w:vMerge"), "w:val"), QStringLiteral("restart"));
    EXPECT_EQ(attr(cells(2)[0].node().select_node("w:tcPr/w:vMerge"), "w:val"), QStringLiteral("continue"));
    EXPECT_EQ(paragraphText(cells(2)[2].node()), QStringLiteral("/0"));
    ASSERT_EQ(cells(3).size(), 1u);
    EXPECT_EQ(attr(cells(3)[0].node().select_node("w:tcPr/w:gridSpan"), "w:val"), QStringLiteral("3"));
    EXPECT_EQ(paragraphText(cells(3)[0].node()), QStringLiteral("合计"));
    // The whole table is in the table's font: 9 points, the paragraph's 宋体.
    const pugi::xml_document styles = pkg.xml(QStringLiteral("word/styles.xml"));
    const auto runs = tbl.select_nodes(".//w:r");
    ASSERT_EQ(runs.size(), 9u);
    for (const pugi::xpath_node& run : runs) {
        const pugi::xml_node rPr = runFormat(styles, run.node());
        EXPECT_EQ(attr(rPr.select_node("w:sz"), "w:val"), QStringLiteral("18"));
        EXPECT_EQ(attr(rPr.select_node("w:rFonts"), "w:eastAsia"), QStringLiteral("宋体"));
    }
    // A table is followed by the document's last paragraph.
    EXPECT_EQ(QLatin1String(tbl.next_sibling().name()), QLatin1String("w:p"));
}

TEST_F(DocxWriterTest, ABlockMergedAcrossRowsAndColumns) {
    // The header block of rows 1 to 2 and columns 1 to 2 merged into one cell, as decision tables do.
    Document doc;
    Table& t = doc.addTable(3, 3);
    t.setText(1, 1, QStringLiteral("项目"));
    t.setText(2, 2, QStringLiteral("年份"));
    t.merge(1, 1, 2, 2);
    t.setText(3, 3, QStringLiteral("合计"));
    ASSERT_TRUE(writeDocx(doc, path()));
    const pugi::xml_document xml = PackageReader(path()).xml(QStringLiteral("word/document.xml"));
    const auto rows = xml.select_nodes("//w:tbl/w:tr");
    ASSERT_EQ(rows.size(), 3u);
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        const auto cells = rows[size_t(r)].node().select_nodes("w:tc");
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_EQ(attr(cells[0].node().select_node("w:tcPr/w:gridSpan"), "w:val"), QStringLiteral("2"));
        EXPECT_EQ(attr(cells[0].node().select_node("w:tcPr/w:vMerge"), "w:val"),
                  r == 0 ? QStringLiteral("restart") : QStringLiteral("continue"));
    }
    const auto first = rows[0].node().select_nodes("w:tc")[0].node().select_nodes("w:p");
    ASSERT_EQ(first.size(), 2u); // the merged texts, each a paragraph
    EXPECT_EQ(paragraphText(first[0].node()), QStringLiteral("项目"));
    EXPECT_EQ(paragraphText(first[1].node()), QStringLiteral("年份"));
    EXPECT_EQ(rows[2].node().select_nodes("w:tc").size(), 3u);
}

TEST_F(DocxWriterTest, PicturesAndThePageNumberField) {
    Document doc;
    doc.appendParagraph(QStringLiteral("图一"));
    const QByteArray png = smallPng();
    doc.addPicture(png, QSizeF(300, 180));
    doc.appendParagraph();
    doc.addPicture(png, QSizeF(1000, 500)); // wider than the page: shown at the page's width
    doc.setHeaderPageNumber(Alignment::Right);
    ASSERT_TRUE(writeDocx(doc, path()));

    PackageReader pkg(path());
    EXPECT_EQ(pkg.bytes(QStringLiteral("word/media/image1.png")), png);
    EXPECT_EQ(pkg.bytes(QStringLiteral("word/media/image2.png")), png);
    const pugi::xml_document xml = pkg.xml(QStringLiteral("word/document.xml"));
    const auto extents = xml.select_nodes("//wp:inline/wp:extent");
    ASSERT_EQ(extents.size(), 2u);
    EXPECT_EQ(attr(extents[0], "cx"), QString::number(300 * 12700));
    EXPECT_EQ(attr(extents[0], "cy"), QString::number(180 * 12700));
    EXPECT_EQ(attr(extents[1], "cx"), QString::number(8306 / 20.0 * 12700, 'f', 0));

    const pugi::xml_document rels = pkg.xml(QStringLiteral("word/_rels/document.xml.rels"));
    const QString embed = attr(xml.select_node("//a:blip"), "r:embed");
    const std::string q = "//*[@Id='" + embed.toStdString() + "']";
    EXPECT_EQ(attr(rels.select_node(q.c_str()), "Target"), QStringLiteral("media/image1.png"));

    const pugi::xml_document header = pkg.xml(QStringLiteral("word/header1.xml"));
    EXPECT_EQ(attr(header.select_node("//w:fldSimple"), "w:instr").trimmed(), QStringLiteral("PAGE"));
    EXPECT_EQ(attr(header.select_node("//w:pPr/w:jc"), "w:val"), QStringLiteral("right"));
    EXPECT_TRUE(xml.select_node("//w:sectPr/w:headerReference"));
    EXPECT_TRUE(QString::fromUtf8(pkg.bytes(QStringLiteral("[Content_Types].xml")))
                    .contains(QLatin1String("/word/header1.xml")));
}

// A chart picture whose encoding failed in the background fails the save with its reason; nothing is
// written where the document was to go.
TEST_F(DocxWriterTest, APictureThatCouldNotBeMadeFailsTheSave) {
    std::promise<QByteArray> failed;
    failed.set_exception(std::make_exception_ptr(OfficeError("the chart picture cannot be encoded: out of memory")));
    Document doc;
    doc.appendParagraph(QStringLiteral("图一"));
    doc.addPicture(PngBytes(failed.get_future().share()), QSizeF(300, 180));
    QString error;
    EXPECT_FALSE(writeDocx(doc, path(), &error));
    EXPECT_TRUE(error.contains(QLatin1String("cannot be encoded"))) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path()));
}

// Two tables of different formats, with an empty cell and a cell whose blanks count.
void writeTwoTables(Document& doc) {
    doc.lastParagraph().setLineSpacing(LineSpacing::OneAndHalf);
    doc.lastParagraph().setFontName(QStringLiteral("楷体"));
    Table& first = doc.addTable(2, 2);
    first.setFontSize(9);
    first.setBold(true);
    first.setText(1, 1, QStringLiteral("指标名称"));
    first.setText(1, 2, QStringLiteral("2013年12月"));
    first.setText(2, 1, QStringLiteral(" 两个  空格 "));
    doc.appendParagraph(QStringLiteral("中间的段落"));
    doc.lastParagraph().setFontName(QStringLiteral("宋体"));
    doc.lastParagraph().setAlignment(Alignment::Center);
    doc.lastParagraph().setLineSpacing(std::nullopt);
    Table& second = doc.addTable(1, 2);
    second.setFontSize(12);
    second.setText(1, 1, QStringLiteral("1,234.50"));
    second.setText(1, 2, QStringLiteral("第一行\n第二行"));
}

QStringList cellTexts(const pugi::xml_document& xml) {
    QStringList texts;
    for (const pugi::xpath_node& p : xml.select_nodes("//w:tc/w:p"))
        texts << paragraphText(p.node());
    return texts;
}

TEST_F(DocxWriterTest, TheCellsOfATableShareItsFormatThroughStyles) {
    Document doc;
    writeTwoTables(doc);
    ASSERT_TRUE(writeDocx(doc, path()));
    PackageReader pkg(path());
    const pugi::xml_document xml = pkg.xml(QStringLiteral("word/document.xml"));
    const pugi::xml_document styles = pkg.xml(QStringLiteral("word/styles.xml"));
    EXPECT_EQ(cellTexts(xml),
              (QStringList{QStringLiteral("指标名称"), QStringLiteral("2013年12月"),
                           QStringLiteral(" 两个  空格 "), QString(), QStringLiteral("1,234.50"),
                           QStringLiteral("第一行"), QStringLiteral("第二行")}));

    const auto tables = xml.select_nodes("//w:tbl");
    ASSERT_EQ(tables.size(), 2u);
    QStringList paragraphStyles, characterStyles;
    for (const pugi::xpath_node& table : tables) {
        // Every cell paragraph names one paragraph style and nothing else; every run one character style.
        QSet<QString> pStyles, rStyles;
        for (const pugi::xpath_node& p : table.node().select_nodes(".//w:tc/w:p")) {
            const pugi::xml_node pPr = p.node().child("w:pPr");
            pStyles << attr(pPr.select_node("w:pStyle"), "w:val");
            EXPECT_EQ(QLatin1String(pPr.first_child().name()), QLatin1String("w:pStyle"));
            EXPECT_FALSE(pPr.child("w:jc"));
            EXPECT_FALSE(pPr.child("w:spacing"));
            for (const pugi::xml_node& run : p.node().children("w:r")) {
                const pugi::xml_node rPr = run.child("w:rPr");
                rStyles << attr(rPr.select_node("w:rStyle"), "w:val");
                EXPECT_EQ(std::distance(rPr.begin(), rPr.end()), 1);
            }
        }
        ASSERT_EQ(pStyles.size(), 1);
        ASSERT_EQ(rStyles.size(), 1);
        paragraphStyles << *pStyles.begin();
        characterStyles << *rStyles.begin();
    }
    EXPECT_NE(paragraphStyles[0], paragraphStyles[1]);
    EXPECT_NE(characterStyles[0], characterStyles[1]);

    const auto style = [&](const char* type, const QString& id) {
        const std::string q =
            std::string("//w:style[@w:type='") + type + "'][@w:styleId='" + id.toStdString() + "']";
        return styles.select_node(q.c_str()).node();
    };
    const pugi::xml_node p1 = style("paragraph", paragraphStyles[0]),
                         p2 = style("paragraph", paragraphStyles[1]);
    EXPECT_EQ(attr(p1.select_node("w:pPr/w:spacing"), "w:line"), QStringLiteral("360"));
    EXPECT_EQ(attr(p1.select_node("w:pPr/w:jc"), "w:val"), QStringLiteral("left"));
    EXPECT_FALSE(p2.select_node("w:pPr/w:spacing"));
    EXPECT_EQ(attr(p2.select_node("w:pPr/w:jc"), "w:val"), QStringLiteral("center"));
    const pugi::xml_node c1 = style("character", characterStyles[0]),
                         c2 = style("character", characterStyles[1]);
    EXPECT_EQ(attr(c1.select_node("w:rPr/w:sz"), "w:val"), QStringLiteral("18"));
    EXPECT_EQ(attr(c1.select_node("w:rPr/w:rFonts"), "w:eastAsia"), QStringLiteral("楷体"));
    EXPECT_TRUE(c1.select_node("w:rPr/w:b"));
    EXPECT_EQ(attr(c2.select_node("w:rPr/w:sz"), "w:val"), QStringLiteral("24"));
    EXPECT_EQ(attr(c2.select_node("w:rPr/w:rFonts"), "w:eastAsia"), QStringLiteral("宋体"));
    EXPECT_FALSE(c2.select_node("w:rPr/w:b"));

    // An empty cell's paragraph mark carries the size itself: it alone sets the empty line's height.
    const pugi::xml_node emptyCell = xml.select_nodes("//w:tc")[3].node();
    EXPECT_EQ(attr(emptyCell.select_node("w:p/w:pPr/w:rPr/w:sz"), "w:val"), QStringLiteral("18"));
    // Blanks are kept where they would be lost; other text goes without the attribute.
    for (const pugi::xpath_node& t : xml.select_nodes("//w:tc//w:t")) {
        const QString text = QString::fromUtf8(t.node().child_value());
        EXPECT_EQ(t.node().attribute("xml:space").empty(), text != QStringLiteral(" 两个  空格 "))
            << text.toStdString();
    }
}

TEST_F(DocxWriterTest, TheVerboseFormRepeatsTheFormatInEveryCellAndReadsTheSame) {
    Document doc;
    writeTwoTables(doc);
    const QString lean = dir.filePath(QStringLiteral("lean.docx"));
    ASSERT_TRUE(writeDocx(doc, lean));
    ASSERT_TRUE(writeDocx(doc, path(), nullptr, DocxForm::Verbose));
    PackageReader pkg(path());
    const pugi::xml_document xml = pkg.xml(QStringLiteral("word/document.xml"));
    EXPECT_EQ(cellTexts(xml), cellTexts(PackageReader(lean).xml(QStringLiteral("word/document.xml"))));
    EXPECT_FALSE(xml.select_node("//w:pStyle"));
    EXPECT_FALSE(pkg.xml(QStringLiteral("word/styles.xml")).select_node("//w:style[@w:customStyle='1']"));
    const auto runs = xml.select_nodes("//w:tc//w:r");
    ASSERT_EQ(runs.size(), 6u);
    for (size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(attr(runs[i].node().select_node("w:rPr/w:sz"), "w:val"),
                  i < 3 ? QStringLiteral("18") : QStringLiteral("24"));
    for (const pugi::xpath_node& p : xml.select_nodes("//w:tc/w:p"))
        EXPECT_TRUE(p.node().select_node("w:pPr/w:jc"));
}

TEST_F(DocxWriterTest, AReportTableIsLessThanHalfAsLongInTheLeanForm) {
    Document doc;
    doc.lastParagraph().setFontName(QStringLiteral("宋体")); // report tables take the title's font
    Table& t = doc.addTable(200, 6);
    t.setFontSize(9);
    t.autoFit();
    t.setBorders(BorderStyle::Single);
    for (int r = 1; r <= 200; ++r)
        for (int c = 1; c <= 6; ++c)
            t.setText(r, c,
                      c == 1 ? QStringLiteral("%1、指标").arg(r)
                             : QStringLiteral("%1.%2%").arg(r * c).arg(c));
    const QString lean = dir.filePath(QStringLiteral("lean.docx"));
    ASSERT_TRUE(writeDocx(doc, lean));
    ASSERT_TRUE(writeDocx(doc, path(), nullptr, DocxForm::Verbose));
    const qsizetype leanBytes = PackageReader(lean).bytes(QStringLiteral("word/document.xml")).size();
    const qsizetype verboseBytes = PackageReader(path()).bytes(QStringLiteral("word/document.xml")).size();
    EXPECT_LT(leanBytes * 2, verboseBytes) << leanBytes << " " << verboseBytes;
}

TEST_F(DocxWriterTest, PicturesAreStoredAndXmlDeflatedInTheLeanForm) {
    Document doc;
    doc.addPicture(smallPng(), QSizeF(300, 180));
    ASSERT_TRUE(writeDocx(doc, path()));
    PackageReader lean(path());
    EXPECT_EQ(lean.compressionMethod(QStringLiteral("word/media/image1.png")), 0);
    EXPECT_EQ(lean.bytes(QStringLiteral("word/media/image1.png")), smallPng());
    for (const QString& part : lean.entries()) {
        if (part.endsWith(QLatin1String(".xml")) || part.endsWith(QLatin1String(".rels"))) {
            EXPECT_EQ(lean.compressionMethod(part), 8) << part.toStdString();
        }
    }
    ASSERT_TRUE(writeDocx(doc, path(), nullptr, DocxForm::Verbose));
    EXPECT_EQ(PackageReader(path()).compressionMethod(QStringLiteral("word/media/image1.png")), 8);
}

TEST_F(DocxWriterTest, HeadingRowsRepeatAndACaptionKeepsWithItsPictureInBothForms) {
    Document doc;
    Table& t = doc.addTable(4, 2);
    t.setHeadingRows(2);
    for (int r = 1; r <= 4; ++r)
        t.setText(r, 1, QString::number(r));
    doc.appendParagraph(QStringLiteral("1、营业收入"));
    doc.addPicture(smallPng(), QSizeF(300, 180));
    for (DocxForm form : {DocxForm::Lean, DocxForm::Verbose}) {
        SCOPED_TRACE(int(form));
        ASSERT_TRUE(writeDocx(doc, path(), nullptr, form));
        const pugi::xml_document xml = PackageReader(path()).xml(QStringLiteral("word/document.xml"));
        const auto rows = xml.select_nodes("//w:tbl/w:tr");
        ASSERT_EQ(rows.size(), 4u);
        for (size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(bool(rows[r].node().select_node("w:trPr/w:tblHeader")), r < 2) << r;
        const auto paragraphs = xml.select_nodes("/w:document/w:body/w:p");
        ASSERT_EQ(paragraphs.size(), 2u);
        EXPECT_EQ(paragraphText(paragraphs[0].node()), QStringLiteral("1、营业收入"));
        EXPECT_TRUE(paragraphs[0].node().select_node("w:pPr/w:keepNext"));
        EXPECT_TRUE(paragraphs[1].node().select_node(".//w:drawing"));
        EXPECT_FALSE(paragraphs[1].node().select_node("w:pPr/w:keepNext"));
    }
}

TEST(XmlText, TextIsEscapedStraightToUtf8AsXmlEscapedAndToUtf8Do) {
    const QString cases[] = {
        QString(),
        QStringLiteral("资产负债率 50.00%"),
        QStringLiteral("<a href=\"x\">&'</a>"),
        QStringLiteral("tab\tline\nreturn\r") + QChar(0x01) + QChar(0x1F) + QStringLiteral("end"),
        QStringLiteral("é ß ¥ € 𠀀 😀"),                               // two, three and four UTF-8 bytes
        QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDC00), // lone surrogates
    };
    for (const QString& text : cases) {
        XmlText x = XmlText::fragment();
        x.text(text);
        EXPECT_EQ(std::move(x).bytes(), xmlEscaped(text).toUtf8()) << text.toStdString();
    }
}

TEST_F(DocxWriterTest, AnUnwritablePathIsReported) {
    Document doc;
    QString error;
    EXPECT_FALSE(writeDocx(doc, dir.filePath(QStringLiteral("没有的文件夹/报告.docx")), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
