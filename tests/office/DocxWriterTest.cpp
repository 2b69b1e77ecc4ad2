/*
 * Checks the .docx packages that writeDocx() produces and the XmlText buffer that builds XML as
 * UTF-8. The tests of a successful save build a Document, write it to a temporary directory, open
 * it again with PackageReader and query its XML parts with XPath. Expected values are in the units
 * of the format, such as half-points for font sizes and 240ths of a line for spacing. Two further
 * tests require a save that cannot succeed to return false and give a reason. The XmlText tests
 * compare its bytes with those built from xmlEscaped() and QByteArray.
 */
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
#include <limits>
#include <gtest/gtest.h>

namespace {

// A real PNG of 4 by 3 pixels. Its pixel size does not matter to the tests, which pass the size to
// show separately and compare the stored bytes.
QByteArray smallPng() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// pugixml answers a missing node or attribute with an empty handle, so this returns an empty
// string instead of failing. A wrong path then shows up as a mismatch with the expected value.
QString attr(const pugi::xpath_node& n, const char* name) {
    return QString::fromUtf8(n.node().attribute(name).value());
}

// The style element of the given type and id in styles.xml.
pugi::xml_node styleNode(const pugi::xml_document& styles, const char* type, const QString& id) {
    // The id is placed between single quotes in the query, so it must not contain one. With no
    // match the result is a null node, which tests as false.
    const std::string q =
        std::string("//w:style[@w:type='") + type + "'][@w:styleId='" + id.toStdString() + "']";
    return styles.select_node(q.c_str()).node();
}

// The table style a table names.
pugi::xml_node tableStyle(const pugi::xml_document& styles, const pugi::xml_node& tbl) {
    // The query is relative to the table, so each table finds its own style even when the document
    // has several.
    return styleNode(styles, "table", attr(tbl.select_node("w:tblPr/w:tblStyle"), "w:val"));
}

// Each test gets its own directory, removed with its contents when the fixture is destroyed, so
// the tests can share one file name. The Chinese name also takes each save through a path that is
// not plain ASCII.
class DocxWriterTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("报告.docx")); }
};

TEST_F(DocxWriterTest, ParagraphsKeepTextFontsSizesBoldAlignmentAndSpacing) {
    Document doc;
    // Set before any text and never again: the second paragraph must show the same spacing by
    // inheritance alone.
    doc.lastParagraph().setLineSpacing(LineSpacing::Double);
    doc.appendText(QStringLiteral("甲公司分析报告"));
    doc.lastParagraph().setFontName(QStringLiteral("楷体_GB2312"));
    doc.lastParagraph().setFontSize(18);
    doc.lastParagraph().setBold(true);
    doc.lastParagraph().setAlignment(Alignment::Center);
    // The \r opens the second paragraph. The tab, the markup characters and the double blank are
    // what careless XML writing would lose or break.
    doc.appendText(QStringLiteral("\r\t正文 <&> 两个  空格"));
    // Needed because the new paragraph inherited bold from the title.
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
    // w:line counts 240ths of a line, so double spacing is 2 * 240 = 480.
    EXPECT_EQ(attr(title.select_node("w:pPr/w:spacing"), "w:line"), QStringLiteral("480"));
    // w:eastAsia is the font slot that applies to Chinese characters.
    EXPECT_EQ(attr(title.select_node("w:r/w:rPr/w:rFonts"), "w:eastAsia"), QStringLiteral("楷体_GB2312"));
    // w:sz counts half-points, so 18 points become 36, and the 12 points of the second paragraph
    // become 24.
    EXPECT_EQ(attr(title.select_node("w:r/w:rPr/w:sz"), "w:val"), QStringLiteral("36"));
    EXPECT_TRUE(title.select_node("w:r/w:rPr/w:b"));

    const pugi::xml_node body = paragraphs[1].node();
    EXPECT_EQ(paragraphText(body), QStringLiteral("\t正文 <&> 两个  空格"));
    EXPECT_EQ(attr(body.select_node("w:pPr/w:jc"), "w:val"), QStringLiteral("right"));
    EXPECT_EQ(attr(body.select_node("w:pPr/w:spacing"), "w:line"), QStringLiteral("480"));
    EXPECT_EQ(attr(body.select_node("w:r/w:rPr/w:sz"), "w:val"), QStringLiteral("24"));
    EXPECT_FALSE(body.select_node("w:r/w:rPr/w:b"));
    // No page number was asked for, so the package must have no header part.
    EXPECT_FALSE(pkg.has(QStringLiteral("word/header1.xml")));
}

