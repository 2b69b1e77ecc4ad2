/*
 * Installs event filters that run a callback when a widget gains or loses the focus, leaving out
 * changes caused by popups and window activation. The hook belongs to the widget, so callers keep
 * no handle to it.
 */
#include "widgets/FocusHooks.h"

#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <QWidget>

bool isFocusMoveInWindow(const QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    // The cast is valid because the type check above lets only focus events through.
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

namespace {

class FocusHook : public QObject {
  public:
    FocusHook(QWidget* widget, QEvent::Type type, std::function<void()> action)
        : QObject(widget), type_(type), action_(std::move(action)) {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_ && isFocusMoveInWindow(event)) action_();
        // The event still reaches the widget, after the action has run.
        return QObject::eventFilter(watched, event);
    }

  private:
    QEvent::Type type_;
    std::function<void()> action_;
};

} // namespace

void onFocusIn(QWidget* widget, std::function<void()> action) {
    new FocusHook(widget, QEvent::FocusIn, std::move(action));
}

void onFocusOut(QWidget* widget, std::function<void()> action) {
    new FocusHook(widget, QEvent::FocusOut, std::move(action));
}
