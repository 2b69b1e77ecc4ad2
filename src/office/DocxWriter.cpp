#include "office/DocxWriter.h"

#include "office/Document.h"
#include "office/DocxParts.h"
#include "office/TableLayout.h"
#include "office/XmlWriter.h"
#include "office/ZipPackage.h"

#include <cmath>

namespace {

constexpr double kEmuPerPoint = 12700.0;
// The deflate level of the XML parts: the fast level packs report XML nearly as well as the smallest.
constexpr int kDeflateLevel = 1;

const char* alignmentValue(Alignment a) {
    switch (a) {
    case Alignment::Center:
        return "center";
    case Alignment::Right:
        return "right";
    case Alignment::Left:
        break;
    }
    return "left";
}

void runProperties(XmlText& x, const RunFormat& f) {
    x.raw("<w:rPr>");
    if (!f.fontName.isEmpty()) {
        x.raw(R"(<w:rFonts w:ascii=")").text(f.fontName).raw(R"(" w:eastAsia=")").text(f.fontName);
        x.raw(R"(" w:hAnsi=")").text(f.fontName).raw(R"(" w:cs=")").text(f.fontName).raw(R"("/>)");
    }
    if (f.bold) x.raw("<w:b/><w:bCs/>");
    const qint64 halfPoints = std::lround(f.fontSize * 2);
    x.raw(R"(<w:sz w:val=")")
        .number(halfPoints)
        .raw(R"("/><w:szCs w:val=")")
        .number(halfPoints)
        .raw(R"("/>)");
    x.raw("</w:rPr>");
}

// Keeping with the next paragraph and its lines together, line spacing and alignment: the content of a
// paragraph's or a table style's pPr.
void paragraphFormat(XmlText& x, const ParagraphFormat& f) {
    if (f.keepWithNext) x.raw("<w:keepNext/>");
    if (f.keepLinesTogether) x.raw("<w:keepLines/>");
    if (f.lineSpacing) {
        const char* line = *f.lineSpacing == LineSpacing::Single       ? "240"
                           : *f.lineSpacing == LineSpacing::OneAndHalf ? "360"
                                                                       : "480";
        x.raw(R"(<w:spacing w:line=")").raw(line).raw(R"(" w:lineRule="auto"/>)");
    }
    x.raw(R"(<w:jc w:val=")").raw(alignmentValue(f.alignment)).raw(R"("/>)");
}

void paragraphProperties(XmlText& x, const ParagraphFormat& f, const RunFormat& mark) {
    x.raw("<w:pPr>");
    paragraphFormat(x, f);
    runProperties(x, mark);
    x.raw("</w:pPr>");
}

bool isEmpty(const Paragraph& p) {
    for (const Paragraph::Run& run : p.runs())
        if (run.picture || !run.text.isEmpty()) return false;
    return true;
}

// The body goes into the package in pieces of about this size.
constexpr qsizetype kPieceBytes = 256 * 1024;

class BodyWriter {
  public:
    BodyWriter(XmlText& x, ZipPackage::StreamedPart& part) : x_(x), part_(part) {}

    // Passes the text written so far on to the package part once it makes a piece.
    void passOnFullPiece() {
        if (x_.size() >= kPieceBytes) passOn();
    }
    void passOn() {
        x_.drainInto([this](QByteArrayView piece) { part_.write(piece); });
    }

    QList<QByteArray> images; // word/media/image<N>.png, N from 1

    void paragraph(const Paragraph& p) {
        // An empty paragraph after one kept with the next carries the keeping on: else the page could
        // break at the empty line, between a heading and its section.
        ParagraphFormat format = p.format();
        if (keeping_ && isEmpty(p)) format.keepWithNext = true;
        keeping_ = format.keepWithNext;
        x_.raw("<w:p>");
        paragraphProperties(x_, format, p.markFormat());
        for (const Paragraph::Run& run : p.runs()) {
            x_.raw("<w:r>");
            runProperties(x_, run.format);
            if (run.picture)
                drawing(*run.picture);
            else
                runText(run.text);
            x_.raw("</w:r>");
        }
        x_.raw("</w:p>");
    }