TEST_F(DocxWriterTest, TableCellsBordersAlignmentAndMerges) {
    Document doc;
    // The table takes its font from the paragraph it replaces, so the name has to be set before
    // addTable(). The size is then changed on the table itself.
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
    // Merges rows 2 and 3 of column 1. Row 3 has no text there, so the merged cell holds just
    // 1、资产负债率.
    t.mergeVertically(1, 2, 3);
    t.merge(4, 1, 4, 3);
    // Written after the merge, into the first cell of the merged row.
    t.setText(4, 1, QStringLiteral("合计"));
    ASSERT_TRUE(writeDocx(doc, path()));

    PackageReader pkg(path());
    const pugi::xml_document xml = pkg.xml(QStringLiteral("word/document.xml"));
    const pugi::xml_node tbl = xml.select_node("/w:document/w:body/w:tbl").node();
    ASSERT_TRUE(tbl);
    EXPECT_EQ(attr(tbl.select_node("w:tblPr/w:jc"), "w:val"), QStringLiteral("center"));
    EXPECT_EQ(attr(tbl.select_node("w:tblPr/w:tblLayout"), "w:type"), QStringLiteral("autofit"));
    // The four outer edges and the two inner ones are separate elements, so one border setting has
    // to be written six times.
    for (const char* edge : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        const std::string q = std::string("w:tblPr/w:tblBorders/w:") + edge;
        EXPECT_EQ(attr(tbl.select_node(q.c_str()), "w:val"), QStringLiteral("single")) << edge;
    }
    EXPECT_EQ(tbl.select_nodes("w:tblGrid/w:gridCol").size(), 3u);
    const auto rows = tbl.select_nodes("w:tr");
    ASSERT_EQ(rows.size(), 4u);
    // Rows and cells count from 0 here, unlike in Table: cells(1)[0] is row 2, column 1.
    auto cells = [&](int r) { return rows[size_t(r)].node().select_nodes("w:tc"); };
    EXPECT_EQ(paragraphText(cells(0)[2].node()), QStringLiteral("2013年12月"));
    EXPECT_EQ(paragraphText(cells(1)[0].node()), QStringLiteral("1、资产负债率"));
    // A vertical merge keeps a cell element in each row it covers, the first marked restart and
    // the next continue. That is why index 2 is still column 3 in the third row.
    EXPECT_EQ(attr(cells(1)[0].node().select_node("w:tcPr/w:vMerge"), "w:val"), QStringLiteral("restart"));
    EXPECT_EQ(attr(cells(2)[0].node().select_node("w:tcPr/w:vMerge"), "w:val"), QStringLiteral("continue"));
    EXPECT_EQ(paragraphText(cells(2)[2].node()), QStringLiteral("/0"));
    // A merge across columns leaves out the covered cells instead: one element with a span of 3
    // stands for the whole row.
    ASSERT_EQ(cells(3).size(), 1u);
    EXPECT_EQ(attr(cells(3)[0].node().select_node("w:tcPr/w:gridSpan"), "w:val"), QStringLiteral("3"));
    EXPECT_EQ(paragraphText(cells(3)[0].node()), QStringLiteral("合计"));
    // The whole table is in the table's font, 9 points and the paragraph's 宋体, through its style; no run
    // says otherwise.
    const pugi::xml_document styles = pkg.xml(QStringLiteral("word/styles.xml"));
    const pugi::xml_node style = tableStyle(styles, tbl);
    // 9 points in half-points.
    EXPECT_EQ(attr(style.select_node("w:rPr/w:sz"), "w:val"), QStringLiteral("18"));
    EXPECT_EQ(attr(style.select_node("w:rPr/w:rFonts"), "w:eastAsia"), QStringLiteral("宋体"));
    // Three runs in each of the first two rows, two in the third, where the covered cell has none,
    // and one in the last.
    EXPECT_EQ(tbl.select_nodes(".//w:r").size(), 9u);
    EXPECT_FALSE(tbl.select_node(".//w:r/w:rPr"));
    // A table is followed by the document's last paragraph.
    EXPECT_EQ(QLatin1String(tbl.next_sibling().name()), QLatin1String("w:p"));
}

