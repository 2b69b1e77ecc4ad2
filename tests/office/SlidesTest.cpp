/*
 * Checks the slide deck model and the .pptx written from it. The first test stays in memory and
 * covers one-based positions, appending and the errors for bad positions. The second writes three
 * slides to a temporary folder, reopens the package and follows the presentation's slide list
 * through its relationships to the slide parts, where it compares texts and formats.
 */
#include "PackageReader.h"

#include "office/OfficeError.h"
#include "office/PptxWriter.h"
#include "office/SlideDeck.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A missing node or attribute gives an empty string, so a failed lookup shows up as a failed
// comparison.
QString attr(const pugi::xpath_node& n, const char* name) {
    return QString::fromUtf8(n.node().attribute(name).value());
}

TEST(SlideDeck, InsertsAtPositionsAndAppendsPastTheEnd) {
    SlideDeck deck;
    // Topics ask for fixed positions; with earlier ones missing, a position past the end appends.
    EXPECT_EQ(deck.insertSlide(1), 1);
    EXPECT_EQ(deck.insertSlide(10), 2);
    // Takes position 2 and pushes the slide that was there to 3, so the titles below are set by
    // the final order.
    EXPECT_EQ(deck.insertSlide(2), 2);
    deck.setTitle(1, QStringLiteral("利润分析"));
    deck.setTitle(2, QStringLiteral("获利分析"));
    deck.setTitle(3, QStringLiteral("风险分析"));
    EXPECT_EQ(deck.slideCount(), 3);
    EXPECT_EQ(deck.slide(2).title, QStringLiteral("获利分析"));
    EXPECT_EQ(deck.slide(3).title, QStringLiteral("风险分析"));
    // Positions start at 1. Unlike insertSlide, setText does not accept a position past the end:
    // with three slides, 4 throws.
    EXPECT_THROW(deck.insertSlide(0), OfficeError);
    EXPECT_THROW(deck.setText(4, QStringLiteral("x")), OfficeError);
}

TEST(SlideDeck, PptxHoldsTheSlidesInOrderWithTheirTextsAndFormats) {
    SlideDeck deck;
    const QStringList titles = {QStringLiteral("利润分析"), QStringLiteral("获利分析"),
                                QStringLiteral("成本费用分析")};
    for (int i = 0; i < titles.size(); ++i) {
        const int at = deck.insertSlide(i + 1);
        deck.setTitle(at, titles[i]);
        // The third slide gets no text, which the check for i == 2 relies on. The angle brackets
        // in the other texts have to be escaped in the XML to come back unchanged.
        if (i != 2) {
            deck.setText(at, titles[i] + QStringLiteral("的结论，净利润增长<较快>"));
        }
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("结论.pptx"));
    QString error;
    ASSERT_TRUE(writePptx(deck, path, &error)) << error.toStdString();

    PackageReader pkg(path);
    for (const char* part :
         {"ppt/presentation.xml", "ppt/theme/theme1.xml", "ppt/slideMasters/slideMaster1.xml",
          "ppt/slideLayouts/slideLayout1.xml", "ppt/slides/slide3.xml"})
        EXPECT_TRUE(pkg.has(QLatin1String(part))) << part;
    // Every part is well-formed XML.
    for (const QString& name : pkg.entries()) {
        if (name.endsWith(QLatin1String(".xml")) || name.endsWith(QLatin1String(".rels"))) {
            EXPECT_TRUE(pkg.xml(name).first_child()) << name.toStdString();
        }
    }

    const pugi::xml_document pres = pkg.xml(QStringLiteral("ppt/presentation.xml"));
    const pugi::xml_document rels = pkg.xml(QStringLiteral("ppt/_rels/presentation.xml.rels"));
    const auto ids = pres.select_nodes("//p:sldIdLst/p:sldId");
    ASSERT_EQ(ids.size(), 3u);
    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(i);
        // The order of the slides is that of the sldId entries, not of the file names. Each
        // entry's r:id names a relationship whose target is relative to ppt/, hence the prefix
        // below.
        const std::string q = "//*[@Id='" + attr(ids[i], "r:id").toStdString() + "']";
        const QString target = attr(rels.select_node(q.c_str()), "Target");
        const pugi::xml_document slide = pkg.xml(QStringLiteral("ppt/") + target);
        const pugi::xml_node title = slide.select_node("//p:sp[p:nvSpPr/p:cNvPr/@name='Rectangle 2']").node();
        const pugi::xml_node text = slide.select_node("//p:sp[p:nvSpPr/p:cNvPr/@name='Rectangle 3']").node();
        // The shapes are found by name, so a renamed shape stops the test here.
        ASSERT_TRUE(title && text);
        EXPECT_EQ(QString::fromUtf8(title.select_node(".//a:t").node().child_value()), titles[int(i)]);
        // Font sizes are in hundredths of a point: 4400 is 44 points, and 1800 for the text is 18.
        EXPECT_EQ(attr(title.select_node(".//a:r/a:rPr"), "sz"), QStringLiteral("4400"));
        EXPECT_EQ(attr(title.select_node(".//a:pPr"), "algn"), QStringLiteral("l"));
        EXPECT_EQ(attr(title.select_node(".//a:r/a:rPr/a:ea"), "typeface"), QStringLiteral("宋体"));
        EXPECT_EQ(attr(title.select_node(".//a:r/a:rPr/a:latin"), "typeface"),
                  QStringLiteral("Times New Roman"));
        EXPECT_EQ(attr(title.select_node(".//a:r/a:rPr"), "b"), QStringLiteral("0"));
        if (i == 2) {
            EXPECT_FALSE(text.select_node(".//a:t")); // an empty text leaves the shape empty
        } else {
            EXPECT_EQ(QString::fromUtf8(text.select_node(".//a:t").node().child_value()),
                      titles[int(i)] + QStringLiteral("的结论，净利润增长<较快>"));
            EXPECT_EQ(attr(text.select_node(".//a:r/a:rPr"), "sz"), QStringLiteral("1800"));
        }
    }
}

} // namespace
