// The temporary files of report saves an earlier run did not finish are removed when the program starts,
// and nothing else in the reports folder is.
#include "common/AppFolder.h"
#include "common/Database.h"
#include "office/DeliveryNaming.h"
#include "shell/ProgramStart.h"
#include "support/QtPrinters.h"
#include "support/RecordingMessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

void writeFile(const QString& path, const QByteArray& content = "x") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// The name the saver gives its temporary file for suffix, as a save killed while writing would leave it.
QString interruptedSaveIn(const QString& folder, const QString& suffix) {
    QString temporary;
    saveWithoutOverwriting(folder, QStringLiteral("报告"), suffix, [&](const QString& path, QString*) {
        temporary = path;
        return false; // the write fails, so the saver removes its file: we put it back as a kill leaves it
    });
    EXPECT_FALSE(temporary.isEmpty());
    EXPECT_FALSE(QFile::exists(temporary));
    writeFile(temporary, "PK half a document");
    return QFileInfo(temporary).fileName();
}

struct Start {
    QTemporaryDir dir;
    AppFolder folder{dir.path()};
    QString reports = dir.filePath(QStringLiteral("分析报告"));
    Database db;
    RecordingMessageService messages;

    StartResult run(QLockFile& lock) { return startProgram(folder, lock, db, messages, reports); }
    QStringList reportsEntries() const {
        QStringList names =
            QDir(reports).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }
};

TEST(InterruptedSaves, LeftoversOfTheSaverAreRemovedAtStartAndNothingElse) {
    Start start;
    ASSERT_TRUE(QDir().mkpath(start.reports));
    const QDir reports(start.reports);
    QStringList leftovers;
    for (const QString& suffix : {QStringLiteral("docx"), QStringLiteral("xlsx"), QStringLiteral("pptx")})
        leftovers << interruptedSaveIn(start.reports, suffix);
    // What an earlier version left: the zip writer's own temporary beside the saver's, six characters more.
    for (const QString& name :
         {QStringLiteral(".保存中-AbC123.docx.x9Yz0Q"), QStringLiteral(".保存中-ZZZZZZ.pptx.000000")}) {
        writeFile(reports.filePath(name), "PK half a document");
        leftovers << name;
    }

    // The user's own files, some looking much like the saver's.
    const QStringList kept = {
        QStringLiteral("甲公司分析报告_20140105_093012.docx"),
        QStringLiteral("保存中-ABCDEF.docx"),          // not hidden
        QStringLiteral(".保存中-ABCDE.docx"),          // five characters
        QStringLiteral(".保存中-ABCDEFG.docx"),        // seven
        QStringLiteral(".保存中-ABC_EF.docx"),         // not a character the saver puts there
        QStringLiteral(".保存中-ABCDEF.docx.bak"),     // another suffix after it
        QStringLiteral(".保存中-ABCDEF.doc"),          // a suffix the program does not save
        QStringLiteral(".保存中-ABCDEF.DOCX"),         // nor in capitals
        QStringLiteral("x.保存中-ABCDEF.docx"),        // not at the start
        QStringLiteral(".保存中-ABCDEF.docx "),        // a blank after it
        QStringLiteral(".保存中-ABCDEF.docx.ABCDE"),   // five characters after the zip writer's dot
        QStringLiteral(".保存中-ABCDEF.docx.ABCDEFG"), // seven
        QStringLiteral(".保存中-ABCDEF.docx.ABC_EF"),  // not a character it puts there
        QStringLiteral(".保存中-ABCDEF.doc.ABCDEF"),   // after a suffix the program does not save
    };
    for (const QString& name : kept)
        writeFile(reports.filePath(name));
    // A folder, and a link to a user's file, under a leftover's name; a leftover's name one folder down.
    ASSERT_TRUE(reports.mkpath(QStringLiteral(".保存中-FOLDER.docx")));
    writeFile(reports.filePath(QStringLiteral(".保存中-FOLDER.docx/内容.docx")));
    writeFile(reports.filePath(QStringLiteral("目标.docx")));
    ASSERT_TRUE(QFile::link(reports.filePath(QStringLiteral("目标.docx")),
                            reports.filePath(QStringLiteral(".保存中-LINKED.docx"))));
    ASSERT_TRUE(reports.mkpath(QStringLiteral("旧报告")));
    writeFile(reports.filePath(QStringLiteral("旧报告/.保存中-NESTED.docx")));
    // A leftover's name on another user's file: that user's program may be saving it right now. Only an
    // administrator can give a file away; for any other user the case cannot be made here.
    const QString othersSave = reports.filePath(QStringLiteral(".保存中-OTHERS.docx"));
    writeFile(othersSave);
    const bool othersMade =
        ::geteuid() == 0 && ::chown(QFile::encodeName(othersSave).constData(), 65534, 65534) == 0;
    if (!othersMade) QFile::remove(othersSave);

    QStringList expected = start.reportsEntries();
    for (const QString& leftover : leftovers)
        expected.removeOne(leftover);
    ASSERT_EQ(expected.size(), start.reportsEntries().size() - leftovers.size());

    QLockFile lock(start.folder.lockFile());
    ASSERT_EQ(start.run(lock), StartResult::Ready);
    EXPECT_EQ(start.reportsEntries(), expected);
    EXPECT_TRUE(QFile::exists(reports.filePath(QStringLiteral("旧报告/.保存中-NESTED.docx"))));
    EXPECT_TRUE(QFile::exists(reports.filePath(QStringLiteral(".保存中-FOLDER.docx/内容.docx"))));
    EXPECT_EQ(QFile::exists(othersSave), othersMade);
    EXPECT_TRUE(start.messages.empty());
}