TEST_F(DocxWriterTest, ABlockMergedAcrossRowsAndColumns) {
    // The header block of rows 1 to 2 and columns 1 to 2 merged into one cell, as decision tables do.
    Document doc;
    Table& t = doc.addTable(3, 3);
    t.setText(1, 1, QStringLiteral("项目"));
    t.setText(2, 2, QStringLiteral("年份"));
    // The texts sit in opposite corners of the block, so the merge has to gather them from
    // different rows and columns.
    t.merge(1, 1, 2, 2);
    t.setText(3, 3, QStringLiteral("合计"));
    ASSERT_TRUE(writeDocx(doc, path()));
    // xml() returns the parsed document by value, so the temporary reader can go at the end of the
    // statement.
    const pugi::xml_document xml = PackageReader(path()).xml(QStringLiteral("word/document.xml"));
    const auto rows = xml.select_nodes("//w:tbl/w:tr");
    ASSERT_EQ(rows.size(), 3u);
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        const auto cells = rows[size_t(r)].node().select_nodes("w:tc");
        // Columns 1 and 2 share one cell element and column 3 has its own.
        ASSERT_EQ(cells.size(), 2u);
        // The column span has to be repeated in the second row. Without it the continued cell
        // would cover one column there, and the row would no longer line up with the grid.
        EXPECT_EQ(attr(cells[0].node().select_node("w:tcPr/w:gridSpan"), "w:val"), QStringLiteral("2"));
        EXPECT_EQ(attr(cells[0].node().select_node("w:tcPr/w:vMerge"), "w:val"),
                  r == 0 ? QStringLiteral("restart") : QStringLiteral("continue"));
    }
    const auto first = rows[0].node().select_nodes("w:tc")[0].node().select_nodes("w:p");
    ASSERT_EQ(first.size(), 2u); // the merged texts, each a paragraph
    EXPECT_EQ(paragraphText(first[0].node()), QStringLiteral("项目"));
    EXPECT_EQ(paragraphText(first[1].node()), QStringLiteral("年份"));
    // The row below the block is untouched and keeps a cell for each column.
    EXPECT_EQ(rows[2].node().select_nodes("w:tc").size(), 3u);
}

TEST_F(DocxWriterTest, PicturesAndThePageNumberField) {
    Document doc;
    doc.appendParagraph(QStringLiteral("图一"));
    const QByteArray png = smallPng();
    doc.addPicture(png, QSizeF(300, 180));
    // Closes the first picture's paragraph so that the second gets its own.
    doc.appendParagraph();
    doc.addPicture(png, QSizeF(1000, 500)); // wider than the page: shown at the page's width
    doc.setHeaderPageNumber(Alignment::Right);
    ASSERT_TRUE(writeDocx(doc, path()));

    PackageReader pkg(path());
    // The bytes must come back unchanged, so the picture is not encoded again. The same bytes
    // added twice give two media parts, numbered in order.
    EXPECT_EQ(pkg.bytes(QStringLiteral("word/media/image1.png")), png);
    EXPECT_EQ(pkg.bytes(QStringLiteral("word/media/image2.png")), png);
    const pugi::xml_document xml = pkg.xml(QStringLiteral("word/document.xml"));
    const auto extents = xml.select_nodes("//wp:inline/wp:extent");
    ASSERT_EQ(extents.size(), 2u);
    // Drawing sizes are in EMU, 12,700 to a point, so 300 points become 3,810,000.
    EXPECT_EQ(attr(extents[0], "cx"), QString::number(300 * 12700));
    EXPECT_EQ(attr(extents[0], "cy"), QString::number(180 * 12700));
    // The page's width here is 8306 twentieths of a point, that is 415.3 points or 5,274,310 EMU,
    // in place of the 1000 points asked for. The fixed format keeps QString::number() from writing
    // an exponent.
    EXPECT_EQ(attr(extents[1], "cx"), QString::number(8306 / 20.0 * 12700, 'f', 0));

    const pugi::xml_document rels = pkg.xml(QStringLiteral("word/_rels/document.xml.rels"));
    // The drawing names its picture only by a relationship id. The relationships part turns that
    // id into a path relative to the word folder, so both ends have to agree.
    const QString embed = attr(xml.select_node("//a:blip"), "r:embed");
    const std::string q = "//*[@Id='" + embed.toStdString() + "']";
    EXPECT_EQ(attr(rels.select_node(q.c_str()), "Target"), QStringLiteral("media/image1.png"));

    const pugi::xml_document header = pkg.xml(QStringLiteral("word/header1.xml"));
    // Trimmed because blanks around the field name do not change the field.
    EXPECT_EQ(attr(header.select_node("//w:fldSimple"), "w:instr").trimmed(), QStringLiteral("PAGE"));
    EXPECT_EQ(attr(header.select_node("//w:pPr/w:jc"), "w:val"), QStringLiteral("right"));
    // A header part alone is not enough: the section must refer to it and the content types must
    // list it.
    EXPECT_TRUE(xml.select_node("//w:sectPr/w:headerReference"));
    EXPECT_TRUE(QString::fromUtf8(pkg.bytes(QStringLiteral("[Content_Types].xml")))
                    .contains(QLatin1String("/word/header1.xml")));
}

