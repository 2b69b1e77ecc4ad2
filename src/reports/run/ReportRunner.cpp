/*
 * Runs a routine on a context that lives for this one call, then delivers its document if the run
 * completed without a shown failure. The delivery request only borrows from that context, so
 * delivery happens before the context goes out of scope.
 */
#include "reports/run/ReportRunner.h"

#include "common/MessageService.h"
#include "common/RunState.h"
#include "office/ReportDelivery.h"
#include "reports/run/ReportContext.h"

void deliverReport(const ReportContext& rc, ReportDelivery& delivery) {
    DeliveryRequest request;
    request.report = &rc.document;
    request.title = rc.fileTitle;
    // A null workbook or slide deck in the request stands for a part this report does not deliver.
    request.workbook = rc.deliverSheet ? rc.sheet.get() : nullptr;
    request.slides = rc.app.state.GeneratePpt && rc.slides.slideCount() > 0 ? &rc.slides : nullptr;
    delivery.deliver(request);
}

ReportOutcome runReport(AppContext& app, ReportDelivery& delivery, const ReportRoutine& routine,
                        const ReportProgress& progress, const std::function<void()>& finished) {
    ReportContext rc(app, progress);
    ReportOutcome outcome = routine(rc);
    if (finished) finished();
    // A run whose step failed has shown its one message and holds a half-made document: none is delivered.
    if (outcome == ReportOutcome::Completed && rc.failureShown) outcome = ReportOutcome::Stopped;
    if (outcome == ReportOutcome::Completed) deliverReport(rc, delivery);
    // A shown failure changes only Completed; a Cancelled or Stopped outcome reaches the caller as
    // the routine gave it.
    return outcome;
}

void MessageServiceNotifier::information(const QString& text, const QString& title) {
    messages_.info(text, title);
}

void MessageServiceNotifier::error(const QString& text, const QString& title) {
    messages_.error(text, title);
}
