/*
 * Reports are named, saved and opened in a temporary folder, and what the user is told is checked
 * afterwards. The desktop fixture hands the delivery a fixed time, a notifier that records and an
 * opener whose answer the test chooses. A test delivers documents, then compares the returned
 * result with the files on disk and the recorded calls. Messages about failures come at once
 * outside a batch; within one they are held until the outermost batch ends, so those tests look
 * both before and after its scope closes.
 */
#include "PackageReader.h"

#include "office/DeliveryBatch.h"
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

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

// Both kinds of message go into one list in the order they arrive. The character after the title
// tells them apart: a colour-free ':' for information and '!' for an error, which the tests below
// match on.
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

// With the time fixed, two deliveries of the same title ask for the same file name, which is how
// the tests bring about the counters "(2)" and "(3)".
const QDateTime kTime(QDate(2014, 1, 5), QTime(9, 30, 12));

// Characters such as '/', ':', '*' and '?' become underscores, so a title ending in '?' has two
// before the date. Leading dots are dropped, and a blank title falls back to a default name.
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

int fileNameBytes(const QString& name) {
    // The limit of 255 counts encoded bytes, not characters: in UTF-8 a Chinese character such as
    // U+7532 takes three.
    return int(QFile::encodeName(name).size());
}

// What the saver may still add to a report's stem: two counters "(9999)" (the report's, and the workbook's
// under the report's saved name) and a four-letter suffix.
constexpr int kSaverRoom = 2 * 6 + 5;

TEST(Delivery, AStemOfATooLongTitleKeepsWholeCharactersAndTheTitlesEnd) {
    // The stamp is 16 bytes long. Together with the 17 of kSaverRoom it leaves 222 bytes for the
    // title, and every title below is longer than that.
    const QString stamp = QStringLiteral("_20140105_093012");
    const QString kind = QStringLiteral("分析报告一、利润分析");
    struct Case {
        const char* what;
        QString title;
        QString lastBeforeCut; // the character the start keeps last
    } cases[] = {
        {"100 Chinese characters", QString(100, QChar(0x7532)) + kind, QString(QChar(0x7532))},
        {"outside the BMP (surrogate pairs, 4 bytes each)",
         QString::fromUcs4(std::u32string(100, U'\U00020000').data(), 100) + kind,
         QString::fromUcs4(U"\U00020000", 1)},
        {"letters with combining accents", QStringLiteral("e\u0301").repeated(120) + kind,
         QStringLiteral("e\u0301")},
        {"plain letters", QString(300, QLatin1Char('a')) + kind, QStringLiteral("a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString stem = reportFileStem(c.title, kTime);
        // The two bounds let the stem have 234 to 238 bytes. Some slack is needed because cutting
        // at whole characters can leave a few bytes that the next character does not fit into.
        EXPECT_LE(fileNameBytes(stem) + kSaverRoom, 255);
        EXPECT_GT(fileNameBytes(stem) + kSaverRoom, 250); // shortened no more than needed
        // No half characters: a lone surrogate would not survive the way through UTF-8.
        EXPECT_EQ(QString::fromUtf8(stem.toUtf8()), stem);
        EXPECT_TRUE(stem.endsWith(kind + stamp)) << stem.toStdString();
        const qsizetype cut = stem.indexOf(QStringLiteral("…"));
        // None of the titles contains an ellipsis, so the first one found marks the cut. Without
        // one, indexOf gives -1 and the slices below would mean nothing.
        ASSERT_GT(cut, 0);
        EXPECT_TRUE(c.title.startsWith(stem.left(cut)));
        // The start must end with the full unit of text, so an accent is not parted from its
        // letter nor one half of a surrogate pair from the other.
        EXPECT_TRUE(stem.left(cut).endsWith(c.lastBeforeCut));
        // The end starts at a character's start too.
        const QString end = stem.mid(cut + 1).chopped(stamp.size());
        EXPECT_TRUE(c.title.endsWith(end));
        EXPECT_FALSE(end.front().isLowSurrogate() || end.front() == QChar(0x0301)) << stem.toStdString();
    }
    // A title that just fits stays whole; one character more is shortened.
    const int room = 255 - kSaverRoom - int(stamp.size());
    // The room is 255 - 17 - 16 = 222 bytes, exactly 74 characters of three bytes, so even one
    // more character is too much.
    const QString fits(room / 3, QChar(0x7532));
    EXPECT_EQ(reportFileStem(fits, kTime), fits + stamp);
    EXPECT_TRUE(reportFileStem(fits + QChar(0x4E59), kTime).contains(QStringLiteral("…")));
}

TEST(Delivery, ARenameTheSystemRefusesIsReportedWithItsReason) {
    QTemporaryDir dir;
    QString error;
    // The writer reports success without writing anything, so the failure comes from the name: 300
    // letters and ".docx" make 305 bytes, over the limit of 255.
    const QString path = saveWithoutOverwriting(
        dir.path(), QString(300, QLatin1Char('a')), QStringLiteral("docx"),
        [](const QString&, QString*) { return true; }, &error);
    EXPECT_TRUE(path.isEmpty());
    // The expected reason is asked of the system as well, since its wording can depend on the
    // platform and locale.
    EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)))) << error.toStdString();
    // The temporary file went with the failed save.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

