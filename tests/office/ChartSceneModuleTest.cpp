// Finding and loading the chart scene module: where it is looked for, the first path that loads, and an
// OfficeError that says why when none does.
#include "office/ChartSceneModule.h"
#include "office/OfficeError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The loader's error, or nothing when it has a drawing.
std::optional<std::string> loadError(ChartSceneLoader& loader) {
    try {
        loader.drawing();
        return std::nullopt;
    } catch (const OfficeError& e) {
        return std::string(e.what());
    }
}

// Why QLibrary does not load the path.
std::string libraryError(const QString& path) {
    QLibrary library(path);
    library.load();
    return library.errorString().toStdString();
}

TEST(ChartSceneModule, IsLookedForBesideTheProgramThenWhereTheBuildPutIt) {
    const QStringList paths = chartSceneModulePaths();
    ASSERT_EQ(paths.size(), 2); // the tests' programs lie elsewhere than the module
    const QFileInfo built(paths[1]);
    EXPECT_TRUE(built.isAbsolute());
    EXPECT_TRUE(built.exists()) << paths[1].toStdString();
    EXPECT_EQ(paths[0], QCoreApplication::applicationDirPath() + u'/' + built.fileName());
}

TEST(ChartSceneLoader, AModuleThatIsNotThereIsAnOfficeErrorNamingWhereItWasLookedFor) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("libfa_chartscene.so"));
    ChartSceneLoader loader({missing});
    EXPECT_FALSE(loader.load());
    const auto error = loadError(loader);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("there is no " + missing.toStdString()), std::string::npos) << *error;
    // Asked again, the same answer: the module is not looked for on every chart.
    EXPECT_EQ(loadError(loader), error);
}

TEST(ChartSceneLoader, AFileThatIsNoLibraryIsRefusedWithQLibrarysReason) {
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("libfa_chartscene.so"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();
    const std::string why = libraryError(broken);
    ASSERT_FALSE(why.empty());
    ChartSceneLoader loader({broken});
    const auto error = loadError(loader);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("libfa_chartscene.so"), std::string::npos) << *error;
    EXPECT_NE(error->find(why), std::string::npos) << *error;
}

TEST(ChartSceneLoader, ALibraryWithoutTheEntryPointIsRefusedNamingIt) {
    const QString core = QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
    ASSERT_TRUE(QFileInfo::exists(core)) << core.toStdString();
    ChartSceneLoader loader({core});
    EXPECT_FALSE(loader.load());
    const auto error = loadError(loader);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(kChartSceneEntryPoint), std::string::npos) << *error;
}

TEST(ChartSceneLoader, TakesTheFirstPathThatLoads) {
    QTemporaryDir dir;
    ChartSceneLoader loader(QStringList{dir.filePath(QStringLiteral("libfa_chartscene.so"))} +
                            chartSceneModulePaths());
    EXPECT_TRUE(loader.load());
    EXPECT_EQ(loadError(loader), std::nullopt);
}

} // namespace
