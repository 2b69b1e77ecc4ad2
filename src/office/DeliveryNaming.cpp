#include "office/DeliveryNaming.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextBoundaryFinder>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A file name holds at most 255 bytes (NAME_MAX of Linux file systems).
constexpr int kMaxFileNameBytes = 255;
// What a stem must leave room for: the report's counter "(9999)", a second one when the workbook or slides
// saved under the report's saved name find it taken, and ".docx", ".xlsx" or ".pptx".
constexpr int kReservedBytes = 2 * 6 + 5;

const QString kEllipsis = QStringLiteral("…");

// The temporary name of a file being saved; QTemporaryFile replaces the six X.
const QString kTemporaryPrefix = QStringLiteral(".保存中-");

int fileNameBytes(const QString& text) {
    return int(QFile::encodeName(text).size());
}

// The longest start (fromEnd: end) of text of whole characters that takes at most maxBytes in a file name.
// Characters are user-perceived ones, so neither a surrogate pair nor a base with its combining marks is
// split.
QString wholeCharactersWithin(const QString& text, int maxBytes, bool fromEnd) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    if (fromEnd) characters.toEnd();
    int kept = fromEnd ? int(text.size()) : 0;
    int bytes = 0;
    for (;;) {
        const int next = int(fromEnd ? characters.toPreviousBoundary() : characters.toNextBoundary());
        if (next < 0) break;
        const QString character = fromEnd ? text.mid(next, kept - next) : text.mid(kept, next - kept);
        bytes += fileNameBytes(character);
        if (bytes > maxBytes) break;
        kept = next;
    }
    return fromEnd ? text.mid(kept) : text.left(kept);
}

// The title's part of a file name within maxBytes: whole when it fits, else its start and its end joined by
// "…". The end (a third of the room) keeps the report's kind and topic, so the reports of one unit stay
// told apart.
QString shortenedWithin(const QString& name, int maxBytes) {
    if (fileNameBytes(name) <= maxBytes) return name;
    const int room = maxBytes - fileNameBytes(kEllipsis);
    const QString end = wholeCharactersWithin(name, room / 3, true);
    const QString start = wholeCharactersWithin(name, room - fileNameBytes(end), false);
    return start + kEllipsis + end;
}

// A name is taken by anything there, a link pointing nowhere included.
bool nameTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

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
    const QString stamp = QLatin1Char('_') + time.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    return shortenedWithin(name, kMaxFileNameBytes - kReservedBytes - fileNameBytes(stamp)) + stamp;
}

namespace {

// Makes what is written to path (a file or a folder) reach the disk; false (and error) when the system
// cannot.
bool syncToDisk(const QString& path, bool folder, QString* error) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    const int reason = errno;
    if (fd >= 0) ::close(fd);
    if (!synced && error) *error = qt_error_string(reason);
    return synced;
}

} // namespace

QString saveWithoutOverwriting(const QString& folder, const QString& stem, const QString& suffix,
                               const std::function<bool(const QString&, QString*)>& write, QString* error,
                               const std::function<void(SaveStep)>& reached) {
    auto step = [&](SaveStep s) {
        if (reached) reached(s);
    };
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        if (error) *error = QStringLiteral("无法建立文件夹“%1”").arg(QDir::toNativeSeparators(folder));
        return QString();
    }
    QTemporaryFile temp(dir.filePath(kTemporaryPrefix + QStringLiteral("XXXXXX.") + suffix));
    if (!temp.open()) {
        if (error) *error = temp.errorString();
        return QString();
    }
    temp.close();
    if (!write(temp.fileName(), error)) return QString();
    step(SaveStep::Written);
    // Renamed before its bytes are on the disk, a power cut could leave an empty file under the final name.
    if (!syncToDisk(temp.fileName(), false, error)) return QString();
    step(SaveStep::Synced);
    for (int n = 1; n < 10000; ++n) {
        const QString name = n == 1 ? stem : QStringLiteral("%1(%2)").arg(stem).arg(n);
        const QString target = dir.filePath(name + QLatin1Char('.') + suffix);
        if (nameTaken(target)) continue;
        QFile saved(temp.fileName());
        if (saved.rename(target)) {
            temp.setAutoRemove(false);
            step(SaveStep::Renamed);
            // The new name reaches the disk with the folder. Some file systems cannot sync a folder; the file
            // is saved all the same, so that is no failure.
            syncToDisk(folder, true, nullptr);
            step(SaveStep::FolderSynced);
            return target;
        }
        // Taken since the look above: the next name. Any other refusal is the system's, and says why.
        if (nameTaken(target)) continue;
        if (error) *error = saved.errorString();
        return QString();
    }
    if (error) *error = QStringLiteral("没有可用的文件名");
    return QString();
}

int removeInterruptedSaves(const QString& folder) {
    // Exactly the names the saver makes for the files the program saves, and the zip writer's temporaries
    // an earlier version left beside them.
    static const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(kTemporaryPrefix) +
        QStringLiteral("[A-Za-z0-9]{6}\\.(docx|xlsx|pptx)(\\.[A-Za-z0-9]{6})?")));
    const QDir dir(folder);
    int removed = 0;
    const QFileInfoList hidden = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& file : hidden) {
        if (!leftover.match(file.fileName()).hasMatch()) continue;
        if (file.ownerId() != ::geteuid()) continue; // another user's save may still be going on
        if (QFile::remove(file.absoluteFilePath())) ++removed;
    }
    return removed;
}
