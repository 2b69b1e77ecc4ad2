#include "office/DocxWriter.h"

#include "office/Document.h"
#include "office/DocxParts.h"
#include "office/TableLayout.h"
#include "office/XmlWriter.h"
#include "office/ZipPackage.h"

#include <QStringList>
#include <cmath>

namespace {

constexpr double kEmuPerPoint = 12700.0;

QString alignmentValue(Alignment a) {
    switch (a) {
    case Alignment::Center:
        return QStringLiteral("center");
    case Alignment::Right:
        return QStringLiteral("right");
    case Alignment::Left:
        break;
    }
    return QStringLiteral("left");
}

QString runProperties(const RunFormat& f) {
    QString s = QStringLiteral("<w:rPr>");
    if (!f.fontName.isEmpty()) {
        const QString n = xmlEscaped(f.fontName);
        s += QStringLiteral(R"(<w:rFonts w:ascii="%1" w:eastAsia="%1" w:hAnsi="%1" w:cs="%1"/>)").arg(n);
    }
    if (f.bold) s += QStringLiteral("<w:b/><w:bCs/>");
    const int halfPoints = int(std::lround(f.fontSize * 2));
    s += QStringLiteral(R"(<w:sz w:val="%1"/><w:szCs w:val="%1"/>)").arg(halfPoints);
    s += QStringLiteral("</w:rPr>");
    return s;
}

QString paragraphProperties(const ParagraphFormat& f, const RunFormat& mark) {
    QString s = QStringLiteral("<w:pPr>");
    if (f.lineSpacing) {
        const int line = *f.lineSpacing == LineSpacing::Single       ? 240
                         : *f.lineSpacing == LineSpacing::OneAndHalf ? 360
                                                                     : 480;
        s += QStringLiteral(R"(<w:spacing w:line="%1" w:lineRule="auto"/>)").arg(line);
    }
    s += QStringLiteral(R"(<w:jc w:val="%1"/>)").arg(alignmentValue(f.alignment));
    s += runProperties(mark);
    s += QStringLiteral("</w:pPr>");
    return s;
}

// Text of a run: tabs become tab elements, the rest text elements that keep their blanks.
QString runText(const QString& text) {
    QString s;
    const QStringList pieces = text.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) s += QStringLiteral("<w:tab/>");
        if (!pieces[i].isEmpty())
            s += QStringLiteral(R"(<w:t xml:space="preserve">)") + xmlEscaped(pieces[i]) + "</w:t>";
    }
    return s;
}

class BodyWriter {
  public:
    QString xml;
    QList<QByteArray> images; // word/media/image<N>.png, N from 1

    void paragraph(const Paragraph& p) {
        xml += QStringLiteral("<w:p>") + paragraphProperties(p.format(), p.markFormat());
        for (const Paragraph::Run& run : p.runs()) {
            xml += QStringLiteral("<w:r>") + runProperties(run.format);
            xml += run.picture ? drawing(*run.picture) : runText(run.text);
            xml += QStringLiteral("</w:r>");
        }
        xml += QStringLiteral("</w:p>");
    }

    void table(const Table& t) {
        const QList<int> widths = tableColumnWidths(t, docx::kTextWidthTwips, docx::kMarginAllowanceTwips);
        xml += QStringLiteral(R"(<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/>)");
        xml += QStringLiteral(R"(<w:jc w:val="%1"/>)").arg(alignmentValue(t.rowAlignment()));
        if (t.borders() == BorderStyle::Single) {
            xml += QStringLiteral("<w:tblBorders>");
            for (const char* edge : {"top", "left", "bottom", "right", "insideH", "insideV"})
                xml += QStringLiteral(R"(<w:%1 w:val="single" w:sz="4" w:space="0" w:color="auto"/>)")
                           .arg(QLatin1String(edge));
            xml += QStringLiteral("</w:tblBorders>");
        }
        xml += t.fitsContents() ? QStringLiteral(R"(<w:tblLayout w:type="autofit"/>)")
                                : QStringLiteral(R"(<w:tblLayout w:type="fixed"/>)");
        xml += QStringLiteral(R"(<w:tblLook w:val="04A0"/></w:tblPr><w:tblGrid>)");
        for (int w : widths)
            xml += QStringLiteral(R"(<w:gridCol w:w="%1"/>)").arg(w);
        xml += QStringLiteral("</w:tblGrid>");
        for (int r = 1; r <= t.rowCount(); ++r) {
            xml += QStringLiteral("<w:tr>");
            int c = 1;
            while (c <= t.columnCount()) {
                const Table::Cell& cell = t.cell(r, c);
                if (!cell.covered) {
                    tableCell(t, cell.text, widths, c, cell.columnSpan,
                              cell.rowSpan > 1 ? "restart" : nullptr);
                    c += cell.columnSpan;
                    continue;
                }
                // A covered cell below the top row of a vertical merge continues it; one beside its
                // area's first column is spanned by that column's cell.
                const int span = verticalContinuation(t, r, c);
                if (span > 0) {
                    tableCell(t, QString(), widths, c, span, "continue");
                    c += span;
                } else {
                    ++c;
                }
            }
            xml += QStringLiteral("</w:tr>");
        }
        xml += QStringLiteral("</w:tbl>");
    }