TEST(InterruptedSaves, ASecondStartLeavesTheSaveOfTheRunningProgramAlone) {
    Start start;
    ASSERT_TRUE(start.folder.ensureExists());
    ASSERT_TRUE(QDir().mkpath(start.reports));
    QLockFile running(start.folder.lockFile());
    ASSERT_TRUE(running.tryLock(0));
    const QString saving = interruptedSaveIn(start.reports, QStringLiteral("docx"));

    QLockFile second(start.folder.lockFile());
    EXPECT_EQ(start.run(second), StartResult::AlreadyRunning);
    EXPECT_EQ(start.reportsEntries(), QStringList{saving});

    // The first program ended without finishing it: the next start removes it.
    running.unlock();
    EXPECT_EQ(start.run(second), StartResult::Ready);
    EXPECT_TRUE(start.reportsEntries().isEmpty());
}

TEST(InterruptedSaves, AKilledBackupsCopyAndJournalAreRemovedAtStartAndTheGoodBackupStays) {
    Start start;
    const QString backups = start.folder.backupFolder();
    ASSERT_TRUE(QDir().mkpath(backups));
    const QDir dir(backups);
    writeFile(dir.filePath(QStringLiteral("VOLP.db")), "the last good copy");
    const QStringList leftovers = {QStringLiteral("VOLP.db.a1B2c3.part"),
                                   QStringLiteral("VOLP.db.a1B2c3.part-journal"),
                                   QStringLiteral("VOLP.db.ZZZZZZ.part")};
    for (const QString& name : leftovers)
        writeFile(dir.filePath(name), "half a copy");
    const QStringList kept = {
        QStringLiteral("VOLP.db"),
        QStringLiteral("VOLP.db.part"),            // no temporary's characters
        QStringLiteral("VOLP.db.a1B2c.part"),      // five of them
        QStringLiteral("VOLP.db.a1B2c3.part.bak"), // something after it
        QStringLiteral("VOLP.db.a1B2c3.part-wal"), // not the journal
        QStringLiteral("other.db.a1B2c3.part"),    // another file's copy
        QStringLiteral("说明.txt"),
    };
    for (const QString& name : kept.mid(1))
        writeFile(dir.filePath(name), "the user's");

    QLockFile lock(start.folder.lockFile());
    ASSERT_EQ(start.run(lock), StartResult::Ready);
    QStringList left = dir.entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(left, expected);
    QFile good(dir.filePath(QStringLiteral("VOLP.db")));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    EXPECT_EQ(good.readAll(), QByteArray("the last good copy"));
    EXPECT_TRUE(start.messages.empty());
}

TEST(InterruptedSaves, AStartWithoutAReportsFolderMakesNone) {
    Start start;
    QLockFile lock(start.folder.lockFile());
    EXPECT_EQ(start.run(lock), StartResult::Ready);
    EXPECT_FALSE(QFileInfo::exists(start.reports));
    EXPECT_TRUE(start.messages.empty());
}

} // namespace
