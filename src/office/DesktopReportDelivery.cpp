/*
 * Carries out a delivery: saves the report, opens it, then does the same for the optional workbook
 * and slides under the name the report received. A file that fails to save or open is passed to
 * the thread's open DeliveryBatch, or told through the notifier when there is none. Failure of the
 * report ends the delivery, while failure of a companion file does not stop the other.
 */
#include "office/DesktopReportDelivery.h"

#include "office/DeliveryBatch.h"
#include "office/DeliveryNaming.h"
#include "office/DesktopOpener.h"
#include "office/Document.h"
#include "office/DocxWriter.h"
#include "office/PptxWriter.h"
#include "office/UserNotifier.h"
#include "office/XlsxWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString& kTitle = deliveryNoticeTitle();
}

QString documentsReportFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("分析报告"));
}

DesktopReportDelivery::DesktopReportDelivery(QString folder, UserNotifier& notifier, Opener opener,
                                             Clock clock)
    : folder_(std::move(folder)), notifier_(notifier), opener_(std::move(opener)), clock_(std::move(clock)) {
    // Calling an empty std::function throws, so both get a default here and the other methods call
    // them unchecked.
    if (!opener_) opener_ = openWithDesktop;
    if (!clock_) clock_ = [] { return QDateTime::currentDateTime(); };
}

DeliveredFile DesktopReportDelivery::open(const QString& path, const QString& what) {
    // The result carries the path even when opening fails, since the file itself is saved.
    DeliveredFile file{path, opener_(QUrl::fromLocalFile(path))};
    if (file.opened) return file;
    if (DeliveryBatch* batch = DeliveryBatch::current())
        batch->keepUnopened(notifier_, path, what);
    else
        notifier_.information(unopenedFileNotice(what, path), kTitle);
    return file;
}

void DesktopReportDelivery::tellUnsaved(const QString& what, const QString& title, const QString& why) {
    if (DeliveryBatch* batch = DeliveryBatch::current())
        batch->keepUnsaved(notifier_, folder_, what, title, why);
    else
        notifier_.error(unsavedFileNotice(what, folder_, why), kTitle);
}

DeliveryResult DesktopReportDelivery::deliver(const DeliveryRequest& request) {
    DeliveryResult result;
    if (!request.report) {
        result.error = QStringLiteral("没有要保存的分析报告");
        notifier_.error(result.error, kTitle);
        return result;
    }
    // The clock is read once per delivery; the companion files reuse the resulting name instead of
    // asking again.
    const QString stem = reportFileStem(request.title, clock_());
    const QString reportPath = saveWithoutOverwriting(
        folder_, stem, QStringLiteral("docx"),
        [&](const QString& path, QString* error) { return writeDocx(*request.report, path, error); },
        &result.error);
    if (reportPath.isEmpty()) {
        tellUnsaved(QStringLiteral("分析报告"), request.title, result.error);
        return result;
    }
    // Stands for the report alone: a workbook or slides failing later set error but leave this
    // true.
    result.saved = true;
    result.report = open(reportPath, QStringLiteral("分析报告"));

    // The workbook and slides go beside the report, under its name.
    const QString savedStem = QFileInfo(reportPath).completeBaseName();
    // Saves and opens one companion file. If the report became stem(2).docx, the workbook is tried
    // as stem(2).xlsx, and as stem(2)(2).xlsx when that is taken. A failure gives nullopt, and its
    // reason replaces any earlier one in result.error.
    auto besides = [&](const QString& suffix, const QString& what,
                       auto writer) -> std::optional<DeliveredFile> {
        QString why;
        const QString path = saveWithoutOverwriting(folder_, savedStem, suffix, writer, &why);
        if (path.isEmpty()) {
            result.error = why;
            tellUnsaved(what, request.title, why);
            return std::nullopt;
        }
        return open(path, what);
    };
    if (request.workbook)
        result.workbook = besides(
            QStringLiteral("xlsx"), QStringLiteral("辅助表格"),
            [&](const QString& path, QString* error) { return writeXlsx(*request.workbook, path, error); });
    if (request.slides)
        result.slides = besides(
            QStringLiteral("pptx"), QStringLiteral("结论幻灯片"),
            [&](const QString& path, QString* error) { return writePptx(*request.slides, path, error); });
    return result;
}
