#include "shell/MenuWiring.h"

#include <QAction>
#include <QWidget>

namespace {
constexpr const char* ConnectedProperty = "faConnected";
}

bool connectMenuItem(QWidget* mainWindow, const QString& objectName, std::function<void()> handler) {
    QAction* action = mainWindow->findChild<QAction*>(objectName);
    if (!action) return false;
    QObject::connect(action, &QAction::triggered, mainWindow, [handler = std::move(handler)] { handler(); });
    action->setProperty(ConnectedProperty, true);
    action->setEnabled(true);
    return true;
}

bool isMenuItemConnected(QWidget* mainWindow, const QString& objectName) {
    QAction* action = mainWindow->findChild<QAction*>(objectName);
    return action && action->property(ConnectedProperty).toBool();
}
