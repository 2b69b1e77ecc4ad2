#pragma once

#include <QIcon>

class QMainWindow;
class QToolBar;

// The pictures of the main window's twelve toolbar buttons (1 to 12), drawn in code so they scale cleanly.
QIcon toolbarIcon(int button);

// The main windows' fixed toolbar "Toolbar1": large pictures above their captions, never moved, floated or
// hidden through a context menu.
QToolBar* addFixedToolbar(QMainWindow* window);