// A chart picture whose encoding failed in the background fails the save with its reason; nothing is
// written where the document was to go.
TEST_F(DocxWriterTest, APictureThatCouldNotBeMadeFailsTheSave) {
    // The exception is stored before the document is built, so the future is already settled and
    // no thread is needed to play the background work.
    std::promise<QByteArray> failed;
    failed.set_exception(
        std::make_exception_ptr(OfficeError("the chart picture cannot be encoded: out of memory")));
    Document doc;
    doc.appendParagraph(QStringLiteral("图一"));
    // Adding the picture must go through although its future holds an exception. The failure is
    // expected from writeDocx(), as a false result with the exception's message in the error text.
    doc.addPicture(PngBytes(failed.get_future().share()), QSizeF(300, 180));
    QString error;
    EXPECT_FALSE(writeDocx(doc, path(), &error));
    EXPECT_TRUE(error.contains(QLatin1String("cannot be encoded"))) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path()));
}

// Two tables of different formats, with an empty cell and a cell whose blanks count.
void writeTwoTables(Document& doc) {
    // These settings go to the paragraph that the first table replaces, and so to the table.
    doc.lastParagraph().setLineSpacing(LineSpacing::OneAndHalf);
    doc.lastParagraph().setFontName(QStringLiteral("楷体"));
    Table& first = doc.addTable(2, 2);
    first.setFontSize(9);
    first.setBold(true);
    first.setText(1, 1, QStringLiteral("指标名称"));
    first.setText(1, 2, QStringLiteral("2013年12月"));
    first.setText(2, 1, QStringLiteral(" 两个  空格 "));
    // Fills the paragraph after the first table and opens another. The three settings below
    // therefore belong to that new paragraph, and through it to the second table, not to 中间的段落.
    doc.appendParagraph(QStringLiteral("中间的段落"));
    doc.lastParagraph().setFontName(QStringLiteral("宋体"));
    doc.lastParagraph().setAlignment(Alignment::Center);
    // Clears the one-and-a-half spacing inherited from before the first table, so that the second
    // table has no line spacing of its own.
    doc.lastParagraph().setLineSpacing(std::nullopt);
    Table& second = doc.addTable(1, 2);
    second.setFontSize(12);
    second.setText(1, 1, QStringLiteral("1,234.50"));
    second.setText(1, 2, QStringLiteral("第一行\n第二行"));
}

// Gives one entry for each paragraph, not for each cell: a cell with two lines adds two entries
// and an empty cell adds an empty string.
QStringList cellTexts(const pugi::xml_document& xml) {
    QStringList texts;
    for (const pugi::xpath_node& p : xml.select_nodes("//w:tc/w:p"))
        texts << paragraphText(p.node());
    return texts;
}