class DesktopDelivery : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    // The fixture only names this folder and does not create it. A delivery makes it, so a test
    // that puts a file there beforehand has to create it first.
    QString folder() const { return dir.filePath(QStringLiteral("分析报告")); }
    RecordingNotifier notifier;
    // Each address offered to the opener is recorded, also when canOpen makes it answer that
    // nothing opened.
    QList<QUrl> opened;
    bool canOpen = true;
    // Leaves an empty file that occupies the name. The folder must exist by then, and a failed
    // ASSERT here returns from this helper only, not from the test that called it.
    void writeFileNamed(const QString& name) {
        QFile file(QDir(folder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Members are built in the order they are declared, and this one takes folder() and the
    // notifier, so it has to stay below dir and notifier. The opener reads canOpen at each call,
    // so a test may change it between deliveries.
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
    // The workbook and slides are optional in the result, so both are checked before the lines
    // below dereference them.
    ASSERT_TRUE(r.workbook && r.slides);
    EXPECT_EQ(r.workbook->path,
              QDir(folder()).filePath(QStringLiteral("甲公司分析报告_20140105_093012.xlsx")));
    EXPECT_EQ(r.slides->path, QDir(folder()).filePath(QStringLiteral("甲公司分析报告_20140105_093012.pptx")));
    EXPECT_TRUE(r.report.opened && r.workbook->opened);
    // The order counts too: the report is opened first, then the workbook, then the slides.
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
    // QFile does not create missing folders, and no delivery has run yet to make this one.
    QDir().mkpath(folder());
    QFile existing(QDir(folder()).filePath(QStringLiteral("报告_20140105_093012.docx")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();

    // The file already there holds the plain name, so the first delivery gets "(2)" and the
    // second, finding that taken as well, gets "(3)".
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
    // A file that nothing opens still counts as saved; only its opened flag is false, and the
    // message names the path so that the user can find it.
    EXPECT_TRUE(r.saved);
    EXPECT_FALSE(r.report.opened);
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].contains(QDir::toNativeSeparators(r.report.path)));
}

TEST_F(DesktopDelivery, AReportOfAUnitWithAHundredCharacterNameIsSaved) {
    // The hundred characters alone take 300 bytes, so the title has to be shortened before any
    // file can carry it.
    const QString title = QString(100, QChar(0x7532)) + QStringLiteral("分析报告一、利润分析");
    Document doc;
    doc.appendParagraph(title);
    Worksheet sheet;
    sheet.setCell(1, 1, QStringLiteral("1、净利润"));
    SlideDeck slides;
    slides.setTitle(slides.insertSlide(1), QStringLiteral("利润分析"));
    const DeliveryResult first = delivery.deliver({&doc, title, &sheet, &slides});
    ASSERT_TRUE(first.saved) << first.error.toStdString();
    // The second report of the same second takes the counter, and its workbook a second one when the
    // workbook's name is taken.
    const QString secondStem = QFileInfo(first.report.path).completeBaseName() + QStringLiteral("(2)");
    // Taking this name in advance forces the workbook to add a counter of its own after the
    // report's. The first delivery has already made the folder.
    writeFileNamed(secondStem + QStringLiteral(".xlsx"));
    const DeliveryResult second = delivery.deliver({&doc, title, &sheet, &slides});
    ASSERT_TRUE(second.saved) << second.error.toStdString();
    ASSERT_TRUE(first.workbook && first.slides && second.workbook && second.slides);
    EXPECT_EQ(QFileInfo(second.report.path).fileName(), secondStem + QStringLiteral(".docx"));
    // The workbook is named after the report's saved name, so the counters stack as "(2)(2)", the
    // case for which kSaverRoom keeps two.
    EXPECT_EQ(QFileInfo(second.workbook->path).fileName(), secondStem + QStringLiteral("(2).xlsx"));
    for (const QString& path : {first.report.path, first.workbook->path, first.slides->path,
                                second.report.path, second.workbook->path, second.slides->path}) {
        EXPECT_LE(fileNameBytes(QFileInfo(path).fileName()), 255);
        // Shortening must still leave a good part of the unit's name in front, here at least 20 of
        // its 100 characters, with the kind of report and the time behind it.
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QString(20, QChar(0x7532))));
        EXPECT_TRUE(
            QFileInfo(path).completeBaseName().contains(QStringLiteral("一、利润分析_20140105_093012")));
    }
    EXPECT_TRUE(PackageReader(second.report.path).has(QStringLiteral("word/document.xml")));
    EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join('\n').toStdString();
}

