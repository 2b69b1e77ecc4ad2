#include "PackageReader.h"

#include "office/DeliveryNaming.h"
#include "office/DesktopReportDelivery.h"
#include "office/Document.h"
#include "office/RecordingReportDelivery.h"
#include "office/SlideDeck.h"
#include "office/UserNotifier.h"
#include "office/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RecordingNotifier : public UserNotifier {
  public:
    QStringList messages;
    void information(const QString& text, const QString& title) override {
        messages.append(title + QLatin1Char(':') + text);
    }
    void error(const QString& text, const QString& title) override {
        messages.append(title + QLatin1Char('!') + text);
    }
};

const QDateTime kTime(QDate(2014, 1, 5), QTime(9, 30, 12));

TEST(Delivery, FileStemIsTitleAndTime) {
    struct Case {
        QString title;
        QString stem;
    } cases[] = {
        {QStringLiteral("甲公司分析报告"), QStringLiteral("甲公司分析报告_20140105_093012")},
        {QStringLiteral("A/B:C*分析?"), QStringLiteral("A_B_C_分析__20140105_093012")},
        {QStringLiteral("../上级"), QStringLiteral("_上级_20140105_093012")},
        {QStringLiteral("  "), QStringLiteral("分析报告_20140105_093012")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reportFileStem(c.title, kTime), c.stem) << c.title.toStdString();
}

class DesktopDelivery : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString folder() const { return dir.filePath(QStringLiteral("分析报告")); }
    RecordingNotifier notifier;
    QList<QUrl> opened;
    bool canOpen = true;
    DesktopReportDelivery delivery{folder(), notifier,
                                   [this](const QUrl& url) {
                                       opened.append(url);
                                       return canOpen;
                                   },
                                   [] { return kTime; }};
};

TEST_F(DesktopDelivery, SavesTheReportAndItsWorkbookBesideItAndOpensBoth) {
    Document doc;
    doc.appendParagraph(QStringLiteral("甲公司分析报告"));
    Worksheet sheet;
    sheet.setCell(1, 1, QStringLiteral("1、净利润"));
    SlideDeck slides;
    slides.setTitle(slides.insertSlide(1), QStringLiteral("利润分析"));
    const DeliveryResult r = delivery.deliver({&doc, QStringLiteral("甲公司分析报告"), &sheet, &slides});
    ASSERT_TRUE(r.saved) << r.error.toStdString();
    EXPECT_EQ(r.report.path, QDir(folder()).filePath(QStringLiteral("甲公司分析报告_20140105_093012.docx")));
    ASSERT_TRUE(r.workbook && r.slides);
    EXPECT_EQ(r.workbook->path,
              QDir(folder()).filePath(QStringLiteral("甲公司分析报告_20140105_093012.xlsx")));
    EXPECT_EQ(r.slides->path, QDir(folder()).filePath(QStringLiteral("甲公司分析报告_20140105_093012.pptx")));
    EXPECT_TRUE(r.report.opened && r.workbook->opened);
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(r.report.path), QUrl::fromLocalFile(r.workbook->path),
                                   QUrl::fromLocalFile(r.slides->path)}));
    EXPECT_TRUE(PackageReader(r.report.path).has(QStringLiteral("word/document.xml")));
    EXPECT_TRUE(PackageReader(r.workbook->path).has(QStringLiteral("xl/workbook.xml")));
    EXPECT_TRUE(notifier.messages.isEmpty());
    // Nothing but the delivered files is left in the folder.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST_F(DesktopDelivery, NeverOverwritesAndTheWorkbookOnlyWhenAsked) {
    Document doc;
    QDir().mkpath(folder());
    QFile existing(QDir(folder()).filePath(QStringLiteral("报告_20140105_093012.docx")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();

    const DeliveryResult first = delivery.deliver({&doc, QStringLiteral("报告"), nullptr, nullptr});
    const DeliveryResult second = delivery.deliver({&doc, QStringLiteral("报告"), nullptr, nullptr});
    EXPECT_EQ(QFileInfo(first.report.path).fileName(), QStringLiteral("报告_20140105_093012(2).docx"));
    EXPECT_EQ(QFileInfo(second.report.path).fileName(), QStringLiteral("报告_20140105_093012(3).docx"));
    EXPECT_FALSE(first.workbook);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("keep"));
}

TEST_F(DesktopDelivery, TellsTheUserWhenNothingCanOpenTheFile) {
    canOpen = false;
    Document doc;
    const DeliveryResult r = delivery.deliver({&doc, QStringLiteral("报告"), nullptr, nullptr});
    EXPECT_TRUE(r.saved);
    EXPECT_FALSE(r.report.opened);
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].contains(QDir::toNativeSeparators(r.report.path)));
}

TEST_F(DesktopDelivery, AFolderThatCannotBeMadeIsReported) {
    QFile blocker(folder()); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Document doc;
    const DeliveryResult r = delivery.deliver({&doc, QStringLiteral("报告"), nullptr, nullptr});
    EXPECT_FALSE(r.saved);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].startsWith(QStringLiteral("分析报告!")));
}

TEST(RecordingDelivery, KeepsWhatWasDelivered) {
    RecordingReportDelivery fake;
    Document doc;
    doc.appendParagraph(QStringLiteral("标题"));
    doc.addTable(1, 1).setText(1, 1, QStringLiteral("格"));
    Worksheet sheet;
    sheet.setCell(1, 2, QStringLiteral("2013年12月"));
    sheet.addChartSheet(QStringLiteral("sheet4"), ChartDefinition{});
    const DeliveryResult r = fake.deliver({&doc, QStringLiteral("甲公司分析报告"), &sheet, nullptr});
    EXPECT_TRUE(r.saved);
    ASSERT_EQ(fake.delivered.size(), 1);
    EXPECT_EQ(fake.delivered[0].title, QStringLiteral("甲公司分析报告"));
    EXPECT_EQ(fake.delivered[0].tableCount, 1);
    EXPECT_TRUE(fake.delivered[0].documentText.startsWith(QStringLiteral("标题\n[表格 1×1]\n格")));
    EXPECT_EQ(fake.delivered[0].chartSheets, QStringList{QStringLiteral("sheet4")});
    EXPECT_FALSE(fake.delivered[0].withSlides);
}

} // namespace
