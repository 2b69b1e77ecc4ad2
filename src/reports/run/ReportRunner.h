#pragma once

#include "office/UserNotifier.h"
#include "reports/run/ReportProgress.h"

#include <QString>
#include <functional>

class MessageService;
class ReportDelivery;
struct AppContext;
struct ReportContext;

// A report routine: fills the context's document and returns how it ended.
using ReportRoutine = std::function<ReportOutcome(ReportContext&)>;

// Hands a completed report to the delivery: the document, the scratch workbook when the report asks for it,
// and the slide deck when "不生成PPT" is off and the deck has slides.
void deliverReport(const ReportContext& rc, ReportDelivery& delivery);

// Runs a report routine on a fresh context and hands a completed document to the delivery, which saves and
// opens it. Returns the routine's outcome; Stopped, with nothing delivered, when a step of the run showed its
// failure (ReportContext::failureShown), whatever the routine returned. The program and the tests run every
// report through here; the window side passes a progress callback that shows a cancellable progress dialog,
// and closes the dialog in finished, which is called once the routine returned and before the delivery, so
// that the delivery's own notices are not behind it.
ReportOutcome runReport(AppContext& app, ReportDelivery& delivery, const ReportRoutine& routine,
                        const ReportProgress& progress = {}, const std::function<void()>& finished = {});

// The office layer's notices shown through the program's message service.
class MessageServiceNotifier : public UserNotifier {
  public:
    explicit MessageServiceNotifier(MessageService& messages) : messages_(messages) {}
    void information(const QString& text, const QString& title) override;
    void error(const QString& text, const QString& title) override;

  private:
    MessageService& messages_;
};
