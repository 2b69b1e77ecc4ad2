/*
 * Wraps runReport in a window-modal dialog that lives for this one call, feeds it the report's
 * progress and turns its cancel button into the stop signal.
 */
#include "shell/ReportProgressDialog.h"

#include <QCoreApplication>
#include <QProgressDialog>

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
        // Pending events are handled here, so a click on cancel is seen by the check that follows.
        QCoreApplication::processEvents();
        return !dialog.wasCanceled();
    };
    return runReport(app, delivery, routine, progress, [&dialog] { dialog.close(); });
}
