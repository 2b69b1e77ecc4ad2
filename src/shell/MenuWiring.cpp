#include "shell/MenuWiring.h"

#include "shell/MainMenus.h"

#include <QAction>
#include <QList>
#include <QWidget>

namespace {

constexpr const char* ConnectedProperty = "faConnected";

// The handlers of one item, in connection order as the item runs them; a child of its action, so it ends
// with it.
class MenuHandlers : public QObject {
  public:
    explicit MenuHandlers(QAction* item) : QObject(item) { setObjectName(QStringLiteral("menuHandlers")); }
    QList<std::function<void()>> handlers;
};

MenuHandlers* handlersOf(QAction* item, bool create) {
    auto* found = dynamic_cast<MenuHandlers*>(
        item->findChild<QObject*>(QStringLiteral("menuHandlers"), Qt::FindDirectChildrenOnly));
    if (!found && create) found = new MenuHandlers(item);
    return found;
}

} // namespace

bool connectMenuItem(QWidget* mainWindow, const QString& objectName, std::function<void()> handler) {
    QAction* action = mainWindow->findChild<QAction*>(objectName);
    if (!action) return false;
    handlersOf(action, true)->handlers.append(handler);
    QObject::connect(action, &QAction::triggered, mainWindow, [handler = std::move(handler)] { handler(); });
    action->setProperty(ConnectedProperty, true);
    action->setEnabled(true);
    return true;
}

bool connectMenuItem(QWidget* mainWindow, const MenuItemRef& item, std::function<void()> handler) {
    return connectMenuItem(mainWindow, item.objectName(), std::move(handler));
}

bool isMenuItemConnected(QWidget* mainWindow, const QString& objectName) {
    QAction* action = mainWindow->findChild<QAction*>(objectName);
    return action && action->property(ConnectedProperty).toBool();
}

bool runMenuItemHandler(QAction* item) {
    const MenuHandlers* registry = item ? handlersOf(item, false) : nullptr;
    if (!registry) return false;
    // A copy, so a handler that connects items anew cannot pull itself away while it runs.
    const QList<std::function<void()>> run = registry->handlers;
    for (const std::function<void()>& handler : run)
        handler();
    return !run.isEmpty();
}

bool runMenuItemHandler(QWidget* mainWindow, const QString& objectName) {
    return runMenuItemHandler(mainWindow->findChild<QAction*>(objectName));
}
