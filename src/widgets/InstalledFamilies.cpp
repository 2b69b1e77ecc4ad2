#include "widgets/InstalledFamilies.h"

#include <QFontDatabase>

QStringList installedFamilies(const QStringList& preferred) {
    // One list of the machine's families: each QFontDatabase::hasFamily builds it anew.
    const QStringList machine = QFontDatabase::families();
    QStringList found;
    for (const QString& family : preferred)
        if (machine.contains(family, Qt::CaseInsensitive)) found << family;
    return found.isEmpty() ? preferred : found;
}
