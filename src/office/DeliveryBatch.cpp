/*
 * Collects the files of a run that could not be saved or opened and reports them in grouped
 * messages when the outermost batch of the thread is destroyed. That batch registers itself in a
 * thread-local pointer, which deliveries reach through current() to add their entries. Its
 * destructor unregisters it and then empties both lists, errors before notices. The message texts
 * are built by free functions, which deliveries outside a batch use too.
 */
#include "office/DeliveryBatch.h"

#include "office/UserNotifier.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The reports of a run are made and delivered on the thread of the windows, one after another.
thread_local DeliveryBatch* openBatch = nullptr;
} // namespace

// A nested batch finds the pointer set and leaves it alone, so current() keeps returning the outer
// batch and the nested one's lists stay empty.
DeliveryBatch::DeliveryBatch() : outermost_(openBatch == nullptr) {
    if (outermost_) openBatch = this;
}

DeliveryBatch::~DeliveryBatch() {
    if (!outermost_) return;
    // Cleared before telling, so that a delivery made while a message is shown no longer adds to
    // the lists being emptied.
    openBatch = nullptr;
    tellUnsaved();
    tellUnopened();
}

void DeliveryBatch::tellUnsaved() {
    // One error per notifier and folder, naming every document that could not be saved there.
    while (!unsaved_.isEmpty()) {
        // Moved out of the list, so the erasing below cannot invalidate it and each round shortens
        // the list.
        const Unsaved first = unsaved_.takeFirst();
        QStringList lines{QStringLiteral("%1（%2）：%3").arg(first.title, first.what, first.why)};
        for (auto it = unsaved_.begin(); it != unsaved_.end();) {
            if (it->notifier == first.notifier && it->folder == first.folder) {
                lines << QStringLiteral("%1（%2）：%3").arg(it->title, it->what, it->why);
                // erase already gives the following entry, so only the other branch advances. With
                // one notifier and folders A, B, A, the first round tells both A entries and the
                // second tells B.
                it = unsaved_.erase(it);
            } else {
                ++it;
            }
        }
        first.notifier->error(lines.size() == 1 ? unsavedFileNotice(first.what, first.folder, first.why)
                                                : unsavedFilesNotice(first.folder, lines),
                              deliveryNoticeTitle());
    }
}

void DeliveryBatch::tellUnopened() {
    // One notice per notifier and folder (a run has one of each); a lone file keeps its own notice.
    while (!unopened_.isEmpty()) {
        const Unopened first = unopened_.takeFirst();
        const QString folder = QFileInfo(first.path).absolutePath();
        int count = 1;
        for (auto it = unopened_.begin(); it != unopened_.end();) {
            if (it->notifier == first.notifier && QFileInfo(it->path).absolutePath() == folder) {
                ++count;
                it = unopened_.erase(it);
            } else {
                ++it;
            }
        }
        first.notifier->information(count == 1 ? unopenedFileNotice(first.what, first.path)
                                               : unopenedFilesNotice(count, folder),
                                    deliveryNoticeTitle());
    }
}

DeliveryBatch* DeliveryBatch::current() {
    return openBatch;
}

void DeliveryBatch::keepUnsaved(UserNotifier& notifier, const QString& folder, const QString& what,
                                const QString& title, const QString& why) {
    // Only the notifier's address is kept, so the notifier must outlive the batch.
    unsaved_.append({&notifier, folder, what, title, why});
}

void DeliveryBatch::keepUnopened(UserNotifier& notifier, const QString& path, const QString& what) {
    unopened_.append({&notifier, path, what});
}

QString unopenedFileNotice(const QString& what, const QString& path) {
    // Both texts go into one arg call, so a "%1" inside a path is not taken for a placeholder.
    return QStringLiteral("%1已保存为“%2”，但没有可以打开它的程序。")
        .arg(what, QDir::toNativeSeparators(path));
}

QString unopenedFilesNotice(int count, const QString& folder) {
    return QStringLiteral("%1个文件已保存在文件夹“%2”中，但没有可以打开它们的程序。")
        .arg(count)
        .arg(QDir::toNativeSeparators(folder));
}

QString unsavedFileNotice(const QString& what, const QString& folder, const QString& why) {
    return QStringLiteral("%1无法保存到“%2”：%3").arg(what, QDir::toNativeSeparators(folder), why);
}

QString unsavedFilesNotice(const QString& folder, const QStringList& lines) {
    return QStringLiteral("%1个文件无法保存到“%2”：\n")
               .arg(lines.size())
               .arg(QDir::toNativeSeparators(folder)) +
           lines.join(QLatin1Char('\n'));
}

const QString& deliveryNoticeTitle() {
    // Built on the first call, so it is ready even for another file's static initialisation.
    static const QString title = QStringLiteral("分析报告");
    return title;
}
