// A report of the shape the reports write, through the whole office layer: a title block, an indicator
// table, two charts from the scratch sheet, conclusion paragraphs and the page number, written as .docx
// and read back. FA_OFFICE_KEEP=<folder> keeps the files to look at them.
#include "PackageReader.h"

#include "office/ChartRenderer.h"
#include "office/Document.h"
#include "office/DocxWriter.h"
#include "office/PptxWriter.h"
#include "office/SlideDeck.h"
#include "office/Worksheet.h"
#include "office/XlsxWriter.h"
#include "support/RenderedChart.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Newest first, which is the column order of the table and of the sheet outside the two
// reversePeriods calls.
const QStringList kPeriods = {QStringLiteral("2013年12月"), QStringLiteral("2012年12月"),
                              QStringLiteral("2011年12月")};
const QStringList kIndicators = {QStringLiteral("1、资产负债率"), QStringLiteral("2、流动比率"),
                                 QStringLiteral("3、速动比率"), QStringLiteral("4、现金比率"),
                                 QStringLiteral("5、利息保障倍数")};
// Row i belongs to kIndicators[i]: three periods in the order of kPeriods, then the standard. A
// row without its fourth text would leave the standard's column empty, as the loops run over the
// row's own size.
const QStringList kValues[] = {
    {QStringLiteral("52.31%"), QStringLiteral("48.07%"), QStringLiteral("45.90%"), QStringLiteral("50.00%")},
    {QStringLiteral("1.52"), QStringLiteral("1.71"), QStringLiteral("/0"), QStringLiteral("2.00")},
    {QStringLiteral("1.05"), QStringLiteral("1.12"), QStringLiteral("1.30"), QStringLiteral("1.00")},
    {QStringLiteral("0.31"), QStringLiteral("0.28"), QStringLiteral("0.22"), QStringLiteral("无")},
    {QStringLiteral("12,345.67"), QStringLiteral("9,876.54"), QStringLiteral("-120.00"),
     QStringLiteral("无")},
};
// The leading tab is part of the text. The document is expected to give it back unchanged, while
// the slide gets the trimmed text.
const QString kConclusion = QStringLiteral(
    "\t资产负债率2013年12月为52.31%，比2012年12月增加4.24个百分点，高于行业标准；流动比率2013年12月为1.52，"
    "比2012年12月减少0.19，低于行业标准2.00，短期偿债能力有所下降。");

// The three models are filled side by side. The sheet is also a source: appendChart reads its
// captions and points from there, so the sheet has to be filled before the first chart.
struct SampleReport {
    Document doc;
    Worksheet sheet;
    SlideDeck slides;
};

// Each "\r" starts a new paragraph and the format calls act on whichever paragraph is last at that
// moment, so the order of text and format calls decides what gets which format.
void writeHead(Document& doc) {
    doc.lastParagraph().setLineSpacing(LineSpacing::OneAndHalf);
    doc.appendText(QStringLiteral("示范公司分析报告"));
    Paragraph& title = doc.lastParagraph();
    title.toggleBold();
    title.setFontName(QStringLiteral("宋体"));
    title.setFontSize(18);
    title.setAlignment(Alignment::Center);
    doc.appendText(QStringLiteral("\r（2013年12月）"));
    doc.lastParagraph().setFontSize(12);
    doc.appendText(QStringLiteral("\r\r"));
    doc.lastParagraph().setAlignment(Alignment::Left);
    // Set before the heading's text is added: appendParagraph fills the last paragraph and leaves
    // a new empty one after it, so the two calls that follow it format that empty paragraph and
    // not the heading.
    doc.lastParagraph().setFontSize(14);
    doc.appendParagraph(QStringLiteral("偿债分析"));
    doc.lastParagraph().toggleBold();
    doc.lastParagraph().setFontSize(12);
}

// Writes the same texts to the same one-based row and column of table and sheet. Indicator i lands
// in row i + 2, which is the row number appendChart takes.
void writeTableAndSheet(SampleReport& r) {
    // One header row and five indicators by a label, three periods and the standard: 6 rows and 5
    // columns.
    Table& t = r.doc.addTable(1 + int(kIndicators.size()), 2 + int(kPeriods.size()));
    t.autoFit();
    t.setFontSize(9);
    t.setRowAlignment(Alignment::Center);
    t.setBorders(BorderStyle::Single);
    t.setText(1, 1, QStringLiteral("指标名称"));
    for (int k = 0; k < kPeriods.size(); ++k) {
        t.setText(1, k + 2, kPeriods[k]);
        r.sheet.setCell(1, k + 2, kPeriods[k]);
    }
    t.setText(1, int(kPeriods.size()) + 2, QStringLiteral("行业标准"));
    r.sheet.setCell(1, int(kPeriods.size()) + 2, QStringLiteral("行业标准"));
    for (int i = 0; i < kIndicators.size(); ++i) {
        t.setText(i + 2, 1, kIndicators[i]);
        r.sheet.setCell(i + 2, 1, kIndicators[i]);
        for (int k = 0; k < kValues[i].size(); ++k) {
            t.setText(i + 2, k + 2, kValues[i][k]);
            r.sheet.setCell(i + 2, k + 2, kValues[i][k]);
        }
    }
}

