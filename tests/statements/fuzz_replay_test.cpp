// Replays the fuzz corpus, its regression cases among them, through the fuzz target's own entry. Each
// file is named by how it must end, "read-..." or "refused-...": opened as the import opens a workbook,
// or, for a .bin file, taken as the output of the reader process.
#include "FuzzEntry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FuzzCorpus, EveryInputEndsInItsCellsOrTheBrokenWorkbookMessage) {
    const QDir corpus(QStringLiteral(FA_FIXTURES_DIR "/fuzz/workbook"));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    QTemporaryDir dir;
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(name.startsWith("read-") || name.startsWith("refused-"));
        QFile f(corpus.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Written without its extension: the readers tell the kind of a workbook by its content.
        const FuzzOutcomes got = feedWorkbookReaders(f.readAll(), dir.filePath("input"), true);
        EXPECT_EQ(name.endsWith(".bin") ? got.transfer : got.openWorkbook,
                  name.startsWith("read-") ? FuzzOutcome::Read : FuzzOutcome::Refused);
    }
}
