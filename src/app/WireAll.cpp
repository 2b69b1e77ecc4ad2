#include "app/Wiring.h"

#include "common/AppContext.h"
#include "office/DesktopReportDelivery.h"
#include "reports/run/ReportRunner.h"
#include "shell/ReportWiring.h"

#include <QObject>
#include <QStatusBar>
#include <QWidget>

namespace {

// Notices of the delivery go to a message box and stay readable in the main window's status line, so the
// path of a report that nothing could open is still there after the message is closed.
class StatusLineNotifier : public UserNotifier {
  public:
    StatusLineNotifier(MessageService& messages, QWidget* mainWindow)
        : boxes_(messages), window_(mainWindow) {}
    void information(const QString& text, const QString& title) override {
        showInStatusLine(text);
        boxes_.information(text, title);
    }
    void error(const QString& text, const QString& title) override {
        showInStatusLine(text);
        boxes_.error(text, title);
    }

  private:
    void showInStatusLine(const QString& text) {
        if (auto* bar = window_->findChild<QStatusBar*>()) bar->showMessage(text);
    }
    MessageServiceNotifier boxes_;
    QWidget* window_;
};

// The desktop's deliveries, a child of the main window so that they end with it.
class DesktopDeliveries : public QObject {
  public:
    DesktopDeliveries(AppContext& ctx, QWidget* mainWindow, const DesktopDeliverySetup& setup)
        : QObject(mainWindow), reportNotices(ctx.messages, mainWindow), documentNotices(ctx.messages),
          reports(setup.folder, reportNotices, setup.opener),
          documents(setup.folder, documentNotices, setup.opener) {}
    StatusLineNotifier reportNotices;
    MessageServiceNotifier documentNotices;
    DesktopReportDelivery reports;
    DesktopReportDelivery documents;
};

} // namespace

void wireAll(QWidget* mainWindow, AppContext& ctx, const Deliveries& deliveries) {
    wireMasterData(mainWindow, ctx);
    wireAnalysisSettings(mainWindow, ctx);
    wireStatements(mainWindow, ctx);
    wireReports(mainWindow, ctx, deliveries.reports);
    wireOneDocumentReports(mainWindow, ctx, deliveries.reports);
    wireDecisions(mainWindow, ctx, deliveries.documents);
    wireUserTables(mainWindow, ctx, deliveries.documents);
}

void wireAll(QWidget* mainWindow, AppContext& ctx, const DesktopDeliverySetup& setup) {
    auto* desktop = new DesktopDeliveries(ctx, mainWindow, setup);
    wireAll(mainWindow, ctx, Deliveries{desktop->reports, desktop->documents});
}

void wireAll(QWidget* mainWindow, AppContext& ctx) {
    wireAll(mainWindow, ctx, DesktopDeliverySetup{documentsReportFolder(), {}});
}