// Charts run oldest period first: the period columns are reversed through the spare column K.
void reversePeriods(Worksheet& sheet) {
    // Columns 2, 3, 4 go from 2013, 2012, 2011 to 2011, 2012, 2013; the middle period and the
    // standard in column 5 stay put. Column 2 must be moved away first, or the move from 4 to 2
    // would overwrite it. Running the swap a second time restores the order.
    sheet.cutColumn(2, 11);
    sheet.cutColumn(4, 2);
    sheet.cutColumn(11, 4);
}

// Takes the columns in whatever order the sheet has at the time, so it must run between the two
// reversePeriods calls to plot the oldest period first.
void appendChart(SampleReport& r, int row, ChartType type, const QString& seriesName,
                 const QString& sheetName, bool second) {
    Document& doc = r.doc;
    doc.appendText(QStringLiteral("\r"));
    doc.lastParagraph().setFontName(QStringLiteral("宋体"));
    doc.lastParagraph().setFontSize(12);
    // Centres the caption, and the picture's paragraph that follows it takes over the alignment;
    // the test looks for "center" on the paragraphs holding the drawings.
    doc.lastParagraph().setAlignment(Alignment::Center);
    const QString label = r.sheet.text(row, 1);
    // Drops the number before the caption: in "1、资产负债率" the mark is at index 1, so the text from
    // index 2 remains. A label without the mark gives -1 + 1 = 0 and is kept whole.
    doc.appendParagraph(label.mid(label.indexOf(QStringLiteral("、")) + 1));
    // The row's four periods under the headers of the sheet's first row, as the sheet now holds them.
    ChartDefinition chart;
    ChartSeries series;
    series.name = label;
    for (int c = 2; c <= 5; ++c) {
        chart.categories.append(r.sheet.text(1, c));
        series.points.append(r.sheet.value(row, c));
    }
    chart.series.append(series);
    chart.type = type;
    chart.valueAxisTitle = QStringLiteral("比率");
    chart.categoryAxisTitle = QStringLiteral("时间");
    chart.dataLabels = true;
    // The name is passed as a formula holding a quoted text, such as ="流动比率". Index 0 is the
    // series appended above, so this has to come after the append.
    chart.setSeriesName(0, QStringLiteral("=\"%1\"").arg(seriesName));
    if (second) chart.setGradientFill(0, 28);
    chart.transparentPlotArea = true;
    // The chart must be complete here, since the picture is drawn from it now. The same definition
    // then goes to the workbook as a chart sheet.
    doc.addPicture(renderChartPng(chart), kReportChartPoints);
    r.sheet.addChartSheet(sheetName, chart);
}

void writeSample(SampleReport& r) {
    writeHead(r.doc);
    writeTableAndSheet(r);
    // The charts below need the oldest period first; the second call puts the sheet back before it
    // is written to the workbook.
    reversePeriods(r.sheet);
    appendChart(r, 2, ChartType::LineMarkers, QStringLiteral("资产负债率"), QStringLiteral("sheet4"), false);
    appendChart(r, 3, ChartType::ColumnClustered, QStringLiteral("流动比率"), QStringLiteral("sheet5"), true);
    // "\r\n" counts as one paragraph break, not two. With the "\r" after it, this leaves one empty
    // paragraph between the last picture and the conclusion's heading.
    r.doc.appendText(QStringLiteral("\r\n"));
    reversePeriods(r.sheet);
    r.doc.appendText(QStringLiteral("\r"));
    r.doc.lastParagraph().setFontSize(14);
    r.doc.lastParagraph().setAlignment(Alignment::Left);
    r.doc.appendParagraph(QStringLiteral("偿债分析结论"));
    r.doc.lastParagraph().setFontSize(12);
    r.doc.appendText(kConclusion);
    r.doc.appendText(QStringLiteral("\r\n"));
    // Acts on the empty paragraph after the conclusion, because the break above has already been
    // added; the conclusion itself stays plain.
    r.doc.lastParagraph().toggleBold();
    r.doc.setHeaderPageNumber(Alignment::Right);
    // The deck is still empty, so position 3 is past the end and the slide is appended as number
    // 1. The calls below must use the returned position, not 3.
    const int at = r.slides.insertSlide(3);
    r.slides.setTitle(at, QStringLiteral("偿债分析"));
    r.slides.setText(at, kConclusion.trimmed());
}

