#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {

// The first fresh database of a test program is built from the schema; later ones copy that file, which
// keeps hundreds of tests quick and still tests the real creation once per program.
QString templateDatabase() {
    static QTemporaryDir templateDir;
    static QString file;
    if (file.isEmpty()) {
        const QString path = templateDir.path() + "/template.db";
        Database db;
        QString error;
        if (!db.openFile(path, &error))
            throw std::runtime_error(("cannot create database: " + error).toStdString());
        db.close();
        file = path;
    }
    return file;
}

} // namespace

TestProgram::TestProgram() : folder(dir.path()), ctx{folder, db, state, messages} {
    folder.ensureExists();
    QFile::copy(templateDatabase(), folder.databaseFile());
    QFile(folder.databaseFile()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QString error;
    if (!db.open(folder, &error)) throw std::runtime_error(("cannot open database: " + error).toStdString());
}

TestProgram::~TestProgram() {
    db.close();
}

void TestProgram::loginDemo() {
    state.applyLogin("admin", "1", QStringLiteral("演示公司"), QStringLiteral("制造业"));
    state.applyMainWindowStart();
}
