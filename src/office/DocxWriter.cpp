#include "office/DocxWriter.h"

#include "office/Document.h"
#include "office/DocxParts.h"
#include "office/TableLayout.h"
#include "office/XmlWriter.h"
#include "office/ZipPackage.h"

#include <cmath>

namespace {

constexpr double kEmuPerPoint = 12700.0;
// Deflate levels of the XML parts: the fast level packs report XML nearly as well as the smallest.
constexpr int kLeanDeflateLevel = 1;
constexpr int kVerboseDeflateLevel = 9;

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

// Keeping with the next paragraph, line spacing and alignment: the content of a paragraph's or a paragraph
// style's pPr.
void paragraphFormat(XmlText& x, const ParagraphFormat& f) {
    if (f.keepWithNext) x.raw("<w:keepNext/>");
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

// Blanks a reader could drop unless told to keep them: at either end, or two together.
bool needsPreservedSpace(QStringView text) {
    if (text.front().isSpace() || text.back().isSpace()) return true;
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i].isSpace() && text[i - 1].isSpace()) return true;
    return false;
}

// The body goes into the package in pieces of about this size.
constexpr qsizetype kPieceBytes = 256 * 1024;

class BodyWriter {
  public:
    BodyWriter(XmlText& x, DocxForm form, ZipPackage::StreamedPart& part)
        : x_(x), lean_(form == DocxForm::Lean), part_(part) {}

    // Passes the text written so far on to the package part once it makes a piece.
    void passOnFullPiece() {
        if (x_.size() >= kPieceBytes) passOn();
    }
    void passOn() {
        x_.drainInto([this](QByteArrayView piece) { part_.write(piece); });
    }

    QList<QByteArray> images; // word/media/image<N>.png, N from 1

