/*
 * A timer looks for the active modal box while call() is blocked in that box's own event loop.
 * Each box found is recorded first and then closed, which lets call() go on.
 */
#include "support/ShownMessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

QList<ShownMessageBox> messageBoxesShownBy(const std::function<void()>& call) {
    QList<ShownMessageBox> shown;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        ShownMessageBox seen{box->windowTitle(), box->text(), box->textFormat(), Qt::AutoText, {}};
        // The label is found by Qt's internal object name; if that finds nothing, labelText stays
        // empty and labelFormat stays AutoText.
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            seen.labelFormat = label->textFormat();
            seen.labelText = label->text();
        }
        shown.append(seen);
        QAbstractButton* answer = box->defaultButton();
        if (!answer) answer = box->button(QMessageBox::Ok);
        if (answer)
            answer->click();
        else
            box->reject();
    });
    // Has to run before call(), which does not return while a box is open.
    watcher.start();
    call();
    return shown;
}
