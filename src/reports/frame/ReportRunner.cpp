#include "reports/frame/ReportRunner.h"

#include "common/MessageService.h"
#include "office/ReportDelivery.h"
#include "reports/frame/ReportContext.h"

#include <QCoreApplication>
#include <QProgressDialog>

void deliverReport(const ReportContext& rc, ReportDelivery& delivery) {
    DeliveryRequest request;
    request.report = &rc.document;
    request.title = rc.fileTitle;
    request.workbook = rc.deliverSheet ? rc.sheet.get() : nullptr;
    delivery.deliver(request);
}

ReportOutcome runReport(AppContext& app, ReportDelivery& delivery, const ReportRoutine& routine,
                        const ReportProgress& progress) {
    ReportContext rc(app, progress);
    const ReportOutcome outcome = routine(rc);
    if (outcome == ReportOutcome::Completed) deliverReport(rc, delivery);
    return outcome;
}

ReportOutcome runReportWithProgress(AppContext& app, ReportDelivery& delivery, QWidget* parent,
                                    const QString& label, const ReportRoutine& routine) {
    QProgressDialog dialog(label, QStringLiteral("取消"), 0, 1, parent);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(500);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    const ReportProgress progress = [&dialog](int done, int total) {
        if (dialog.maximum() != total) dialog.setMaximum(total);
        dialog.setValue(done);
        QCoreApplication::processEvents();
        return !dialog.wasCanceled();
    };
    ReportContext rc(app, progress);
    const ReportOutcome outcome = routine(rc);
    // Closed first, so the delivery's own notices do not sit behind it.
    dialog.close();
    if (outcome == ReportOutcome::Completed) deliverReport(rc, delivery);
    return outcome;
}

void MessageServiceNotifier::information(const QString& text, const QString& title) {
    messages_.info(text, title);
}

void MessageServiceNotifier::error(const QString& text, const QString& title) {
    messages_.error(text, title);
}
