// The .xls reader process gives up its rights before it parses: code that a crafted workbook smuggles into
// it can read its input, and can neither reach other files, nor the network, nor start anything. Tried
// with the reader's own probe, which enters the sandbox exactly as a parse does and then attempts each.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QString readerBesideTests() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/finance-xls-reader");
}

// The probe's answer: "what" -> "allowed" / "refused", and "layers" -> the layers that hold.
QHash<QString, QString> probe(const QString& mode, const QString& input, const QString& other) {
    QProcess reader;
    reader.start(readerBesideTests(), {mode, input, other});
    EXPECT_TRUE(reader.waitForFinished(60'000));
    EXPECT_EQ(reader.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(reader.exitCode(), 0);
    QHash<QString, QString> answers;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(':');
        answers.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return answers;
}

} // namespace

TEST(XlsReaderSandbox, ParseCanReadItsInputAndNothingElseNorReachTheNetworkOrStartAnything) {
    QTemporaryDir dir;
    const QString input = QStringLiteral(FA_FIXTURES_DIR "/statements.xls");
    const QString other = dir.filePath(QStringLiteral("客户资料.txt")); // a file of the user's
    {
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("private");
    }
    struct Case {
        const char* mode;
        const char* layers;
        const char* readOther; // only the file-system layer keeps other files from being read
    };
    // Without Landlock (older kernels) the system-call filter still holds everything but reading.
    const bool kernelHasLandlock = syscall(SYS_landlock_create_ruleset, nullptr, 0, 1U) >= 1;
    const Case cases[] = {
        kernelHasLandlock ? Case{"--try-escape", "files calls", "refused"}
                          : Case{"--try-escape", "calls", "allowed"},
        {"--try-escape-without-landlock", "calls", "allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const QHash<QString, QString> answers = probe(QString::fromUtf8(c.mode), input, other);
        EXPECT_EQ(answers.value("layers"), QString::fromUtf8(c.layers));
        EXPECT_EQ(answers.value("read input"), "allowed");
        EXPECT_EQ(answers.value("read other file"), QString::fromUtf8(c.readOther));
        for (const char* attempt : {"write other file", "create file", "inet socket", "unix socket",
                                    "start process", "run program"})
            EXPECT_EQ(answers.value(QString::fromUtf8(attempt)), "refused") << attempt;
        // The user's file as it was, and nothing made beside it.
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "private");
        EXPECT_FALSE(QFile::exists(other + ".new"));
    }
}