TEST_F(DesktopDelivery, InABatchTheFilesNothingCanOpenAreToldOnceWithTheirFolder) {
    canOpen = false;
    Document doc;
    Worksheet sheet;
    {
        const DeliveryBatch batch;
        // Constructing a batch makes it the current one, and it stays so until its scope ends.
        EXPECT_EQ(DeliveryBatch::current(), &batch);
        for (const QString& title :
             {QStringLiteral("利润"), QStringLiteral("营运"), QStringLiteral("偿债")}) {
            const DeliveryBatch inner; // a batch within a batch tells nothing of its own
            EXPECT_EQ(DeliveryBatch::current(), &batch);
            // Only the middle title brings a workbook, so the three deliveries save 1 + 2 + 1 = 4
            // files, the number in the closing message.
            const DeliveryResult r =
                delivery.deliver({&doc, title, title == QStringLiteral("营运") ? &sheet : nullptr});
            EXPECT_TRUE(r.saved && !r.report.opened);
        }
        EXPECT_EQ(opened.size(), 4); // each file was offered to the desktop
        EXPECT_TRUE(notifier.messages.isEmpty());
    }
    // The outer batch has ended here: none is current any more, and its single message has been
    // sent.
    EXPECT_EQ(DeliveryBatch::current(), nullptr);
    EXPECT_EQ(notifier.messages,
              QStringList{QStringLiteral("分析报告:4个文件已保存在文件夹“%1”中，但没有可以打开它们的程序。")
                              .arg(QDir::toNativeSeparators(QDir(folder()).absolutePath()))});

    // After the batch, each file is told at once again.
    notifier.messages.clear();
    delivery.deliver({&doc, QStringLiteral("现金流量"), nullptr, nullptr});
    EXPECT_EQ(notifier.messages.size(), 1);
}

TEST_F(DesktopDelivery, ABatchWithOneFileNothingCanOpenTellsItAsASingleReport) {
    Document doc;
    QStringList told;
    for (const bool inBatch : {false, true}) {
        notifier.messages.clear();
        {
            // The optional lets the same block run with or without a batch; either way the batch
            // ends at the closing brace, before the messages are read.
            std::optional<DeliveryBatch> batch;
            if (inBatch) batch.emplace();
            canOpen = true;
            delivery.deliver({&doc, QStringLiteral("利润"), nullptr, nullptr});
            canOpen = false;
            delivery.deliver({&doc, QStringLiteral("营运"), nullptr, nullptr});
        }
        ASSERT_EQ(notifier.messages.size(), 1);
        told << notifier.messages[0];
    }
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("分析报告:分析报告已保存为“"))) << told[0].toStdString();
    // The files of the first round are still in the folder when the second runs at the same fixed
    // time, so the name told from the batch carries "(2)".
    EXPECT_TRUE(told[0].endsWith(QStringLiteral("营运_20140105_093012.docx”，但没有可以打开它的程序。")));
    EXPECT_TRUE(told[1].endsWith(QStringLiteral("营运_20140105_093012(2).docx”，但没有可以打开它的程序。")));
    // A batch whose files all opened tells nothing.
    notifier.messages.clear();
    canOpen = true;
    {
        // The file opens, so the batch has nothing to tell when it ends.
        const DeliveryBatch batch;
        delivery.deliver({&doc, QStringLiteral("利润"), nullptr, nullptr});
    }
    EXPECT_TRUE(notifier.messages.isEmpty());
}

