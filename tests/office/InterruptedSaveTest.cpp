// A save ended by the system at any moment (a kill, a crash) leaves, once the program has started again and
// cleared the leftovers, nothing but finished files. Each save runs in a child process that is killed at one
// of the saver's steps, or while its writer writes (by the file-size limit, which ends the process with
// SIGXFSZ at the first write past it).
#include "PackageReader.h"

#include "office/DeliveryNaming.h"
#include "office/Document.h"
#include "office/DocxWriter.h"
#include "office/PptxWriter.h"
#include "office/SlideDeck.h"
#include "office/Worksheet.h"
#include "office/XlsxWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kReportText = QStringLiteral("甲公司分析报告");

const Document& sampleDocument() {
    static const Document* document = [] {
        auto* doc = new Document;
        doc->appendParagraph(kReportText);
        Table& table = doc->addTable(300, 4);
        for (int r = 1; r <= 300; ++r)
            for (int c = 1; c <= 4; ++c)
                table.setText(r, c, QStringLiteral("%1、指标 %2").arg(r).arg(r * c));
        return doc;
    }();
    return *document;
}

const Worksheet& sampleSheet() {
    static const Worksheet* sheet = [] {
        auto* s = new Worksheet;
        for (int r = 1; r <= 300; ++r)
            for (int c = 1; c <= 4; ++c)
                s->setCell(r, c, QStringLiteral("%1、指标 %2").arg(r).arg(r * c));
        return s;
    }();
    return *sheet;
}

const SlideDeck& sampleSlides() {
    static const SlideDeck* deck = [] {
        auto* d = new SlideDeck;
        for (int i = 1; i <= 3; ++i) {
            d->insertSlide(i);
            d->setTitle(i, QStringLiteral("利润分析"));
            d->setText(i, QStringLiteral("净利润增长较快。"));
        }
        return d;
    }();
    return *deck;
}

struct Kind {
    const char* suffix;
    std::function<bool(const QString&, QString*)> write;
    const char* mainPart; // what a finished file of the kind holds
};

const Kind& kindOf(const QString& suffix) {
    static const QList<Kind> kinds = {
        {"docx", [](const QString& p, QString* e) { return writeDocx(sampleDocument(), p, e); },
         "word/document.xml"},
        {"xlsx", [](const QString& p, QString* e) { return writeXlsx(sampleSheet(), p, e); },
         "xl/workbook.xml"},
        {"pptx", [](const QString& p, QString* e) { return writePptx(sampleSlides(), p, e); },
         "ppt/presentation.xml"},
    };
    for (const Kind& k : kinds)
        if (suffix == QLatin1String(k.suffix)) return k;
    throw std::logic_error("no such kind");
}

// Where the save is ended: at a step, or while the writer has written a part of the file (0.0: nothing).
struct KillPoint {
    const char* suffix;
    std::optional<SaveStep> step;
    double writtenPart = 0;
    bool reportSaved; // the finished file has its final name when the save ends there
};

void PrintTo(const KillPoint& k, std::ostream* os) {
    *os << k.suffix
        << (k.step ? " at step " + std::to_string(int(*k.step))
                   : " while writing, at " + std::to_string(k.writtenPart));
}

// The size of a whole file of the kind.
qint64 fullSize(const Kind& kind) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("whole.") + QLatin1String(kind.suffix));
    if (!kind.write(path, nullptr)) return -1;
    return QFileInfo(path).size();
}

// Runs the save in a child process ended at the point; gives the signal that ended it, 0 when it finished.
int saveInChildEndedAt(const QString& folder, const KillPoint& point) {
    const Kind& kind = kindOf(QLatin1String(point.suffix));
    const qint64 limit = point.step ? -1 : qint64(double(fullSize(kind)) * point.writtenPart);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        if (limit >= 0) {
            const rlimit size{rlim_t(limit), rlim_t(limit)};
            ::setrlimit(RLIMIT_FSIZE, &size);
        }
        saveWithoutOverwriting(folder, QStringLiteral("报告"), QLatin1String(point.suffix), kind.write,
                               nullptr, [&](SaveStep reached) {
                                   if (point.step == reached) ::raise(SIGKILL);
                               });
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

class InterruptedSave : public ::testing::TestWithParam<KillPoint> {};

TEST_P(InterruptedSave, LeavesOnlyFinishedFilesAfterTheNextStart) {
    const KillPoint& point = GetParam();
    const Kind& kind = kindOf(QLatin1String(point.suffix));
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("分析报告"));

    EXPECT_EQ(saveInChildEndedAt(folder, point), point.step ? SIGKILL : SIGXFSZ);
    removeInterruptedSaves(folder); // what the next start does

    const QStringList left =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const QString finalName = QStringLiteral("报告.") + QLatin1String(point.suffix);
    EXPECT_EQ(left, point.reportSaved ? QStringList{finalName} : QStringList{});
    for (const QString& name : left) {
        const PackageReader package(QDir(folder).filePath(name));
        ASSERT_TRUE(package.isOpen()) << name.toStdString();
        EXPECT_TRUE(package.xml(QLatin1String(kind.mainPart)).first_child()) << name.toStdString();
    }
    if (point.reportSaved && point.suffix == QLatin1String("docx")) {
        const PackageReader package(QDir(folder).filePath(finalName));
        const pugi::xml_document body = package.xml(QStringLiteral("word/document.xml"));
        EXPECT_EQ(paragraphText(body.select_node("//w:body/w:p").node()), kReportText);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMoment, InterruptedSave,
                         ::testing::Values(KillPoint{"docx", std::nullopt, 0.0, false},
                                           KillPoint{"docx", std::nullopt, 0.5, false},
                                           KillPoint{"docx", std::nullopt, 0.99, false},
                                           KillPoint{"xlsx", std::nullopt, 0.5, false},
                                           KillPoint{"pptx", std::nullopt, 0.5, false},
                                           KillPoint{"docx", SaveStep::Written, 0, false},
                                           KillPoint{"docx", SaveStep::Synced, 0, false},
                                           KillPoint{"docx", SaveStep::Renamed, 0, true},
                                           KillPoint{"docx", SaveStep::FolderSynced, 0, true}));

TEST(SaveWithoutOverwriting, TheFileReachesTheDiskBeforeItsNameAndTheNameAfter) {
    QTemporaryDir dir;
    QList<SaveStep> steps;
    QString error;
    const QString saved =
        saveWithoutOverwriting(dir.path(), QStringLiteral("报告"), QStringLiteral("docx"),
                               kindOf(QStringLiteral("docx")).write, &error, [&](SaveStep s) { steps << s; });
    EXPECT_EQ(saved, dir.filePath(QStringLiteral("报告.docx"))) << error.toStdString();
    EXPECT_EQ(steps, (QList<SaveStep>{SaveStep::Written, SaveStep::Synced, SaveStep::Renamed,
                                      SaveStep::FolderSynced}));
}

} // namespace