TEST_F(DocxWriterTest, TheCellsOfATableTakeItsFormatFromItsTableStyle) {
    Document doc;
    writeTwoTables(doc);
    ASSERT_TRUE(writeDocx(doc, path()));
    PackageReader pkg(path());
    const pugi::xml_document xml = pkg.xml(QStringLiteral("word/document.xml"));
    const pugi::xml_document styles = pkg.xml(QStringLiteral("word/styles.xml"));
    // Six cells give seven entries, because the last cell has two lines. The fourth, empty entry
    // is the cell that was never written.
    EXPECT_EQ(cellTexts(xml),
              (QStringList{QStringLiteral("指标名称"), QStringLiteral("2013年12月"),
                           QStringLiteral(" 两个  空格 "), QString(), QStringLiteral("1,234.50"),
                           QStringLiteral("第一行"), QStringLiteral("第二行")}));

    const auto tables = xml.select_nodes("//w:tbl");
    ASSERT_EQ(tables.size(), 2u);
    QList<pugi::xml_node> tableStyles;
    for (size_t i = 0; i < tables.size(); ++i) {
        const pugi::xml_node table = tables[i].node();
        tableStyles << tableStyle(styles, table);
        // A cell that spans nothing holds its text alone: no width (the grid gives it), no paragraph
        // format, and no run format but, in the table with a line spacing (the first), the table's
        // character style.
        EXPECT_FALSE(table.select_node(".//w:tcPr"));
        for (const pugi::xpath_node& p : table.select_nodes(".//w:tc/w:p")) {
            EXPECT_FALSE(p.node().select_node("w:pPr/w:pStyle|w:pPr/w:jc|w:pPr/w:spacing"));
            for (const pugi::xml_node& run : p.node().children("w:r")) {
                const pugi::xml_node rPr = run.child("w:rPr");
                // The second table has no line spacing, so its runs carry no format at all and
                // rely on the table style.
                if (i == 1) {
                    EXPECT_FALSE(rPr);
                    continue;
                }
                // The single child is the reference to the character style. A size or font written
                // directly on the run would raise the count.
                ASSERT_EQ(std::distance(rPr.begin(), rPr.end()), 1);
                const pugi::xml_node c =
                    styleNode(styles, "character", attr(rPr.select_node("w:rStyle"), "w:val"));
                // The character style repeats the table's own font: 9 points, and the 楷体 taken
                // from the paragraph it replaced.
                EXPECT_EQ(attr(c.select_node("w:rPr/w:sz"), "w:val"), QStringLiteral("18"));
                EXPECT_EQ(attr(c.select_node("w:rPr/w:rFonts"), "w:eastAsia"), QStringLiteral("楷体"));
            }
        }
    }
    ASSERT_TRUE(tableStyles[0]);
    ASSERT_TRUE(tableStyles[1]);
    // Tables with different formats must not share a style, or one would show the other's font.
    EXPECT_NE(tableStyles[0], tableStyles[1]);
    // One and a half lines: 1.5 * 240 = 360.
    EXPECT_EQ(attr(tableStyles[0].select_node("w:pPr/w:spacing"), "w:line"), QStringLiteral("360"));
    EXPECT_EQ(attr(tableStyles[0].select_node("w:pPr/w:jc"), "w:val"), QStringLiteral("left"));
    // An unset spacing leaves the element out and writes no default value.
    EXPECT_FALSE(tableStyles[1].select_node("w:pPr/w:spacing"));
    // The centring was set on the paragraph that the second table replaced.
    EXPECT_EQ(attr(tableStyles[1].select_node("w:pPr/w:jc"), "w:val"), QStringLiteral("center"));
    EXPECT_EQ(attr(tableStyles[0].select_node("w:rPr/w:sz"), "w:val"), QStringLiteral("18"));
    EXPECT_EQ(attr(tableStyles[0].select_node("w:rPr/w:rFonts"), "w:eastAsia"), QStringLiteral("楷体"));
    EXPECT_TRUE(tableStyles[0].select_node("w:rPr/w:b"));
    EXPECT_EQ(attr(tableStyles[1].select_node("w:rPr/w:sz"), "w:val"), QStringLiteral("24"));
    EXPECT_EQ(attr(tableStyles[1].select_node("w:rPr/w:rFonts"), "w:eastAsia"), QStringLiteral("宋体"));
    EXPECT_FALSE(tableStyles[1].select_node("w:rPr/w:b"));

    // An empty cell's paragraph mark carries the size itself: it alone sets the empty line's height.
    const pugi::xml_node emptyCell = xml.select_nodes("//w:tc")[3].node();
    // The w:rPr inside w:pPr is the format of the paragraph mark. This is row 2, column 2 of the
    // first table, so the size is that table's 9 points.
    EXPECT_EQ(attr(emptyCell.select_node("w:p/w:pPr/w:rPr/w:sz"), "w:val"), QStringLiteral("18"));
    // Blanks are kept where they would be lost; other text goes without the attribute.
    for (const pugi::xpath_node& t : xml.select_nodes("//w:tc//w:t")) {
        const QString text = QString::fromUtf8(t.node().child_value());
        // Tests both directions at once: the attribute has to be there for the text with outer and
        // double blanks, and has to be missing for the others.
        EXPECT_EQ(t.node().attribute("xml:space").empty(), text != QStringLiteral(" 两个  空格 "))
            << text.toStdString();
    }
}

