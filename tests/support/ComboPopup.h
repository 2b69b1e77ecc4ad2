#pragma once

class QComboBox;
class QString;

// Picks an entry of a drop-down list with the mouse, as a user does: a click on the list (which takes the
// focus and opens its popup), then a click on the entry in the popup (which closes it and hands the focus
// back). The list's window must be shown and active. False when the popup did not open or the entry is
// not in it.
bool pickWithMouse(QComboBox* list, const QString& text);

// Shows the window and waits until it is the active window, so that focus events are delivered.
bool showActive(class QWidget* window);
