/*
 * Checks the permission bits that opening a database leaves on the program folder, its db
 * subfolder and the database file. Each test builds a folder or file in a temporary directory,
 * opens it through Database and compares the modes read back with stat. Folders must end at 0700
 * and the file at 0600, whether they are new or existed with wider modes. A file that Database
 * refuses must keep the mode it had.
 */
#include "common/AppFolder.h"
#include "common/Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The permission bits of a file or folder as the system stores them, -1 when it does not exist.
int modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    // The mask removes the file type bits from st_mode, so a folder stored as 040700 compares
    // equal to 0700.
    return static_cast<int>(st.st_mode & 07777);
}

struct Expected {
    QString path;
    int mode;
};

void expectModes(const std::initializer_list<Expected>& expected) {
    for (const Expected& e : expected)
        EXPECT_EQ(modeOf(e.path), e.mode) << e.path.toStdString() << " is 0" << std::oct << modeOf(e.path);
}

} // namespace

TEST(ProgramFolder, IsPrivateToItsUserFromTheFirstStart) {
    QTemporaryDir dir;
    const AppFolder folder(dir.path() + "/data");
    Database db;
    QString error;
    ASSERT_TRUE(db.open(folder, &error)) << error.toStdString();
    db.exec("UPDATE corporation SET corp_name = corp_name"); // the journal takes the database's mode
    expectModes({{folder.root(), 0700}, {folder.root() + "/db", 0700}, {folder.databaseFile(), 0600}});
}

TEST(ProgramFolder, AFolderOfAnOlderVersionReadableByEveryoneIsTightenedAtStart) {
    QTemporaryDir dir;
    const AppFolder folder(dir.path() + "/data");
    {
        // The inner block ends this Database's lifetime before the modes are changed and the file
        // is opened a second time.
        Database older;
        ASSERT_TRUE(older.openFile(folder.databaseFile()));
    }
    ASSERT_TRUE(QFile::setPermissions(folder.databaseFile(), QFile::ReadOwner | QFile::WriteOwner |
                                                                 QFile::ReadGroup | QFile::ReadOther));
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder.root(), open));
    ASSERT_TRUE(QFile::setPermissions(folder.root() + "/db", open));
    // Confirms that the wide modes really took effect; otherwise the final check could pass
    // without anything having been tightened.
    expectModes({{folder.root(), 0755}, {folder.root() + "/db", 0755}, {folder.databaseFile(), 0644}});

    Database db;
    QString error;
    ASSERT_TRUE(db.open(folder, &error)) << error.toStdString();
    expectModes({{folder.root(), 0700}, {folder.root() + "/db", 0700}, {folder.databaseFile(), 0600}});
}

TEST(ProgramFolder, AnotherProgramsDatabaseKeepsItsMode) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/other.db";
    {
        Database other;
        ASSERT_TRUE(other.openFile(file));
        // Leaves a valid SQLite file that lacks one table of the program, which is enough for
        // openFile to refuse it.
        other.exec("DROP TABLE corporation");
    }
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                QFile::ReadOther));
    Database db;
    EXPECT_FALSE(db.openFile(file));
    expectModes({{file, 0644}});
}
