/*
 * Compares the help page built into the program with the copy on disk and rewrites the file only
 * when the two differ.
 */
#include "shell/HelpPage.h"

#include "common/AppFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

static void initHelpResources() {
    Q_INIT_RESOURCE(help);
}

bool writeHelpPage(const AppFolder& folder) {
    initHelpResources();
    QFile source(QStringLiteral(":/help/index.html"));
    if (!source.open(QIODevice::ReadOnly)) return false;
    const QByteArray page = source.readAll();

    const QString target = folder.helpFile();
    QFile existing(target);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == page) return true;
    existing.close();

    if (!AppFolder::makePrivateFolder(QFileInfo(target).absolutePath())) return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) return false;
    // A failed write needs no check here: commit() then returns false and leaves the previous page
    // in place.
    out.write(page);
    return out.commit();
}