    void paragraph(const Paragraph& p) {
        x_.raw("<w:p>");
        paragraphProperties(x_, p.format(), p.markFormat());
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

    void table(const Table& t) {
        const QList<int> widths = tableColumnWidths(t, docx::kTextWidthTwips, docx::kMarginAllowanceTwips);
        x_.raw(R"(<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/>)");
        x_.raw(R"(<w:jc w:val=")").raw(alignmentValue(t.rowAlignment())).raw(R"("/>)");
        if (t.borders() == BorderStyle::Single) {
            x_.raw("<w:tblBorders>");
            for (const char* edge : {"top", "left", "bottom", "right", "insideH", "insideV"})
                x_.raw("<w:").raw(edge).raw(R"( w:val="single" w:sz="4" w:space="0" w:color="auto"/>)");
            x_.raw("</w:tblBorders>");
        }
        x_.raw(t.fitsContents() ? R"(<w:tblLayout w:type="autofit"/>)" : R"(<w:tblLayout w:type="fixed"/>)");
        x_.raw(R"(<w:tblLook w:val="04A0"/></w:tblPr><w:tblGrid>)");
        for (int w : widths)
            x_.raw(R"(<w:gridCol w:w=")").number(w).raw(R"("/>)");
        x_.raw("</w:tblGrid>");
        const CellFormat cellFormat = cellFormatOf(t, widths);
        for (int r = 1; r <= t.rowCount(); ++r) {
            x_.raw(r <= t.headingRows() ? "<w:tr><w:trPr><w:tblHeader/></w:trPr>" : "<w:tr>");
            int c = 1;
            while (c <= t.columnCount()) {
                const Table::Cell& cell = t.cell(r, c);
                if (!cell.covered) {
                    tableCell(cellFormat, cell.text, widths, c, cell.columnSpan,
                              cell.rowSpan > 1 ? "restart" : nullptr);
                    c += cell.columnSpan;
                    continue;
                }
                // A covered cell below the top row of a vertical merge continues it; one beside its
                // area's first column is spanned by that column's cell.
                const int span = verticalContinuation(t, r, c);
                if (span > 0) {
                    tableCell(cellFormat, QString(), widths, c, span, "continue");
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

    // The styles the cells of the lean form refer to, for styles.xml: per table format a paragraph style
    // with the paragraph format and a character style with the font. The font is not put into the
    // paragraph style, where LibreOffice would take it as the paragraph's own font and lay out some lines
    // of 1.5 or double spacing lower than the same cells with the font on their runs.
    QByteArray cellStyles() const {
        XmlText x = XmlText::fragment();
        for (qsizetype i = 0; i < styles_.size(); ++i) {
            x.raw(R"(<w:style w:type="paragraph" w:customStyle="1" w:styleId="TableText)").number(i + 1);
            x.raw(R"("><w:name w:val="Table Text )").number(i + 1);
            x.raw(R"("/><w:basedOn w:val="Normal"/><w:pPr>)");
            paragraphFormat(x, styles_[i].first);
            x.raw("</w:pPr></w:style>");
            x.raw(R"(<w:style w:type="character" w:customStyle="1" w:styleId="TableChar)").number(i + 1);
            x.raw(R"("><w:name w:val="Table Char )").number(i + 1).raw(R"("/>)");
            runProperties(x, styles_[i].second);
            x.raw("</w:style>");
        }
        return std::move(x).bytes();
    }

  private:
    // How the cells of a table carry their format: the markup that opens a cell paragraph with text, an
    // empty cell paragraph whole, and the markup that opens a run of text.
    struct CellFormat {
        QByteArray paragraphStart;
        QByteArray emptyParagraph;
        QByteArray runStart;
        QList<QByteArray> singleCellOpenings; // per column: a cell neither merged nor spanning, to its text
    };

    CellFormat cellFormatOf(const Table& t, const QList<int>& widths) {
        XmlText p = XmlText::fragment(), empty = XmlText::fragment(), r = XmlText::fragment();
        if (lean_) {
            const int n = cellStyleNumber(t);
            p.raw(R"(<w:p><w:pPr><w:pStyle w:val="TableText)").number(n).raw(R"("/></w:pPr>)");
            // The mark of an empty paragraph sets its height; LibreOffice reads its font from the mark's own
            // properties only, not from a character style there.
            empty.raw(R"(<w:p><w:pPr><w:pStyle w:val="TableText)").number(n).raw(R"("/>)");
            runProperties(empty, t.font());
            empty.raw("</w:pPr></w:p>");
            r.raw(R"(<w:r><w:rPr><w:rStyle w:val="TableChar)").number(n).raw(R"("/></w:rPr>)");
        } else {
            p.raw("<w:p>");
            paragraphProperties(p, t.paragraphFormat(), t.font());
            empty.raw(p.bytes()).raw("</w:p>");
            r.raw("<w:r>");
            runProperties(r, t.font());
        }
        QList<QByteArray> openings;
        for (int w : widths) {
            XmlText opening = XmlText::fragment();
            opening.raw(R"(<w:tc><w:tcPr><w:tcW w:w=")").number(w).raw(R"(" w:type="dxa"/></w:tcPr>)");
            openings.append(std::move(opening).bytes());
        }
        return {std::move(p).bytes(), std::move(empty).bytes(), std::move(r).bytes(), openings};
    }

    int cellStyleNumber(const Table& t) {
        const QPair<ParagraphFormat, RunFormat> format{t.paragraphFormat(), t.font()};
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

    void tableCell(const CellFormat& format, const QString& text, const QList<int>& widths, int column,
                   int span, const char* vMerge) {
        if (span == 1 && !vMerge) {
            x_.raw(format.singleCellOpenings[column - 1]);
        } else {
            int width = 0;
            for (int i = column; i < column + span; ++i)
                width += widths[i - 1];
            x_.raw(R"(<w:tc><w:tcPr><w:tcW w:w=")").number(width).raw(R"(" w:type="dxa"/>)");
            if (span > 1) x_.raw(R"(<w:gridSpan w:val=")").number(span).raw(R"("/>)");
            if (vMerge) x_.raw(R"(<w:vMerge w:val=")").raw(vMerge).raw(R"("/>)");
            x_.raw("</w:tcPr>");
        }
        qsizetype start = 0;
        while (true) {
            const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
            const QStringView line = QStringView(text).mid(start, end < 0 ? -1 : end - start);
            if (line.isEmpty()) {
                x_.raw(format.emptyParagraph);
            } else {
                x_.raw(format.paragraphStart).raw(format.runStart);
                runText(line);
                x_.raw("</w:r></w:p>");
            }
            if (end < 0) break;
            start = end + 1;
        }
        x_.raw("</w:tc>");
    }

    // Text of a run: tabs become tab elements, the rest text elements that keep their blanks.
    void runText(QStringView text) {
        qsizetype start = 0;
        while (true) {
            const qsizetype end = text.indexOf(QLatin1Char('\t'), start);
            const QStringView piece = text.mid(start, end < 0 ? -1 : end - start);
            if (!piece.isEmpty()) {
                x_.raw(lean_ && !needsPreservedSpace(piece) ? "<w:t>" : R"(<w:t xml:space="preserve">)");
                x_.text(piece).raw("</w:t>");
            }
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
    bool lean_;
    ZipPackage::StreamedPart& part_;
    QList<QPair<ParagraphFormat, RunFormat>> styles_;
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

bool writeDocxParts(const Document& document, const QString& path, QString* error, DocxForm form) {
    const bool lean = form == DocxForm::Lean;
    const bool withHeader = document.headerPageNumber().has_value();
    ZipPackage package(lean ? kLeanDeflateLevel : kVerboseDeflateLevel);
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
    BodyWriter body(main, form, documentPart);
    for (const Document::Block& block : document.blocks()) {
        if (block.kind == Document::BlockKind::Table)
            body.table(*block.table);
        else
            body.paragraph(*block.paragraph);
        body.passOnFullPiece();
    }
    main.raw(docx::sectionProperties(withHeader)).raw("</w:body></w:document>");
    body.passOn();

    package.add(QStringLiteral("word/styles.xml"), docx::styles(body.cellStyles()));
    package.add(QStringLiteral("word/settings.xml"), docx::settings());
    package.add(QStringLiteral("word/_rels/document.xml.rels"),
                documentRelations(int(body.images.size()), withHeader));
    if (withHeader) package.add(QStringLiteral("word/header1.xml"), headerPart(*document.headerPageNumber()));
    for (qsizetype i = 0; i < body.images.size(); ++i) {
        const QString name = QStringLiteral("word/media/image%1.png").arg(i + 1);
        if (lean)
            package.addStored(name, body.images[i]);
        else
            package.add(name, body.images[i]);
    }
    return package.write(path, error);
}

} // namespace

bool writeDocx(const Document& document, const QString& path, QString* error, DocxForm form) {
    // A chart picture is encoded in the background and its failure (out of memory) arrives here, while
    // the body is written: it fails this save like any other, before anything is written to path.
    try {
        return writeDocxParts(document, path, error, form);
    } catch (const std::exception& failure) {
        if (error) *error = QString::fromUtf8(failure.what());
        return false;
    }
}