TEST_F(DocxWriterTest, CellTextsWithTabsBlanksAndLineBreaksReadBackWhole) {
    // Tabs stand at the start, in the middle, at the end and beside a line break. Line breaks
    // stand alone and doubled, which gives empty paragraphs inside a cell.
    const QStringList texts = {
        QStringLiteral("甲"),
        QStringLiteral("\t缩进"),
        QStringLiteral("前\t后"),
        QStringLiteral("尾\t"),
        QStringLiteral("第一行\n第二行"),
        QStringLiteral("\n"),
        QStringLiteral("上\n\n下"),
        QStringLiteral("a  b"),
        QStringLiteral(" 前空"),
        QStringLiteral("<&>\"'"),
        QString(),
        QStringLiteral("行一\t\n\t行二"),
    };
    Document doc;
    // One row with a column for each text, so the index in the list is also the index of the cell.
    Table& t = doc.addTable(1, int(texts.size()));
    for (int c = 1; c <= texts.size(); ++c)
        t.setText(1, c, texts[c - 1]);
    ASSERT_TRUE(writeDocx(doc, path()));
    const pugi::xml_document xml = PackageReader(path()).xml(QStringLiteral("word/document.xml"));
    const auto cells = xml.select_nodes("//w:tc");
    ASSERT_EQ(cells.size(), size_t(texts.size()));
    for (size_t c = 0; c < cells.size(); ++c) {
        QStringList paragraphs;
        for (const pugi::xpath_node& p : cells[c].node().select_nodes("w:p"))
            paragraphs << paragraphText(p.node());
        // Joining the paragraphs undoes the split at line breaks. A lone line feed is two empty
        // paragraphs and joins back to itself, while an empty text is one empty paragraph and
        // joins to nothing.
        EXPECT_EQ(paragraphs.join(QLatin1Char('\n')), texts[int(c)]);
        for (const pugi::xpath_node& p : cells[c].node().select_nodes("w:p"))
            EXPECT_LE(p.node().select_nodes("w:r").size(), 1u) << "one run a paragraph";
    }
}

TEST_F(DocxWriterTest, PicturesAreStoredAndXmlDeflated) {
    Document doc;
    doc.addPicture(smallPng(), QSizeF(300, 180));
    ASSERT_TRUE(writeDocx(doc, path()));
    PackageReader pkg(path());
    // In a ZIP archive method 0 is stored and 8 is deflated. A PNG is compressed already, so
    // deflating it again would cost time for little gain.
    EXPECT_EQ(pkg.compressionMethod(QStringLiteral("word/media/image1.png")), 0);
    EXPECT_EQ(pkg.bytes(QStringLiteral("word/media/image1.png")), smallPng());
    // Goes through the entries of the package instead of a fixed list, so a new XML part is
    // covered as soon as it is written.
    for (const QString& part : pkg.entries()) {
        if (part.endsWith(QLatin1String(".xml")) || part.endsWith(QLatin1String(".rels"))) {
            EXPECT_EQ(pkg.compressionMethod(part), 8) << part.toStdString();
        }
    }
}

