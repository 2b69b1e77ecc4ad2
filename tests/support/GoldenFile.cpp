/*
 * Either compares a text with its golden file or rewrites that file, depending on the environment.
 * Both ways go through expectGoldenText, which takes the path from goldenPath. Only a failed
 * comparison needs firstDifference for its message.
 */
#include "support/GoldenFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QString goldenPath(const QString& relativePath) {
    return QStringLiteral(FA_FIXTURES_DIR "/golden/") + relativePath;
}

// The first line where the two texts part, for a readable failure.
QString firstDifference(const QString& expected, const QString& actual) {
    const QStringList e = expected.split(QLatin1Char('\n'));
    const QStringList a = actual.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(e.size(), a.size()); ++i) {
        const QString el = i < e.size() ? e[i] : QStringLiteral("<end of file>");
        const QString al = i < a.size() ? a[i] : QStringLiteral("<end of output>");
        if (el != al) return QStringLiteral("line %1\n  golden: %2\n  actual: %3").arg(i + 1).arg(el, al);
    }
    return {};
}

} // namespace

bool updatingGoldenFiles() {
    return qEnvironmentVariable("FA_UPDATE_GOLDEN") == QLatin1String("1");
}

void expectGoldenText(const QString& relativePath, const QString& actual) {
    const QString path = goldenPath(relativePath);
    if (updatingGoldenFiles()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write(actual.toUtf8());
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly))
        << "no golden file " << path.toStdString() << " (run with FA_UPDATE_GOLDEN=1 to make it)";
    const QString expected = QString::fromUtf8(in.readAll());
    // Comparing inside EXPECT_TRUE keeps the test framework from printing both texts in full.
    EXPECT_TRUE(expected == actual) << relativePath.toStdString() << " differs at "
                                    << firstDifference(expected, actual).toStdString();
}
