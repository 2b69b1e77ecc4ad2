#include "shell/MenuWiring.h"

#include <QAction>
#include <QHash>
#include <QWidget>

namespace {

constexpr const char* ConnectedProperty = "faConnected";

// The handlers of a main window's items by name; a child of the window, so it ends with it.
class MenuHandlers : public QObject {
  public:
    explicit MenuHandlers(QWidget* mainWindow) : QObject(mainWindow) {
        setObjectName(QStringLiteral("menuHandlers"));
    }
    // In connection order, as the item runs them.
    QHash<QString, QList<std::function<void()>>> handlers;
};

MenuHandlers* handlersOf(QWidget* mainWindow, bool create) {
    auto* found = dynamic_cast<MenuHandlers*>(
        mainWindow->findChild<QObject*>(QStringLiteral("menuHandlers"), Qt::FindDirectChildrenOnly));
    if (!found && create) found = new MenuHandlers(mainWindow);
    return found;
}

} // namespace

bool connectMenuItem(QWidget* mainWindow, const QString& objectName, std::function<void()> handler) {
    QAction* action = mainWindow->findChild<QAction*>(objectName);
    if (!action) return false;
    handlersOf(mainWindow, true)->handlers[objectName].append(handler);
    QObject::connect(action, &QAction::triggered, mainWindow, [handler = std::move(handler)] { handler(); });
    action->setProperty(ConnectedProperty, true);
    action->setEnabled(true);
    return true;
}

bool isMenuItemConnected(QWidget* mainWindow, const QString& objectName) {
    QAction* action = mainWindow->findChild<QAction*>(objectName);
    return action && action->property(ConnectedProperty).toBool();
}

bool runMenuItemHandler(QWidget* mainWindow, const QString& objectName) {
    const MenuHandlers* registry = handlersOf(mainWindow, false);
    if (!registry) return false;
    // A copy, so a handler that connects items anew cannot pull itself away while it runs.
    const QList<std::function<void()>> run = registry->handlers.value(objectName);
    for (const std::function<void()>& handler : run)
        handler();
    return !run.isEmpty();
}