TEST_F(DesktopDelivery, AFolderThatCannotBeMadeIsReported) {
    // A plain file at the folder's path keeps the folder from being created, so the save fails
    // before there is anything to open.
    QFile blocker(folder()); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Document doc;
    const DeliveryResult r = delivery.deliver({&doc, QStringLiteral("报告"), nullptr, nullptr});
    EXPECT_FALSE(r.saved);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(notifier.messages.size(), 1);
    // The '!' shows that the failure came through error(), not information().
    EXPECT_TRUE(notifier.messages[0].startsWith(QStringLiteral("分析报告!")));
}

TEST_F(DesktopDelivery, InABatchTheDocumentsThatCannotBeSavedAreToldOnceByName) {
    QFile blocker(folder()); // a file where the folder should be: no save can succeed
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Document doc;
    const QStringList titles{QStringLiteral("利润"), QStringLiteral("营运"), QStringLiteral("偿债")};
    {
        const DeliveryBatch batch;
        for (const QString& title : titles)
            EXPECT_FALSE(delivery.deliver({&doc, title, nullptr, nullptr}).saved);
        // The failures are kept back while the batch is open, though each result already says that
        // its document was not saved.
        EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join('\n').toStdString();
    }
    ASSERT_EQ(notifier.messages.size(), 1) << notifier.messages.join('\n').toStdString();
    const QString told = notifier.messages[0];
    EXPECT_TRUE(told.startsWith(
        QStringLiteral("分析报告!3个文件无法保存到“%1”：\n").arg(QDir::toNativeSeparators(folder()))))
        << told.toStdString();
    // The first line of the message is the heading with the count and the folder. The rest has one
    // line for each document, in the order delivered, with its title before the reason.
    const QStringList lines = told.split('\n').mid(1);
    ASSERT_EQ(lines.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(lines[i].startsWith(titles[i] + QStringLiteral("（分析报告）：")))
            << lines[i].toStdString();

    // One document in a batch is told as a single one, and after the batch each is told at once again.
    for (const bool inBatch : {true, false}) {
        notifier.messages.clear();
        {
            std::optional<DeliveryBatch> batch;
            if (inBatch) batch.emplace();
            delivery.deliver({&doc, QStringLiteral("利润"), nullptr, nullptr});
            // Within a batch nothing is told yet; without one the message is there as soon as
            // deliver returns. After the block both rounds have exactly one message, with the same
            // opening words.
            EXPECT_EQ(notifier.messages.size(), inBatch ? 0 : 1);
        }
        ASSERT_EQ(notifier.messages.size(), 1);
        EXPECT_TRUE(notifier.messages[0].startsWith(
            QStringLiteral("分析报告!分析报告无法保存到“%1”：").arg(QDir::toNativeSeparators(folder()))))
            << notifier.messages[0].toStdString();
    }
}

// The recording delivery reports success and keeps a summary of what it was given, so callers can
// be tested by title, text, table count and chart sheets.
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
    // The document is kept as plain text: the paragraph, then a line giving the table's size, then
    // the text of its cell. Only the beginning is compared, so more may follow.
    EXPECT_TRUE(fake.delivered[0].documentText.startsWith(QStringLiteral("标题\n[表格 1×1]\n格")));
    EXPECT_EQ(fake.delivered[0].chartSheets, QStringList{QStringLiteral("sheet4")});
    // No slide deck was passed, and the record says so.
    EXPECT_FALSE(fake.delivered[0].withSlides);
}

} // namespace
