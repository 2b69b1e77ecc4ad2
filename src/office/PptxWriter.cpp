/*
 * Builds a presentation package part by part and hands it to ZipPackage::write(). writePptx()
 * brings together fixed parts read from the resources, lists generated from the slide count, and
 * one XML part with its relations per slide. The parts find each other by name and relationship
 * id, so contentTypes(), presentation() and presentationRelations() must number the slides 1 to n
 * just as the loop in writePptx() does. Slide text passes through shape(), which escapes it and
 * gives it its run format.
 */
#include "office/PptxWriter.h"

#include "office/DocxParts.h"
#include "office/SlideDeck.h"
#include "office/XmlWriter.h"
#include "office/ZipPackage.h"

#include <QFile>
#include <cmath>

// Resources of a static library must be registered by name, outside any namespace.
static void initOfficeResources() {
    Q_INIT_RESOURCE(office);
}

namespace {

const char* const kNs = R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
                        R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" )"
                        R"(xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main")";

QByteArray templatePart(const QString& name) {
    QFile f(QStringLiteral(":/office/slides/") + name);
    // Empty bytes stand for a part that can't be opened; writePptx() turns them into an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Run properties of a slide text. The colour is the template's title colour (tx2) for the title and its
// text colour (tx1) for the text.
QString runProperties(const SlideTextFormat& f, const char* colour) {
    // sz counts hundredths of a point, so 10.5 becomes 1050; rounding guards against a product
    // that lands just below the whole number. The texts go in through one arg() call, so a percent
    // sign in a font name is not taken for a place marker, and %3 serves both the latin and the cs
    // font.
    return QStringLiteral(
               R"(<a:rPr lang="zh-CN" altLang="en-US" sz="%1" b="0" i="0" u="none" baseline="0" dirty="0">)"
               R"(<a:solidFill><a:schemeClr val="%2"/></a:solidFill>)"
               R"(<a:latin typeface="%3"/><a:ea typeface="%4"/><a:cs typeface="%3"/></a:rPr>)")
        .arg(int(std::lround(f.size * 100)))
        .arg(QLatin1String(colour), xmlEscaped(f.latinFont), xmlEscaped(f.eastAsianFont));
}

// A placeholder shape named as the presentation program names a title-and-text slide's shapes.
QString shape(int id, const QString& name, const char* placeholder, const QString& text,
              const SlideTextFormat& f, const char* colour) {
    // name and placeholder go in unescaped, so they must be ready XML. The empty spPr leaves
    // position and size to the layout's matching placeholder.
    QString s =
        QStringLiteral(
            R"(<p:sp><p:nvSpPr><p:cNvPr id="%1" name="%2"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr>)"
            R"(<p:nvPr>%3</p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:lstStyle/><a:p>)")
            .arg(id)
            .arg(name, QLatin1String(placeholder));
    // Without this the alignment is inherited from the layout or master.
    if (f.leftAligned) s += QStringLiteral(R"(<a:pPr algn="l"/>)");
    const QString rPr = runProperties(f, colour);
    // An empty text gets no run; the paragraph then holds just its end properties. The text is
    // joined with + rather than arg(), so percent signs in it stay as they are.
    if (!text.isEmpty())
        s += QStringLiteral("<a:r>") + rPr + QStringLiteral("<a:t>") + xmlEscaped(text) +
             QStringLiteral("</a:t></a:r>");
    // The paragraph's end takes the same properties under its own element name, so text typed
    // later into an empty placeholder keeps the format; both the opening and the closing tag must
    // change.
    QString end = rPr;
    end.replace(QLatin1String("<a:rPr"), QLatin1String("<a:endParaRPr"))
        .replace(QLatin1String("</a:rPr>"), QLatin1String("</a:endParaRPr>"));
    s += end + QStringLiteral("</a:p></p:txBody></p:sp>");
    return s;
}

// Shape ids must differ within a slide: the group takes 1, the title 2 and the text 3.
QByteArray slidePart(const SlideDeck::Slide& slide) {
    XmlText x;
    x.raw(QStringLiteral("<p:sld %1><p:cSld><p:spTree>").arg(QLatin1String(kNs)));
    x.raw(
        R"(<p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>)"
        R"(<p:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/><a:chOff x="0" y="0"/><a:chExt cx="0" cy="0"/></a:xfrm></p:grpSpPr>)");
    x.raw(shape(2, QStringLiteral("Rectangle 2"), R"(<p:ph type="title"/>)", slide.title, kSlideTitleFormat,
                "tx2"));
    x.raw(shape(3, QStringLiteral("Rectangle 3"), R"(<p:ph type="body" idx="1"/>)", slide.text,
                kSlideTextFormat, "tx1"));
    x.raw("</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>");
    return x.bytes();
}

// Each part writePptx() adds needs a type: relations take theirs from the rels default, the others
// from an Override. A new part must be entered here too, as plain application/xml would not tell a
// reader what it is.
QByteArray contentTypes(int slides) {
    const QString pml = QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.");
    XmlText x;
    x.raw(
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)");
    // Part names here start with a slash; the names given to package.add() do not.
    auto override = [&](const QString& part, const QString& type) {
        x.raw(QStringLiteral(R"(<Override PartName="%1" ContentType="%2"/>)").arg(part, type));
    };
    override(QStringLiteral("/ppt/presentation.xml"), pml + QStringLiteral("presentation.main+xml"));
    override(QStringLiteral("/ppt/slideMasters/slideMaster1.xml"), pml + QStringLiteral("slideMaster+xml"));
    override(QStringLiteral("/ppt/slideLayouts/slideLayout1.xml"), pml + QStringLiteral("slideLayout+xml"));
    override(QStringLiteral("/ppt/theme/theme1.xml"),
             QStringLiteral("application/vnd.openxmlformats-officedocument.theme+xml"));
    override(QStringLiteral("/ppt/presProps.xml"), pml + QStringLiteral("presProps+xml"));
    override(QStringLiteral("/ppt/viewProps.xml"), pml + QStringLiteral("viewProps+xml"));
    override(QStringLiteral("/ppt/tableStyles.xml"), pml + QStringLiteral("tableStyles+xml"));
    override(QStringLiteral("/docProps/core.xml"),
             QStringLiteral("application/vnd.openxmlformats-package.core-properties+xml"));
    override(QStringLiteral("/docProps/app.xml"),
             QStringLiteral("application/vnd.openxmlformats-officedocument.extended-properties+xml"));
    for (int i = 1; i <= slides; ++i)
        override(QStringLiteral("/ppt/slides/slide%1.xml").arg(i), pml + QStringLiteral("slide+xml"));
    x.raw("</Types>");
    return x.bytes();
}

QByteArray presentation(int slides) {
    XmlText x;
    x.raw(QStringLiteral(R"(<p:presentation %1 saveSubsetFonts="1">)").arg(QLatin1String(kNs)));
    x.raw(R"(<p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="rId1"/></p:sldMasterIdLst>)");
    if (slides > 0) {
        // Slide ids start at 256, the least the format allows, so slide 1 gets 255 + 1. The
        // rIdSlide prefix keeps the relationship ids apart from rId1 to rId5.
        x.raw("<p:sldIdLst>");
        for (int i = 1; i <= slides; ++i)
            x.raw(QStringLiteral(R"(<p:sldId id="%1" r:id="rIdSlide%2"/>)").arg(255 + i).arg(i));
        x.raw("</p:sldIdLst>");
    }
    // Sizes are in EMU, 914400 to an inch: the slide is 10 by 7.5 inches.
    x.raw(
        R"(<p:sldSz cx="9144000" cy="6858000" type="screen4x3"/><p:notesSz cx="6858000" cy="9144000"/></p:presentation>)");
    return x.bytes();
}

// Ids must match those presentation() refers to; targets are relative to ppt/, where the
// presentation part lies.
QByteArray presentationRelations(int slides) {
    const QString rel =
        QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
    XmlText x;
    x.raw(R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)");
    auto add = [&](const QString& id, const QString& type, const QString& target) {
        x.raw(QStringLiteral(R"(<Relationship Id="%1" Type="%2" Target="%3"/>)").arg(id, rel + type, target));
    };
    add(QStringLiteral("rId1"), QStringLiteral("slideMaster"),
        QStringLiteral("slideMasters/slideMaster1.xml"));
    add(QStringLiteral("rId2"), QStringLiteral("theme"), QStringLiteral("theme/theme1.xml"));
    add(QStringLiteral("rId3"), QStringLiteral("presProps"), QStringLiteral("presProps.xml"));
    add(QStringLiteral("rId4"), QStringLiteral("viewProps"), QStringLiteral("viewProps.xml"));
    add(QStringLiteral("rId5"), QStringLiteral("tableStyles"), QStringLiteral("tableStyles.xml"));
    for (int i = 1; i <= slides; ++i)
        add(QStringLiteral("rIdSlide%1").arg(i), QStringLiteral("slide"),
            QStringLiteral("slides/slide%1.xml").arg(i));
    x.raw("</Relationships>");
    return x.bytes();
}

// The same bytes serve each slide, since an id need only be unique within its own relations part.
// The target climbs out of ppt/slides.
QByteArray slideRelations() {
    XmlText x;
    x.raw(
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideLayout" Target="../slideLayouts/slideLayout1.xml"/>)"
        "</Relationships>");
    return x.bytes();
}

} // namespace