TEST_F(DocxWriterTest, NoRowBreaksAcrossPagesAndHeadingRowsRepeat) {
    Document doc;
    Table& t = doc.addTable(4, 2);
    // The count runs from the top of the table, so rows 1 and 2 repeat.
    t.setHeadingRows(2);
    for (int r = 1; r <= 4; ++r)
        t.setText(r, 1, QString::number(r));
    ASSERT_TRUE(writeDocx(doc, path()));
    const pugi::xml_document xml = PackageReader(path()).xml(QStringLiteral("word/document.xml"));
    const auto rows = xml.select_nodes("//w:tbl/w:tr");
    ASSERT_EQ(rows.size(), 4u);
    for (size_t r = 0; r < rows.size(); ++r) {
        // Each row needs the property itself, since it is a setting of the row and not of the
        // table.
        EXPECT_TRUE(rows[r].node().select_node("w:trPr/w:cantSplit")) << r;
        // r counts from 0, so r < 2 means the first two rows. The node is turned into a bool so
        // that a heading mark on a later row fails as well.
        EXPECT_EQ(bool(rows[r].node().select_node("w:trPr/w:tblHeader")), r < 2) << r;
    }
}

// Which paragraphs of the body keep with the next one, and which keep their lines together.
struct Keeping {
    // Paragraphs are named by their text, in document order.
    QStringList keepNext, keepLines;
};

Keeping keepingOf(const pugi::xml_document& xml) {
    Keeping k;
    // Takes only direct children of the body, so paragraphs inside table cells are left out and
    // need a check of their own.
    for (const pugi::xpath_node& p : xml.select_nodes("/w:document/w:body/w:p")) {
        const QString text =
            p.node().select_node(".//w:drawing") ? QStringLiteral("[图片]") : paragraphText(p.node());
        if (p.node().select_node("w:pPr/w:keepNext")) k.keepNext << text;
        if (p.node().select_node("w:pPr/w:keepLines")) k.keepLines << text;
    }
    return k;
}

TEST_F(DocxWriterTest, HeadingsAndCaptionsKeepWithWhatFollowsThroughEmptyParagraphs) {
    Document doc;
    doc.appendParagraph(QStringLiteral("正文"));
    doc.appendHeading(QStringLiteral("成长分析"));
    // The heading opened a paragraph already, so this leaves that one empty and opens the next for
    // the text.
    doc.appendParagraph(); // an empty line between the heading and its section
    doc.appendParagraph(QStringLiteral("成长分析的结论"));
    doc.appendParagraph(QStringLiteral("1、营业收入")); // a caption
    doc.addPicture(smallPng(), QSizeF(300, 180));
    doc.appendParagraph();
    doc.appendParagraph(QStringLiteral("2、利润总额")); // a caption whose chart could not be drawn
    doc.appendInPlaceOfPicture(QStringLiteral("此指标比较系列中全部为非法值，不能生成相应图表！"));
    doc.appendParagraph();
    doc.appendHeading(QStringLiteral("获利分析"));
    // The table takes the place of the empty paragraph after the heading, so the heading stands
    // right before it and must still keep.
    Table& t = doc.addTable(2, 1); // a heading straight before a table
    t.setText(1, 1, QStringLiteral("指标名称"));
    doc.appendParagraph(QStringLiteral("表后"));
    ASSERT_TRUE(writeDocx(doc, path()));
    const pugi::xml_document xml = PackageReader(path()).xml(QStringLiteral("word/document.xml"));

    const Keeping k = keepingOf(xml);
    // The empty string is the blank line after 成长分析. It has to be marked too, or the chain from
    // the heading to its section would break there. No picture, sentence or plain text appears in
    // the list.
    EXPECT_EQ(k.keepNext, (QStringList{QStringLiteral("成长分析"), QString(), QStringLiteral("1、营业收入"),
                                       QStringLiteral("2、利润总额"), QStringLiteral("获利分析")}));
    // Captions are missing here: they keep with what follows, but only headings also keep their
    // own lines together.
    EXPECT_EQ(k.keepLines, (QStringList{QStringLiteral("成长分析"), QStringLiteral("获利分析")}));
    // Nothing in a table keeps with the next paragraph: a row keeps together by its own property.
    EXPECT_FALSE(xml.select_node("//w:tbl//w:keepNext"));
    const pugi::xml_document styles = PackageReader(path()).xml(QStringLiteral("word/styles.xml"));
    // In a style the property would reach each paragraph that uses it, so it must be set on single
    // paragraphs.
    EXPECT_FALSE(styles.select_node("//w:keepNext"));
}

