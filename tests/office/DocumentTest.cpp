/*
 * Checks the in-memory document model: how formats pass from one paragraph to the next, how line
 * ends split appended text, and how tables and pictures take their place among the paragraphs. The
 * tests build a Document through its append and add calls, format it mainly through
 * lastParagraph(), and read it back by 1-based paragraph and cell numbers or as a list of blocks.
 * The order of calls decides the result, because a new paragraph inherits the format the last one
 * has at that moment.
 */
#include "office/Document.h"
#include "office/DocumentText.h"
#include "office/OfficeError.h"

#include <gtest/gtest.h>

namespace {

// The head of a report, written the way the report frame writes it: every step formats the last
// paragraph and every new paragraph inherits its format.
void writeHead(Document& doc, const QStringList& units) {
    // A new document already holds one empty paragraph. This text fills it, so the title is
    // paragraph 1 with no blank paragraph before it.
    doc.appendText(QStringLiteral("甲公司分析报告"));
    Paragraph& title = doc.lastParagraph();
    title.toggleBold();
    title.setFontName(QStringLiteral("宋体"));
    title.setFontSize(18);
    title.setAlignment(Alignment::Center);
    // The leading \r opens paragraph 2, which starts out bold, centred, in 宋体 at 18 points. Only
    // its size is changed below, so the rest stays as inherited.
    doc.appendText(QStringLiteral("\r（2013年12月）"));
    doc.lastParagraph().setFontSize(12);
    // The two marks open paragraphs 3 and 4, both bold and centred at 12 points. Only paragraph 4
    // is then moved to the left, so the blank line above it stays centred.
    doc.appendText(QStringLiteral("\r\r"));
    doc.lastParagraph().setAlignment(Alignment::Left);
    // appendParagraph() puts its text into the last paragraph and then opens an empty one. The
    // first unit therefore fills paragraph 4, and the size set after the loop reaches 偿债分析, not
    // the last unit.
    for (const QString& unit : units)
        doc.appendParagraph(unit);
    doc.lastParagraph().setFontSize(14);
    doc.appendParagraph(QStringLiteral("偿债分析"));
    // The paragraph opened after 偿债分析 inherited bold, so this toggle switches it off there and
    // leaves 偿债分析 bold.
    doc.lastParagraph().toggleBold();
    doc.lastParagraph().setFontSize(12);
}

// What one paragraph must hold, with the size in points. The font name is left out because it is
// the same for all rows.
struct HeadRow {
    QString text;
    double size;
    bool bold;
    Alignment alignment;
};

TEST(Document, ReportHeadTakesTheFormatOfThePreviousParagraph) {
    Document doc;
    writeHead(doc, {QStringLiteral("甲公司"), QStringLiteral("乙公司")});
    // Two units give seven paragraphs: title, date, blank line, the two units, 偿债分析 and the empty
    // paragraph left open at the end.
    const QList<HeadRow> expected = {
        {QStringLiteral("甲公司分析报告"), 18, true, Alignment::Center},
        {QStringLiteral("（2013年12月）"), 12, true, Alignment::Center},
        {QString(), 12, true, Alignment::Center},
        {QStringLiteral("甲公司"), 12, true, Alignment::Left},
        {QStringLiteral("乙公司"), 12, true, Alignment::Left},
        {QStringLiteral("偿债分析"), 14, true, Alignment::Left},
        {QString(), 12, false, Alignment::Left},
    };
    ASSERT_EQ(doc.paragraphCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const Paragraph& p = doc.paragraph(i + 1);
        EXPECT_EQ(p.text(), expected[i].text);
        // This holds for the two empty paragraphs too: without text, uniformFormat() still answers
        // with the inherited format.
        EXPECT_EQ(p.uniformFormat().fontName, QStringLiteral("宋体"));
        EXPECT_EQ(p.uniformFormat().fontSize, expected[i].size);
        EXPECT_EQ(p.uniformFormat().bold, expected[i].bold);
        EXPECT_EQ(p.alignment(), expected[i].alignment);
    }
}

// A \r, a \n and the pair \r\n each end one paragraph, and a mark at the end leaves an empty
// paragraph open. So 一\r\n二 gives two paragraphs but 一\r\r二 gives three. A tab stays in the text.
TEST(Document, ParagraphMarksAndTabs) {
    struct Case {
        QString appended;
        QStringList paragraphs;
    } cases[] = {
        {QStringLiteral("一"), {QStringLiteral("一")}},
        {QStringLiteral("一\r"), {QStringLiteral("一"), QString()}},
        {QStringLiteral("一\r\n二"), {QStringLiteral("一"), QStringLiteral("二")}},
        {QStringLiteral("一\n二"), {QStringLiteral("一"), QStringLiteral("二")}},
        {QStringLiteral("一\r\r二"), {QStringLiteral("一"), QString(), QStringLiteral("二")}},
        {QStringLiteral("\t资产负债率为50.00%；"), {QStringLiteral("\t资产负债率为50.00%；")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appended.toStdString());
        // Each case needs a fresh document, since appended text would otherwise join the last
        // paragraph of the case before.
        Document doc;
        doc.appendText(c.appended);
        ASSERT_EQ(doc.paragraphCount(), c.paragraphs.size());
        for (int i = 0; i < c.paragraphs.size(); ++i)
            EXPECT_EQ(doc.paragraph(i + 1).text(), c.paragraphs[i]);
    }
}

// Formatting a paragraph changes its mark along with its text. 续 is appended after the formatting
// and takes the mark's format, so it matches 标题 and both form a single run.
TEST(Document, AppendedTextJoinsTheLastParagraphInItsMarkFormat) {
    Document doc;
    doc.appendText(QStringLiteral("标题"));
    doc.lastParagraph().setBold(true);
    doc.lastParagraph().setFontSize(14);
    doc.appendText(QStringLiteral("续"));
    EXPECT_EQ(doc.paragraphCount(), 1);
    EXPECT_EQ(doc.lastParagraph().text(), QStringLiteral("标题续"));
    EXPECT_EQ(doc.lastParagraph().runs().size(), 1); // same format: one run
    doc.lastParagraph().setFontSize(12);
    EXPECT_EQ(doc.lastParagraph().uniformFormat().fontSize, 12);
}

TEST(Document, BoldToggleFollowsWhatTheParagraphHolds) {
    Document doc;
    // An empty paragraph has no text to carry a format, so the mark's format is what the toggle
    // changes. Text appended later takes it, which is how 粗 starts out bold.
    EXPECT_FALSE(doc.lastParagraph().markFormat().bold);
    doc.lastParagraph().toggleBold(); // empty and regular: on
    EXPECT_TRUE(doc.lastParagraph().markFormat().bold);
    doc.appendText(QStringLiteral("粗"));
    doc.lastParagraph().toggleBold(); // all bold: off
    EXPECT_FALSE(doc.lastParagraph().uniformFormat().bold);

    doc.lastParagraph().toggleBold(); // all regular: on again
    EXPECT_TRUE(doc.lastParagraph().uniformFormat().bold);
    // The mark must follow the text, or text appended next would come out regular.
    EXPECT_TRUE(doc.lastParagraph().markFormat().bold);
}

// The spacing is set before any text and reaches all three paragraphs. The font is set after 标题 is
// closed, so it reaches paragraph 2 onwards and paragraph 1 keeps an empty font name.
TEST(Document, LineSpacingAndFontAreInheritedByNewParagraphs) {
    Document doc;
    doc.lastParagraph().setLineSpacing(LineSpacing::OneAndHalf);
    doc.appendParagraph(QStringLiteral("标题"));
    doc.lastParagraph().setFontName(QStringLiteral("楷体_GB2312"));
    doc.appendParagraph(QStringLiteral("正文"));
    EXPECT_EQ(doc.paragraph(2).format().lineSpacing, LineSpacing::OneAndHalf);
    EXPECT_EQ(doc.lastParagraph().format().lineSpacing, LineSpacing::OneAndHalf);
    EXPECT_EQ(doc.paragraph(2).uniformFormat().fontName, QStringLiteral("楷体_GB2312"));
    EXPECT_TRUE(doc.paragraph(1).uniformFormat().fontName.isEmpty());

    // The setter of the document replaces the name in each paragraph, including the one that had
    // none and the empty last one.
    doc.setFontName(QStringLiteral("隶书"));
    for (int i = 1; i <= doc.paragraphCount(); ++i)
        EXPECT_EQ(doc.paragraph(i).uniformFormat().fontName, QStringLiteral("隶书"));
}

TEST(Document, TableTakesTheEmptyLastParagraphsPlace) {
    Document doc;
    doc.appendParagraph(QStringLiteral("偿债分析"));
    doc.lastParagraph().setFontName(QStringLiteral("宋体"));
    doc.lastParagraph().setFontSize(12);
    // The table replaces the empty last paragraph and takes over its font and size. A new empty
    // paragraph is opened after it.
    Table& t = doc.addTable(3, 2);
    EXPECT_EQ(t.font().fontName, QStringLiteral("宋体"));
    EXPECT_EQ(t.font().fontSize, 12);
    const auto blocks = doc.blocks();
    ASSERT_EQ(blocks.size(), 3);
    EXPECT_EQ(blocks[0].kind, Document::BlockKind::Paragraph);
    EXPECT_EQ(blocks[1].kind, Document::BlockKind::Table);
    EXPECT_EQ(blocks[2].kind, Document::BlockKind::Paragraph);
    EXPECT_TRUE(doc.lastParagraph().isEmpty());
    // Three blocks but two paragraphs: tables do not count here, so paragraph numbers and block
    // indexes drift apart after a table.
    EXPECT_EQ(doc.paragraphCount(), 2);

    // After a paragraph with text the table follows it, and a new empty paragraph ends the document.
    doc.appendText(QStringLiteral("说明"));
    doc.addTable(1, 1);
    const auto after = doc.blocks();
    // 说明 went into the empty paragraph after the first table, so the blocks are 偿债分析, table, 说明,
    // table and an empty paragraph.
    ASSERT_EQ(after.size(), 5);
    EXPECT_EQ(after[2].paragraph->text(), QStringLiteral("说明"));
    EXPECT_EQ(after[3].kind, Document::BlockKind::Table);
    EXPECT_TRUE(doc.lastParagraph().isEmpty());
    EXPECT_EQ(doc.tables().size(), 2);
}

TEST(Document, TableCellsAndMerges) {
    Document doc;
    Table& t = doc.addTable(4, 3);
    t.setText(1, 1, QStringLiteral("指标名称"));
    t.setText(4, 1, QStringLiteral("1、资产负债率"));
    EXPECT_EQ(t.text(1, 1), QStringLiteral("指标名称"));
    // Rows and columns count from 1. Row 5 of 4 and column 0 are both outside, and reading throws
    // just as writing does.
    EXPECT_THROW(t.setText(5, 1, QStringLiteral("x")), OfficeError);
    EXPECT_THROW(t.text(1, 0), OfficeError);

    // The arguments are column, first row and last row. Cell (2, 1) becomes the owner with a row
    // span of 3, the text from row 4 moves up to it, and reading a covered cell gives that text.
    t.mergeVertically(1, 2, 4); // empty cells leave no blank paragraphs
    EXPECT_EQ(t.text(2, 1), QStringLiteral("1、资产负债率"));
    EXPECT_EQ(t.text(4, 1), QStringLiteral("1、资产负债率"));
    EXPECT_EQ(t.cell(2, 1).rowSpan, 3);
    EXPECT_TRUE(t.cell(3, 1).covered);

    t.setText(1, 2, QStringLiteral("2013年"));
    t.setText(1, 3, QStringLiteral("12月"));
    // Here the arguments are first row, first column, last row and last column. Both cells hold
    // text, so the two are joined with a line feed.
    t.merge(1, 2, 1, 3);
    EXPECT_EQ(t.text(1, 3), QStringLiteral("2013年\n12月"));
    EXPECT_EQ(t.cell(1, 2).columnSpan, 2);
    // A merge that would cut the merged block of column 1 is refused.
    EXPECT_THROW(t.merge(3, 1, 3, 2), OfficeError);
}

// The cells share one text buffer: overwrites in place and at its end, and its rewriting once enough old
// text has piled up, must leave every other cell's text as it was.
TEST(Document, TableCellTextsSurviveOverwrites) {
    Table t(3, 3, RunFormat{});
    EXPECT_EQ(t.text(2, 2), QString());
    EXPECT_TRUE(t.cell(3, 3).text.isEmpty());
    // Compares all nine cells after each write, because a slip in the shared buffer would show in
    // a neighbour. Index i runs row by row: 5 is row 2, column 3.
    const auto expectTexts = [&t](const QStringList& expected) {
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(t.text(i / 3 + 1, i % 3 + 1), expected[i]);
            EXPECT_EQ(t.cell(i / 3 + 1, i % 3 + 1).text, expected[i]);
        }
    };
    QStringList expected(9);
    // text is what is written and stored what must be read back. They differ only where \r\n and
    // \r are turned into \n.
    const struct {
        int row, column;
        QString text, stored;
    } writes[] = {
        {1, 1, QStringLiteral("营业收入"), QStringLiteral("营业收入")},
        {1, 2, QStringLiteral("12.50"), QStringLiteral("12.50")},
        {1, 1, QStringLiteral("营业"), QStringLiteral("营业")},                          // shorter
        {1, 1, QStringLiteral("营业收入合计"), QStringLiteral("营业收入合计")},          // longer than ever
        {2, 1, QStringLiteral("甲\r\n乙\r丙"), QStringLiteral("甲\n乙\n丙")},           // line ends made one
        {1, 2, QString(), QString()},                                                  // emptied
        {3, 3, QStringLiteral("-"), QStringLiteral("-")},
    };
    for (const auto& w : writes) {
        t.setText(w.row, w.column, w.text);
        // The same index the other way round: row 3, column 3 gives 2 * 3 + 3 - 1 = 8.
        expected[(w.row - 1) * 3 + w.column - 1] = w.stored;
        expectTexts(expected);
    }
    // Growing one cell again and again leaves far more old text than live text behind.
    QString growing;
    // The text grows by two characters a round up to 600, while the writes add up to 90,300
    // characters, enough old text to force the rewriting.
    for (int n = 0; n < 300; ++n) {
        growing += QStringLiteral("增长");
        t.setText(2, 2, growing);
    }
    // Index 4 is row 2, column 2, the cell that grew.
    expected[4] = growing;
    expectTexts(expected);

    // A merge joins the texts written before it; writing through a covered cell reaches the area's text.
    t.merge(1, 1, 2, 2);
    // The texts are joined row by row. Cell (1, 2) was emptied before, so it adds no blank line.
    EXPECT_EQ(t.text(2, 2), QStringLiteral("营业收入合计\n甲\n乙\n丙\n") + growing);
    EXPECT_TRUE(t.cell(2, 2).covered);
    // cell() shows what the cell itself holds, which is nothing once it is covered, while text()
    // answers for the whole merged area.
    EXPECT_TRUE(t.cell(2, 2).text.isEmpty());
    t.setText(2, 1, QStringLiteral("合并"));
    EXPECT_EQ(t.cell(1, 1).text, QStringLiteral("合并"));
    EXPECT_EQ(t.cell(1, 1).rowSpan, 2);
    EXPECT_EQ(t.cell(1, 1).columnSpan, 2);
    EXPECT_FALSE(t.cell(1, 3).covered);
    EXPECT_EQ(t.text(3, 3), QStringLiteral("-"));
}

TEST(Document, PicturesJoinTheLastParagraphAndThePlainTextShowsEverything) {
    Document doc;
    doc.appendParagraph(QStringLiteral("利润总额"));
    doc.lastParagraph().setAlignment(Alignment::Center);
    doc.addPicture(QByteArray("png"), QSizeF(400, 240));
    EXPECT_EQ(doc.pictures().size(), 1);
    EXPECT_EQ(doc.lastParagraph().pictures().size(), 1);
    EXPECT_EQ(doc.lastParagraph().alignment(), Alignment::Center);
    Table& t = doc.addTable(1, 2);
    t.setText(1, 1, QStringLiteral("甲"));
    t.setText(1, 2, QStringLiteral("乙"));
    doc.setHeaderPageNumber(Alignment::Right);
    // The picture shows its size, the table its rows and columns and then a line for each row. The
    // blank line is the empty paragraph after the table, and the header comes last.
    EXPECT_EQ(documentPlainText(doc),
              QStringLiteral("利润总额\n[图片 400×240]\n[表格 1×2]\n甲 | 乙\n\n[页眉 页码 右]\n"));
}

// The caption is appended like other text. It counts as a caption because a picture fills the
// paragraph right after it.
TEST(Document, ACaptionKeepsWithThePictureBelowIt) {
    Document doc;
    doc.appendParagraph(QStringLiteral("正文"));
    doc.appendParagraph(QStringLiteral("1、营业收入")); // the caption, then the picture's paragraph
    doc.addPicture(QByteArray("png"), QSizeF(400, 240));
    // Closes the picture's paragraph. Without this the second picture would join the first one's
    // paragraph.
    doc.appendParagraph();
    doc.addPicture(QByteArray("png"), QSizeF(400, 240)); // straight after a picture: no caption
    doc.appendParagraph();
    doc.addTable(1, 1);
    doc.addPicture(QByteArray("png"), QSizeF(400, 240)); // straight after a table
    doc.appendParagraph(QStringLiteral("之后"));         // joins the last picture's paragraph

    // The block of a table has no paragraph, so tables are skipped and the flags stand in document
    // order.
    QList<bool> keeps;
    for (const Document::Block& b : doc.blocks())
        if (b.paragraph) keeps << b.paragraph->format().keepWithNext;
    // 正文, the caption, the three pictures' paragraphs and the last paragraph.
    EXPECT_EQ(keeps, (QList<bool>{false, true, false, false, false, false}));
}

// The two keep flags are the exception to inheritance. If new paragraphs took them over,
// everything after a heading would be chained together and could not break across pages.
TEST(Document, AHeadingKeepsWholeWithWhatFollowsAndTheNextParagraphDoesNotTakeItOver) {
    Document doc;
    doc.appendParagraph(QStringLiteral("正文"));
    doc.lastParagraph().setFontSize(14);
    doc.appendHeading(QStringLiteral("成长分析"));
    // The \r opens a fourth paragraph, so the check below covers one opened by appendHeading() and
    // one opened by appended text.
    doc.appendText(QStringLiteral("成长分析的结论\r"));
    ASSERT_EQ(doc.paragraphCount(), 4);
    const Paragraph& heading = doc.paragraph(2);
    EXPECT_EQ(heading.text(), QStringLiteral("成长分析"));
    EXPECT_TRUE(heading.format().keepWithNext);
    EXPECT_TRUE(heading.format().keepLinesTogether);
    EXPECT_EQ(heading.markFormat().fontSize, 14); // it takes the format in force, as appended text does
    for (int i : {1, 3, 4}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(doc.paragraph(i).format().keepWithNext);
        EXPECT_FALSE(doc.paragraph(i).format().keepLinesTogether);
    }
}

TEST(Document, ACaptionKeepsWithTheSentenceInPlaceOfItsPictureAcrossEmptyParagraphs) {
    Document doc;
    doc.appendParagraph(QStringLiteral("正文"));
    doc.appendParagraph(QStringLiteral("1、营业收入"));
    // Marks the caption as a picture would, and leaves its own paragraph open, so the next
    // appendParagraph() only closes it.
    doc.appendInPlaceOfPicture(QStringLiteral("此指标比较系列中全部为非法值，不能生成相应图表！"));
    doc.appendParagraph();
    doc.appendParagraph(QStringLiteral("2、利润总额"));
    doc.appendParagraph(); // an empty line between the caption and the sentence
    // The empty line must keep with the next paragraph as well. With the caption alone marked, a
    // page could still break between the empty line and the sentence.
    doc.appendInPlaceOfPicture(QStringLiteral("此指标比较系列中含有非法值，不能生成相应图表！"));
    doc.appendParagraph();
    doc.addTable(1, 1);
    doc.appendInPlaceOfPicture(QStringLiteral("表后")); // straight after a table: no caption

    QList<bool> keeps;
    for (const Document::Block& b : doc.blocks())
        if (b.paragraph) keeps << b.paragraph->format().keepWithNext;
    // 正文, caption 1, sentence 1, caption 2, the empty line, sentence 2, 表后.
    EXPECT_EQ(keeps, (QList<bool>{false, true, false, true, true, false, false}));
}

} // namespace