TEST(SampleReport, WrittenAndReadBack) {
    SampleReport r;
    writeSample(r);

    QTemporaryDir tmp;
    const QString keep = qEnvironmentVariable("FA_OFFICE_KEEP");
    const QDir out(keep.isEmpty() ? tmp.path() : keep);
    const QString docx = out.filePath(QStringLiteral("示范公司分析报告.docx"));
    // Asserted because the package is reopened from this path below.
    ASSERT_TRUE(writeDocx(r.doc, docx));
    ASSERT_TRUE(writeXlsx(r.sheet, out.filePath(QStringLiteral("示范公司分析报告.xlsx"))));
    ASSERT_TRUE(writePptx(r.slides, out.filePath(QStringLiteral("示范公司分析报告.pptx"))));

    // The model: the sheet is back to newest first, two pictures, one table.
    EXPECT_EQ(r.sheet.text(1, 2), kPeriods[0]);
    // The oldest period is in column 4 again; while the charts were made, that cell held "52.31%".
    EXPECT_EQ(r.sheet.text(2, 4), QStringLiteral("45.90%"));
    EXPECT_EQ(r.doc.pictures().size(), 2);

    PackageReader pkg(docx);
    const pugi::xml_document xml = pkg.xml(QStringLiteral("word/document.xml"));
    QStringList texts;
    // The path takes direct children of the body, so the paragraphs inside table cells are not
    // among the texts.
    for (const pugi::xpath_node& p : xml.select_nodes("/w:document/w:body/w:p"))
        texts.append(paragraphText(p.node()));
    // The empty texts at index 6 and 8 are the paragraphs that hold the pictures.
    const QStringList expected = {QStringLiteral("示范公司分析报告"),
                                  QStringLiteral("（2013年12月）"),
                                  QString(),
                                  QStringLiteral("偿债分析"),
                                  QString(), // the table stands between these two
                                  QStringLiteral("资产负债率"),
                                  QString(),
                                  QStringLiteral("流动比率"),
                                  QString(),
                                  QString(),
                                  QStringLiteral("偿债分析结论"),
                                  kConclusion,
                                  QString()};
    EXPECT_EQ(texts, expected);

    const auto body = xml.select_node("/w:document/w:body").node();
    // Counts the body's children ahead of the table. The title, the date, an empty paragraph and
    // the heading are 0 to 3, so the table is expected at 4.
    int index = 0;
    for (pugi::xml_node n = body.first_child(); n; n = n.next_sibling(), ++index)
        if (QLatin1String(n.name()) == QLatin1String("w:tbl")) break;
    EXPECT_EQ(index, 4); // in place of the empty paragraph after the heading, which follows it now

    const auto rows = xml.select_nodes("//w:tbl/w:tr");
    // Asserted because the loop below indexes the rows up to the number of indicators.
    ASSERT_EQ(rows.size(), size_t(1 + kIndicators.size()));
    const auto header = rows[0].node().select_nodes("w:tc");
    ASSERT_EQ(header.size(), 5u);
    EXPECT_EQ(paragraphText(header[0].node()), QStringLiteral("指标名称"));
    EXPECT_EQ(paragraphText(header[4].node()), QStringLiteral("行业标准"));
    for (int i = 0; i < kIndicators.size(); ++i) {
        const auto cells = rows[size_t(i + 1)].node().select_nodes("w:tc");
        EXPECT_EQ(paragraphText(cells[0].node()), kIndicators[i]);
        for (int k = 0; k < kValues[i].size(); ++k)
            EXPECT_EQ(paragraphText(cells[size_t(k + 1)].node()), kValues[i][k]);
    }

    // Two chart pictures of the report's size, in centred paragraphs after their captions.
    const auto drawings = xml.select_nodes("//w:drawing");
    ASSERT_EQ(drawings.size(), 2u);
    for (const pugi::xpath_node& d : drawings) {
        // A drawing sits in a run and the run in a paragraph, hence two parents up.
        const pugi::xml_node paragraph = d.node().parent().parent();
        EXPECT_STREQ(paragraph.select_node("w:pPr/w:jc").node().attribute("w:val").value(), "center");
    }
    for (int i = 1; i <= 2; ++i) {
        QImage image;
        ASSERT_TRUE(image.loadFromData(pkg.bytes(QStringLiteral("word/media/image%1.png").arg(i)), "PNG"));
        EXPECT_EQ(image.size(), kReportChartPixels);
    }
    const pugi::xml_document hdr = pkg.xml(QStringLiteral("word/header1.xml"));
    EXPECT_TRUE(QString::fromUtf8(hdr.select_node("//w:fldSimple").node().attribute("w:instr").value())
                    .contains(QLatin1String("PAGE")));

    // Title and conclusion fonts as the frame set them.
    const auto paragraphs = xml.select_nodes("/w:document/w:body/w:p");
    // Chinese characters take their font from the eastAsia attribute.
    EXPECT_STREQ(
        paragraphs[0].node().select_node("w:r/w:rPr/w:rFonts").node().attribute("w:eastAsia").value(),
        "宋体");
    EXPECT_TRUE(paragraphs[0].node().select_node("w:r/w:rPr/w:b"));
    // Line spacing is counted in 240ths of a line: 1.5 * 240 = 360.
    EXPECT_STREQ(paragraphs[0].node().select_node("w:pPr/w:spacing").node().attribute("w:line").value(),
                 "360");
    EXPECT_FALSE(paragraphs[11].node().select_node("w:r/w:rPr/w:b"));
    // An empty paragraph has no run to carry the format, so bold is looked for in the properties
    // of the paragraph mark.
    EXPECT_TRUE(paragraphs[12].node().select_node("w:pPr/w:rPr/w:b")); // the toggle at the end
}

} // namespace
