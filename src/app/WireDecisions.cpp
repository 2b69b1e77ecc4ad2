#include "app/Wiring.h"

#include "common/AppContext.h"
#include "decisions/DecisionWindows.h"
#include "shell/MenuWiring.h"

#include <QDialog>
#include <QWidget>
#include <memory>

// The worked solutions are delivered as reports are.
void wireDecisions(QWidget* mainWindow, AppContext& ctx, ReportDelivery& delivery) {
    for (const DecisionWindowEntry& e : decisionWindows()) {
        connectMenuItem(mainWindow, e.menuItem, [mainWindow, &ctx, &delivery, &e] {
            const std::unique_ptr<QDialog> window = e.make(ctx.messages, delivery, mainWindow);
            window->exec();
        });
    }
}
