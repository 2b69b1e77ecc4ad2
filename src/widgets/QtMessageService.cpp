/*
 * Puts each message or question in a QMessageBox that lives on the stack. exec() blocks until the
 * user answers, so the box is gone by the time the caller goes on.
 */
#include "widgets/QtMessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
QMessageBox::Icon toQt(MessageService::Icon icon) {
    switch (icon) {
    case MessageService::Icon::Error:
        return QMessageBox::Critical;
    case MessageService::Icon::Information:
        return QMessageBox::Information;
    case MessageService::Icon::Warning:
        return QMessageBox::Warning;
    case MessageService::Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void QtMessageService::show(Icon icon, const QString& text, const QString& title) {
    QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

bool QtMessageService::ask(const QString& text, const QString& title, bool defaultYes) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // This picks the button that Enter presses; Escape or closing the box gives No whatever
    // defaultYes is.
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    // New labels leave the buttons' standard identity alone, so exec() still returns
    // QMessageBox::Yes; the & keeps Alt+Y and Alt+N working.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
    return box.exec() == QMessageBox::Yes;
}
