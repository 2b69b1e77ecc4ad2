#pragma once

#include <QIcon>

class QMainWindow;
class QToolBar;
enum class ToolbarButton;

// The pictures of the main window's twelve toolbar buttons, drawn in code so they scale cleanly.
QIcon toolbarIcon(ToolbarButton button);

// The main windows' fixed toolbar "Toolbar1": large pictures above their captions, never moved, floated or
// hidden through a context menu.
QToolBar* addFixedToolbar(QMainWindow* window);
