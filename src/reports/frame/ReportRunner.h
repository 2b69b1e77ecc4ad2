#pragma once

#include "office/UserNotifier.h"
#include "reports/frame/ReportProgress.h"

#include <QString>
#include <functional>
#include <memory>

class MessageService;
class QProgressDialog;
class QWidget;
class ReportDelivery;
struct AppContext;
struct ReportContext;

// A report routine: fills the context's document and returns how it ended.
using ReportRoutine = std::function<ReportOutcome(ReportContext&)>;

// Hands a completed report to the delivery.
void deliverReport(const ReportContext& rc, ReportDelivery& delivery);

// Runs a report routine on a fresh context and hands a completed document (with the scratch workbook when
// the report asks for it) to the delivery, which saves and opens it. Returns the routine's outcome.
ReportOutcome runReport(AppContext& app, ReportDelivery& delivery, const ReportRoutine& routine,
                        const ReportProgress& progress = {});

// The same with a cancellable progress dialog over the parent window while the report is built.
ReportOutcome runReportWithProgress(AppContext& app, ReportDelivery& delivery, QWidget* parent,
                                    const QString& label, const ReportRoutine& routine);

// The office layer's notices shown through the program's message service.
class MessageServiceNotifier : public UserNotifier {
  public:
    explicit MessageServiceNotifier(MessageService& messages) : messages_(messages) {}
    void information(const QString& text, const QString& title) override;
    void error(const QString& text, const QString& title) override;

  private:
    MessageService& messages_;
};