    // A table's format (its font, alignment and line spacing) is a table style of the document, so that a
    // cell holds its text and nothing else. A row never breaks across pages; the heading rows repeat. The
    // layout gives the grid, the table's width and its cell margins where they are not Word's own.
    void table(const Table& t) {
        keeping_ = false;
        const TableGrid grid = tableGrid(t, docx::kTextWidthTwips, docx::kMarginAllowanceTwips);
        const QList<int>& widths = grid.columnWidths;
        qint64 tableWidth = 0;
        for (int w : widths)
            tableWidth += w;
        const int styleNumber = tableStyleNumber(t);
        x_.raw(R"(<w:tbl><w:tblPr><w:tblStyle w:val="ReportTable)").number(styleNumber);
        x_.raw(R"("/><w:tblW w:w=")").number(tableWidth).raw(R"(" w:type="dxa"/>)");
        x_.raw(R"(<w:jc w:val=")").raw(alignmentValue(t.rowAlignment())).raw(R"("/>)");
        if (t.borders() == BorderStyle::Single) {
            x_.raw("<w:tblBorders>");
            for (const char* edge : {"top", "left", "bottom", "right", "insideH", "insideV"})
                x_.raw("<w:").raw(edge).raw(R"( w:val="single" w:sz="4" w:space="0" w:color="auto"/>)");
            x_.raw("</w:tblBorders>");
        }
        x_.raw(t.fitsContents() ? R"(<w:tblLayout w:type="autofit"/>)" : R"(<w:tblLayout w:type="fixed"/>)");
        if (grid.cellMarginTwips != kWordCellMarginTwips) {
            x_.raw(R"(<w:tblCellMar><w:left w:w=")").number(grid.cellMarginTwips);
            x_.raw(R"(" w:type="dxa"/><w:right w:w=")").number(grid.cellMarginTwips);
            x_.raw(R"(" w:type="dxa"/></w:tblCellMar>)");
        }
        x_.raw(R"(<w:tblLook w:val="04A0"/></w:tblPr><w:tblGrid>)");
        for (int w : widths)
            x_.raw(R"(<w:gridCol w:w=")").number(w).raw(R"("/>)");
        x_.raw("</w:tblGrid>");
        // An empty paragraph's height is its mark's: LibreOffice takes the mark's font from the mark alone.
        XmlText emptyParagraph = XmlText::fragment();
        emptyParagraph.raw("<w:p><w:pPr>");
        runProperties(emptyParagraph, t.font());
        emptyParagraph.raw("</w:pPr></w:p>");
        emptyCellParagraph_ = std::move(emptyParagraph).bytes();
        // Under a line spacing LibreOffice lays out runs formatted by a table style lower than the same runs
        // with their own font: there the runs name the table's character style.
        runStart_ = "<w:p><w:r>";
        if (t.paragraphFormat().lineSpacing) {
            XmlText start = XmlText::fragment();
            start.raw(R"(<w:p><w:r><w:rPr><w:rStyle w:val="ReportTableText)").number(styleNumber);
            start.raw(R"("/></w:rPr>)");
            runStart_ = std::move(start).bytes();
        }
        for (int r = 1; r <= t.rowCount(); ++r) {
            x_.raw(r <= t.headingRows() ? "<w:tr><w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>"
                                        : "<w:tr><w:trPr><w:cantSplit/></w:trPr>");
            int c = 1;
            while (c <= t.columnCount()) {
                const Table::Cell& cell = t.cell(r, c);
                if (!cell.covered) {
                    tableCell(cell.text, widths, c, cell.columnSpan, cell.rowSpan > 1 ? "restart" : nullptr);
                    c += cell.columnSpan;
                    continue;
                }
                // A covered cell below the top row of a vertical merge continues it; one beside its
                // area's first column is spanned by that column's cell.
                const int span = verticalContinuation(t, r, c);
                if (span > 0) {
                    tableCell({}, widths, c, span, "continue");
                    c += span;
                } else {
                    ++c;
                }
            }
            x_.raw("</w:tr>");
            passOnFullPiece();
        }
        x_.raw("</w:tbl>");
    }

    // The table styles the tables refer to, for styles.xml: per table format its paragraph format and
    // font, which the cells' paragraphs and runs take, and a character style with the font.
    QByteArray tableStyles() const {
        XmlText x = XmlText::fragment();
        for (qsizetype i = 0; i < styles_.size(); ++i) {
            x.raw(R"(<w:style w:type="table" w:customStyle="1" w:styleId="ReportTable)").number(i + 1);
            x.raw(R"("><w:name w:val="Report Table )").number(i + 1);
            x.raw(R"("/><w:basedOn w:val="TableNormal"/><w:pPr>)");
            paragraphFormat(x, styles_[i].first);
            x.raw("</w:pPr>");
            runProperties(x, styles_[i].second);
            x.raw("</w:style>");
            x.raw(R"(<w:style w:type="character" w:customStyle="1" w:styleId="ReportTableText)")
                .number(i + 1);
            x.raw(R"("><w:name w:val="Report Table Text )").number(i + 1).raw(R"("/>)");
            runProperties(x, styles_[i].second);
            x.raw("</w:style>");
        }
        return std::move(x).bytes();
    }

