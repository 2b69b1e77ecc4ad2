#pragma once

#include <QString>
#include <functional>

class MenuItemRef;
class QAction;
class QWidget;

// Connects a menu item or toolbar action of the main window (found by its object name) to its handler.
// Items start disabled until something connects them, so nothing offers a command that does not exist yet.
// The handler is kept with the item's action, so the tree window and the toolbars, which hold that action,
// run the same handler directly. Returns false when the window has no such item.
bool connectMenuItem(QWidget* mainWindow, const QString& objectName, std::function<void()> handler);
// The same for an item the menus name by a typed reference (a command, a family's topic or comprehensive
// item, a report button), so that renaming the item cannot leave its handler behind.
bool connectMenuItem(QWidget* mainWindow, const MenuItemRef& item, std::function<void()> handler);

// True once connectMenuItem has connected the item.
bool isMenuItemConnected(QWidget* mainWindow, const QString& objectName);

// Runs the handlers connected to the item, without going through the item; false when none is connected.
bool runMenuItemHandler(QAction* item);
bool runMenuItemHandler(QWidget* mainWindow, const QString& objectName);
