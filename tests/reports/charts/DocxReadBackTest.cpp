// A chart report written as .docx and read back: the captions and the pictures in document order, each
// picture a PNG part of the package.
#include "office/PackageReader.h"
#include "reports/indicators/ReportFixture.h"

#include "office/DocxWriter.h"
#include "reports/charts/TopicChartReport.h"
#include "reports/run/ReportContext.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The body's paragraphs as their text, a paragraph holding a drawing as "[图]".
QStringList bodyParagraphs(const PackageReader& package) {
    QStringList out;
    const pugi::xml_document xml = package.xml(QStringLiteral("word/document.xml"));
    for (const pugi::xml_node& p : xml.child("w:document").child("w:body").children("w:p")) {
        const bool drawing = !p.select_nodes(".//w:drawing").empty();
        out.append(paragraphText(p) + (drawing ? QStringLiteral("[图]") : QString()));
    }
    return out;
}

TEST(ChartReportDocx, CaptionsAndPicturesComeBackInOrder) {
    TestProgram p;
    p.loginDemo();
    ReportContext rc{p.ctx};
    ASSERT_EQ(TopicChartReport(rc, TopicId::Income), ReportOutcome::Completed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.docx"));
    ASSERT_TRUE(writeDocx(rc.document, path));

    const PackageReader package(path);
    ASSERT_TRUE(package.isOpen());
    const QStringList paragraphs = bodyParagraphs(package);
    const qsizetype first = paragraphs.indexOf(QStringLiteral("1、营业收入"));
    ASSERT_GE(first, 0);
    QStringList charted = paragraphs.mid(first);
    charted.removeAll(QString());
    EXPECT_EQ(charted, (QStringList{QStringLiteral("1、营业收入"), QStringLiteral("[图]"),
                                    QStringLiteral("2、其他业务利润"), QStringLiteral("[图]"),
                                    QStringLiteral("3、营业外收入"), QStringLiteral("[图]"),
                                    QStringLiteral("4、投资收益"), QStringLiteral("[图]")}));
    for (int i = 1; i <= 4; ++i) {
        QImage image;
        EXPECT_TRUE(image.loadFromData(package.bytes(QStringLiteral("word/media/image%1.png").arg(i)), "PNG"))
            << i;
        EXPECT_FALSE(image.isNull());
    }
}

} // namespace