  private:
    int tableStyleNumber(const Table& t) {
        // Rows keep together by their own property; a cell paragraph kept with the next would chain rows.
        ParagraphFormat paragraph = t.paragraphFormat();
        paragraph.keepWithNext = false;
        paragraph.keepLinesTogether = false;
        const QPair<ParagraphFormat, RunFormat> format{paragraph, t.font()};
        qsizetype i = styles_.indexOf(format);
        if (i < 0) {
            styles_.append(format);
            i = styles_.size() - 1;
        }
        return int(i + 1);
    }

    // Width of the merged area continuing at (row, column) when that is its first column; else 0.
    static int verticalContinuation(const Table& t, int row, int column) {
        for (int r = row - 1; r >= 1; --r) {
            const Table::Cell& above = t.cell(r, column);
            if (!above.covered) return r + above.rowSpan > row ? above.columnSpan : 0;
        }
        return 0;
    }

    // A plain cell is its text alone; the grid gives its width. A merged one says what it spans.
    void tableCell(QStringView text, const QList<int>& widths, int column, int span, const char* vMerge) {
        if (span == 1 && !vMerge) {
            x_.raw("<w:tc>");
        } else {
            int width = 0;
            for (int i = column; i < column + span; ++i)
                width += widths[i - 1];
            x_.raw(R"(<w:tc><w:tcPr><w:tcW w:w=")").number(width).raw(R"(" w:type="dxa"/>)");
            if (span > 1) x_.raw(R"(<w:gridSpan w:val=")").number(span).raw(R"("/>)");
            if (vMerge) x_.raw(R"(<w:vMerge w:val=")").raw(vMerge).raw(R"("/>)");
            x_.raw("</w:tcPr>");
        }
        cellParagraphs(text);
        x_.raw("</w:tc>");
    }

    // The paragraphs of a cell's text ('\n' between them), in one pass over it: tabs become tab elements,
    // and a text element whose blanks a reader could drop (at either end, or two together) says to keep
    // them.
    void cellParagraphs(QStringView text) {
        const qsizetype n = text.size();
        qsizetype start = 0;
        bool inParagraph = false;
        while (start <= n) {
            qsizetype end = start;
            while (end < n && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\t'))
                ++end;
            const QStringView piece = text.mid(start, end - start);
            const bool paragraphEnds = end == n || text[end] == QLatin1Char('\n');
            if (!inParagraph && paragraphEnds && piece.isEmpty()) {
                x_.raw(emptyCellParagraph_);
            } else {
                if (!inParagraph) x_.raw(runStart_);
                inParagraph = true;
                textElement(piece);
                if (!paragraphEnds) x_.raw("<w:tab/>");
            }
            if (paragraphEnds && inParagraph) {
                x_.raw("</w:r></w:p>");
                inParagraph = false;
            }
            start = end + 1;
        }
    }

    void textElement(QStringView piece) {
        if (piece.isEmpty()) return;
        x_.raw(needsPreservedSpace(piece) ? R"(<w:t xml:space="preserve">)" : "<w:t>");
        x_.text(piece).raw("</w:t>");
    }

    // Blanks a reader could drop unless told to keep them: at either end, or two together.
    static bool needsPreservedSpace(QStringView text) {
        if (text.front().isSpace() || text.back().isSpace()) return true;
        for (qsizetype i = 1; i < text.size(); ++i)
            if (text[i].isSpace() && text[i - 1].isSpace()) return true;
        return false;
    }

    // Text of a run: tabs become tab elements, the rest text elements that keep their blanks.
    void runText(QStringView text) {
        qsizetype start = 0;
        while (true) {
            const qsizetype end = text.indexOf(QLatin1Char('\t'), start);
            textElement(text.mid(start, end < 0 ? -1 : end - start));
            if (end < 0) break;
            x_.raw("<w:tab/>");
            start = end + 1;
        }
    }

    void drawing(const Picture& picture) {
        images.append(picture.png);
        const qint64 n = images.size();
        // A picture wider than the page is shown at the page's width, as Word shrinks a pasted one.
        double w = picture.size.width(), h = picture.size.height();
        const double maxWidth = docx::kTextWidthTwips / 20.0;
        if (w > maxWidth && w > 0) {
            h *= maxWidth / w;
            w = maxWidth;
        }
        const qint64 cx = std::llround(w * kEmuPerPoint), cy = std::llround(h * kEmuPerPoint);
        x_.raw(R"(<w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0"><wp:extent cx=")").number(cx);
        x_.raw(R"(" cy=")").number(cy);
        x_.raw(R"("/><wp:effectExtent l="0" t="0" r="0" b="0"/><wp:docPr id=")").number(n);
        x_.raw(R"(" name="图片 )").number(n);
        x_.raw(R"("/><wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect="1"/></wp:cNvGraphicFramePr>)"
               R"(<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture">)"
               R"(<pic:pic><pic:nvPicPr><pic:cNvPr id=")")
            .number(n);
        x_.raw(R"(" name="image)").number(n);
        x_.raw(R"(.png"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed="rIdImage)").number(n);
        x_.raw(R"("/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>)"
               R"(<pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx=")")
            .number(cx);
        x_.raw(R"(" cy=")").number(cy);
        x_.raw(
            R"("/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData>)"
            R"(</a:graphic></wp:inline></w:drawing>)");
    }

    XmlText& x_;
    ZipPackage::StreamedPart& part_;
    QList<QPair<ParagraphFormat, RunFormat>> styles_;
    QByteArray emptyCellParagraph_;
    QByteArray runStart_;  // what opens a cell paragraph and its run
    bool keeping_ = false; // the paragraph before keeps with the next
};

