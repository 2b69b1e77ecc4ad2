/*
 * Carries one ReportContext and its progress dialog across separate calls: open makes both, append
 * and close run a further step on the same context, and close hands a completed document to the
 * delivery. An empty rc_ is the sign that nothing is open, so each way of ending the document
 * resets it.
 */
#include "shell/OneDocumentRun.h"

#include "reports/frame/ReportContext.h"

#include <QCoreApplication>
#include <QProgressDialog>

OneDocumentRun::OneDocumentRun(AppContext& app, ReportDelivery& delivery, QWidget* parent)
    : app_(app), delivery_(delivery), parent_(parent) {}

OneDocumentRun::~OneDocumentRun() = default;

ReportOutcome OneDocumentRun::open(const QString& progressLabel, const TextChartLayout& layout,
                                   const Step& section) {
    drop();
    layout_ = layout;
    dialog_ = std::make_unique<QProgressDialog>(progressLabel, QStringLiteral("取消"), 0, 1, parent_);
    dialog_->setWindowModality(Qt::WindowModal);
    // Reaching the maximum must neither close nor reset the dialog, since later sections go on
    // reporting into it.
    dialog_->setMinimumDuration(500);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    QProgressDialog* dialog = dialog_.get();
    const ReportProgress progress = [dialog](int done, int total) {
        if (dialog->maximum() != total) dialog->setMaximum(total);
        dialog->setValue(done);
        QCoreApplication::processEvents();
        return !dialog->wasCanceled();
    };
    rc_ = std::make_unique<ReportContext>(app_, progress);
    return run(section, true);
}

ReportOutcome OneDocumentRun::append(const Step& section) {
    if (!rc_) return ReportOutcome::Stopped;
    return run(section, false);
}

ReportOutcome OneDocumentRun::close(const Step& closing) {
    if (!rc_) return ReportOutcome::Stopped;
    const ReportOutcome outcome = run(closing, false);
    // A cancelled closing has already emptied rc_ through run, so there is nothing left to
    // deliver.
    if (!rc_) return outcome;
    // The dialog goes first, so the delivery's own notices are not behind it.
    dialog_.reset();
    if (outcome == ReportOutcome::Completed) deliverReport(*rc_, delivery_);
    rc_.reset();
    return outcome;
}

ReportOutcome OneDocumentRun::run(const Step& step, bool first) {
    const ReportOutcome outcome = step(*rc_);
    if (outcome == ReportOutcome::Cancelled || (first && outcome == ReportOutcome::Stopped)) drop();
    return outcome;
}

void OneDocumentRun::drop() {
    // The context goes first because the progress callback it was given points at the dialog.
    rc_.reset();
    dialog_.reset();
}
