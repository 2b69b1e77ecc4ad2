#include "office/DeliveryNaming.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

QString reportFileStem(const QString& title, const QDateTime& time) {
    QString name;
    for (const QChar ch : title.trimmed()) {
        const bool bad = ch.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(ch);
        name += bad ? QLatin1Char('_') : ch;
    }
    // Hidden and relative names are not wanted either.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty()) name = QStringLiteral("分析报告");
    return name + QLatin1Char('_') + time.toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

QString saveWithoutOverwriting(const QString& folder, const QString& stem, const QString& suffix,
                               const std::function<bool(const QString&, QString*)>& write, QString* error) {
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        if (error) *error = QStringLiteral("无法建立文件夹“%1”").arg(QDir::toNativeSeparators(folder));
        return QString();
    }
    QTemporaryFile temp(dir.filePath(QStringLiteral(".保存中-XXXXXX.") + suffix));
    if (!temp.open()) {
        if (error) *error = temp.errorString();
        return QString();
    }
    temp.close();
    if (!write(temp.fileName(), error)) return QString();
    for (int n = 1; n < 10000; ++n) {
        const QString name = n == 1 ? stem : QStringLiteral("%1(%2)").arg(stem).arg(n);
        const QString target = dir.filePath(name + QLatin1Char('.') + suffix);
        if (QFileInfo::exists(target)) continue;
        if (QFile::rename(temp.fileName(), target)) {
            temp.setAutoRemove(false);
            return target;
        }
    }
    if (error) *error = QStringLiteral("没有可用的文件名");
    return QString();
}