TEST(XmlText, TextIsEscapedStraightToUtf8AsXmlEscapedAndToUtf8Do) {
    // Besides markup, the cases hold control characters, which XML 1.0 does not allow, and
    // surrogates without their partner, which have no UTF-8 form. The direct route has to treat
    // them exactly as the two-step route does.
    const QString cases[] = {
        QString(),
        QStringLiteral("资产负债率 50.00%"),
        QStringLiteral("<a href=\"x\">&'</a>"),
        QStringLiteral("tab\tline\nreturn\r") + QChar(0x01) + QChar(0x1F) + QStringLiteral("end"),
        QStringLiteral("é ß ¥ € 𠀀 😀"),                               // two, three and four UTF-8 bytes
        QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDC00), // lone surrogates
    };
    for (const QString& text : cases) {
        // A fragment starts empty, while a default XmlText starts with the XML declaration, which
        // would spoil the comparison.
        XmlText x = XmlText::fragment();
        x.text(text);
        EXPECT_EQ(std::move(x).bytes(), xmlEscaped(text).toUtf8()) << text.toStdString();
    }
}

// Markup, text and numbers written in any mix and length come out in order, however often the buffer grows
// or is drained in between.
TEST(XmlText, EveryPieceComesOutInOrderAcrossGrowingAndDraining) {
    XmlText x;
    x.raw(QByteArray()).raw(QByteArrayView()).raw(QString()).text(QString()); // empty pieces add nothing
    QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    QByteArray drained;
    // The lowest 64-bit value has no positive counterpart, so code that negates a number before
    // writing its digits would go wrong on it.
    const qint64 numbers[] = {0, 7, -7, 1234567890123, std::numeric_limits<qint64>::max(),
                              std::numeric_limits<qint64>::min()};
    for (int i = 0; i < 3000; ++i) {
        // The length runs from 0 to 49 characters of three UTF-8 bytes each, so that growth of the
        // buffer falls at changing points in the pieces. The tail needs escaping in each round.
        const QString text = QString(i % 50, QChar(0x8D44)) + QStringLiteral("<&%1>").arg(i);
        const qint64 n = numbers[i % std::size(numbers)];
        x.raw("<w:t>").text(text).raw(QByteArray("</w:t>")).number(n).raw(QStringLiteral("。"));
        expected += "<w:t>" + xmlEscaped(text).toUtf8() + "</w:t>" + QByteArray::number(n) + "。";
        // Drains after rounds 699, 1399, 2099 and 2799, which leaves the last 200 rounds in the
        // buffer. The callback gets a view, so the piece is copied before the call returns.
        if (i % 700 == 699) x.drainInto([&](QByteArrayView piece) { drained += piece.toByteArray(); });
    }
    // size() counts what is still in the buffer, not what was drained.
    EXPECT_EQ(x.size(), expected.size() - drained.size());
    // The plain call must leave the buffer whole, because the call on the moved object after it
    // has to give the same bytes. The moving call comes last, as x is not used again.
    EXPECT_EQ(drained + x.bytes(), expected);
    EXPECT_EQ(drained + std::move(x).bytes(), expected);
}

TEST_F(DocxWriterTest, AnUnwritablePathIsReported) {
    Document doc;
    QString error;
    // The folder in this path does not exist, so the file cannot be created. The save has to
    // return false and fill in the reason.
    EXPECT_FALSE(writeDocx(doc, dir.filePath(QStringLiteral("没有的文件夹/报告.docx")), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
