#pragma once

#include <functional>

class QEvent;
class QWidget;

// Reactions to the keyboard focus entering or leaving an input, as the data dialogs use them to refill or
// check a box. Only a move of the focus between the controls of one window counts: a drop-down list's own
// popup opening or closing, or the whole window losing and regaining activation, leaves the input where
// it was and must not clear or re-check it.

// True for a focus-in or focus-out event that moves the focus between the controls of a window.
bool isFocusMoveInWindow(const QEvent* event);

// Runs the action when the widget gets (or loses) the focus through such a move.
void onFocusIn(QWidget* widget, std::function<void()> action);
void onFocusOut(QWidget* widget, std::function<void()> action);