bool writePptx(const SlideDeck& deck, const QString& path, QString* error) {
    // Must run before templatePart(), which may otherwise find no resources and return empty
    // bytes.
    initOfficeResources();
    const struct {
        const char* resource;
        const char* part;
    } fixed[] = {
        {"theme1.xml", "ppt/theme/theme1.xml"},
        {"slideMaster1.xml", "ppt/slideMasters/slideMaster1.xml"},
        {"slideMaster1.xml.rels", "ppt/slideMasters/_rels/slideMaster1.xml.rels"},
        {"slideLayout1.xml", "ppt/slideLayouts/slideLayout1.xml"},
        {"slideLayout1.xml.rels", "ppt/slideLayouts/_rels/slideLayout1.xml.rels"},
        {"presProps.xml", "ppt/presProps.xml"},
        {"viewProps.xml", "ppt/viewProps.xml"},
        {"tableStyles.xml", "ppt/tableStyles.xml"},
    };
    const int slides = deck.slideCount();
    ZipPackage package;
    package.add(QStringLiteral("[Content_Types].xml"), contentTypes(slides));
    package.add(
        QStringLiteral("_rels/.rels"),
        packageRelations(
            QStringLiteral("ppt/presentation.xml"),
            QStringLiteral(
                "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument")));
    package.add(QStringLiteral("docProps/core.xml"), docx::coreProperties());
    package.add(QStringLiteral("docProps/app.xml"), docx::appProperties());
    package.add(QStringLiteral("ppt/presentation.xml"), presentation(slides));
    package.add(QStringLiteral("ppt/_rels/presentation.xml.rels"), presentationRelations(slides));
    for (const auto& f : fixed) {
        const QByteArray bytes = templatePart(QLatin1String(f.resource));
        // An empty resource counts as missing, and the function ends before path is used.
        if (bytes.isEmpty()) {
            if (error)
                *error = QStringLiteral("slide template part missing: %1").arg(QLatin1String(f.resource));
            return false;
        }
        package.add(QLatin1String(f.part), bytes);
    }
    // Slides count from 1, in the deck as in the part names.
    for (int i = 1; i <= slides; ++i) {
        package.add(QStringLiteral("ppt/slides/slide%1.xml").arg(i), slidePart(deck.slide(i)));
        package.add(QStringLiteral("ppt/slides/_rels/slide%1.xml.rels").arg(i), slideRelations());
    }
    return package.write(path, error);
}
