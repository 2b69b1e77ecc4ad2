#include "office/DeliveryBatch.h"

#include "office/UserNotifier.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The reports of a run are made and delivered on the thread of the windows, one after another.
thread_local DeliveryBatch* openBatch = nullptr;
} // namespace

DeliveryBatch::DeliveryBatch() : outermost_(openBatch == nullptr) {
    if (outermost_) openBatch = this;
}

DeliveryBatch::~DeliveryBatch() {
    if (!outermost_) return;
    openBatch = nullptr;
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

void DeliveryBatch::keepUnopened(UserNotifier& notifier, const QString& path, const QString& what) {
    unopened_.append({&notifier, path, what});
}

QString unopenedFileNotice(const QString& what, const QString& path) {
    return QStringLiteral("%1已保存为“%2”，但没有可以打开它的程序。")
        .arg(what, QDir::toNativeSeparators(path));
}

QString unopenedFilesNotice(int count, const QString& folder) {
    return QStringLiteral("%1个文件已保存在文件夹“%2”中，但没有可以打开它们的程序。")
        .arg(count)
        .arg(QDir::toNativeSeparators(folder));
}

const QString& deliveryNoticeTitle() {
    static const QString title = QStringLiteral("分析报告");
    return title;
}
