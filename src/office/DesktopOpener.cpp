#include "office/DesktopOpener.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace {

// True when the desktop names a default application for the file's type, or when it cannot be asked.
bool desktopHasHandler(const QUrl& url) {
    if (!url.isLocalFile()) return true;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (tool.isEmpty()) return true;
    const QString mime = QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name();
    QProcess query;
    query.start(tool, {QStringLiteral("query"), QStringLiteral("default"), mime});
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished(1000);
        return true;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool openWithDesktop(const QUrl& url) {
    return desktopHasHandler(url) && QDesktopServices::openUrl(url);
}
