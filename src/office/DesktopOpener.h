#pragma once

#include <QUrl>

// Opens a file with the desktop's default application. On a desktop without any application registered
// for the file's type, the launcher would still report success and then fail in the background; asking
// the desktop's MIME registry first lets the caller tell the user where the file is instead.
bool openWithDesktop(const QUrl& url);
