#pragma once

#include <QIcon>

// The pictures of the main window's twelve toolbar buttons (1 to 12), drawn in code so they scale cleanly.
QIcon toolbarIcon(int button);