  private:
    // Width of the merged area continuing at (row, column) when that is its first column; else 0.
    static int verticalContinuation(const Table& t, int row, int column) {
        for (int r = row - 1; r >= 1; --r) {
            const Table::Cell& above = t.cell(r, column);
            if (!above.covered) return r + above.rowSpan > row ? above.columnSpan : 0;
        }
        return 0;
    }

    void tableCell(const Table& t, const QString& text, const QList<int>& widths, int column, int span,
                   const char* vMerge) {
        int width = 0;
        for (int i = column; i < column + span; ++i)
            width += widths[i - 1];
        xml += QStringLiteral(R"(<w:tc><w:tcPr><w:tcW w:w="%1" w:type="dxa"/>)").arg(width);
        if (span > 1) xml += QStringLiteral(R"(<w:gridSpan w:val="%1"/>)").arg(span);
        if (vMerge) xml += QStringLiteral(R"(<w:vMerge w:val="%1"/>)").arg(QLatin1String(vMerge));
        xml += QStringLiteral("</w:tcPr>");
        const QString pPr = paragraphProperties(t.paragraphFormat(), t.font());
        const QString rPr = runProperties(t.font());
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            xml += QStringLiteral("<w:p>") + pPr;
            if (!line.isEmpty())
                xml += QStringLiteral("<w:r>") + rPr + runText(line) + QStringLiteral("</w:r>");
            xml += QStringLiteral("</w:p>");
        }
        xml += QStringLiteral("</w:tc>");
    }

    QString drawing(const Picture& picture) {
        images.append(picture.png);
        const int n = int(images.size());
        // A picture wider than the page is shown at the page's width, as Word shrinks a pasted one.
        double w = picture.size.width(), h = picture.size.height();
        const double maxWidth = docx::kTextWidthTwips / 20.0;
        if (w > maxWidth && w > 0) {
            h *= maxWidth / w;
            w = maxWidth;
        }
        const qint64 cx = qint64(std::llround(w * kEmuPerPoint)), cy = qint64(std::llround(h * kEmuPerPoint));
        return QStringLiteral(
                   R"(<w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0"><wp:extent cx="%1" cy="%2"/>)"
                   R"(<wp:effectExtent l="0" t="0" r="0" b="0"/><wp:docPr id="%3" name="图片 %3"/>)"
                   R"(<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect="1"/></wp:cNvGraphicFramePr>)"
                   R"(<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture">)"
                   R"(<pic:pic><pic:nvPicPr><pic:cNvPr id="%3" name="image%3.png"/><pic:cNvPicPr/></pic:nvPicPr>)"
                   R"(<pic:blipFill><a:blip r:embed="rIdImage%3"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>)"
                   R"(<pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="%1" cy="%2"/></a:xfrm>)"
                   R"(<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>)"
                   R"(</wp:inline></w:drawing>)")
            .arg(cx)
            .arg(cy)
            .arg(n);
    }
};

QByteArray headerPart(Alignment alignment) {
    XmlText x;
    x.raw(R"(<w:hdr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
          R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)");
    x.raw(QStringLiteral(R"(<w:p><w:pPr><w:jc w:val="%1"/></w:pPr>)").arg(alignmentValue(alignment)));
    x.raw(
        R"(<w:fldSimple w:instr=" PAGE "><w:r><w:rPr><w:noProof/></w:rPr><w:t>1</w:t></w:r></w:fldSimple></w:p></w:hdr>)");
    return x.bytes();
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
    for (int i = 1; i <= imageCount; ++i)
        x.raw(
            QStringLiteral(
                R"(<Relationship Id="rIdImage%1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/image%1.png"/>)")
                .arg(i));
    x.raw("</Relationships>");
    return x.bytes();
}

} // namespace

bool writeDocx(const Document& document, const QString& path, QString* error) {
    BodyWriter body;
    for (const Document::Block& block : document.blocks()) {
        if (block.kind == Document::BlockKind::Table)
            body.table(*block.table);
        else
            body.paragraph(*block.paragraph);
    }
    const bool withHeader = document.headerPageNumber().has_value();

    XmlText main;
    main.raw(R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
             R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )"
             R"(xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" )"
             R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
             R"(xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><w:body>)");
    main.raw(body.xml).raw(docx::sectionProperties(withHeader)).raw("</w:body></w:document>");

    ZipPackage package;
    package.add(QStringLiteral("[Content_Types].xml"), docx::contentTypes(withHeader));
    package.add(
        QStringLiteral("_rels/.rels"),
        packageRelations(
            QStringLiteral("word/document.xml"),
            QStringLiteral(
                "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument")));
    package.add(QStringLiteral("docProps/core.xml"), docx::coreProperties());
    package.add(QStringLiteral("docProps/app.xml"), docx::appProperties());
    package.add(QStringLiteral("word/document.xml"), main.bytes());
    package.add(QStringLiteral("word/styles.xml"), docx::styles());
    package.add(QStringLiteral("word/settings.xml"), docx::settings());
    package.add(QStringLiteral("word/_rels/document.xml.rels"),
                documentRelations(int(body.images.size()), withHeader));
    if (withHeader) package.add(QStringLiteral("word/header1.xml"), headerPart(*document.headerPageNumber()));
    for (qsizetype i = 0; i < body.images.size(); ++i)
        package.add(QStringLiteral("word/media/image%1.png").arg(i + 1), body.images[i]);
    return package.write(path, error);
}