QByteArray headerPart(Alignment alignment) {
    XmlText x;
    x.raw(R"(<w:hdr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
          R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)");
    x.raw(R"(<w:p><w:pPr><w:jc w:val=")").raw(alignmentValue(alignment)).raw(R"("/></w:pPr>)");
    x.raw(
        R"(<w:fldSimple w:instr=" PAGE "><w:r><w:rPr><w:noProof/></w:rPr><w:t>1</w:t></w:r></w:fldSimple></w:p></w:hdr>)");
    return std::move(x).bytes();
}

QByteArray documentRelations(int imageCount, bool withHeader) {
    XmlText x;
    x.raw(
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rIdStyles" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
        R"(<Relationship Id="rIdSettings" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings" Target="settings.xml"/>)");
    if (withHeader)
        x.raw(
            R"(<Relationship Id="rIdHeader1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header1.xml"/>)");
    for (int i = 1; i <= imageCount; ++i) {
        x.raw(R"(<Relationship Id="rIdImage)").number(i);
        x.raw(
             R"(" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/image)")
            .number(i)
            .raw(R"(.png"/>)");
    }
    x.raw("</Relationships>");
    return std::move(x).bytes();
}

} // namespace

namespace {

bool writeDocxParts(const Document& document, const QString& path, QString* error) {
    const bool withHeader = document.headerPageNumber().has_value();
    ZipPackage package(kDeflateLevel);
    package.add(QStringLiteral("[Content_Types].xml"), docx::contentTypes(withHeader));
    package.add(
        QStringLiteral("_rels/.rels"),
        packageRelations(
            QStringLiteral("word/document.xml"),
            QStringLiteral(
                "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument")));
    package.add(QStringLiteral("docProps/core.xml"), docx::coreProperties());
    package.add(QStringLiteral("docProps/app.xml"), docx::appProperties());

    // The body is written once, as UTF-8, and deflated piece by piece as it is written.
    ZipPackage::StreamedPart& documentPart = package.addStreamed(QStringLiteral("word/document.xml"));
    XmlText main;
    main.raw(R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
             R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )"
             R"(xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" )"
             R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
             R"(xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><w:body>)");
    BodyWriter body(main, documentPart);
    for (const Document::Block& block : document.blocks()) {
        if (block.kind == Document::BlockKind::Table)
            body.table(*block.table);
        else
            body.paragraph(*block.paragraph);
        body.passOnFullPiece();
    }
    main.raw(docx::sectionProperties(withHeader)).raw("</w:body></w:document>");
    body.passOn();

    package.add(QStringLiteral("word/styles.xml"), docx::styles(body.tableStyles()));
    package.add(QStringLiteral("word/settings.xml"), docx::settings());
    package.add(QStringLiteral("word/_rels/document.xml.rels"),
                documentRelations(int(body.images.size()), withHeader));
    if (withHeader) package.add(QStringLiteral("word/header1.xml"), headerPart(*document.headerPageNumber()));
    for (qsizetype i = 0; i < body.images.size(); ++i) {
        // A PNG is compressed already: deflating it again gains nothing.
        package.addStored(QStringLiteral("word/media/image%1.png").arg(i + 1), body.images[i]);
    }
    return package.write(path, error);
}

} // namespace

bool writeDocx(const Document& document, const QString& path, QString* error) {
    // A chart picture is encoded in the background and its failure (out of memory) arrives here, while
    // the body is written: it fails this save like any other, before anything is written to path.
    try {
        return writeDocxParts(document, path, error);
    } catch (const std::exception& failure) {
        if (error) *error = QString::fromUtf8(failure.what());
        return false;
    }
}
