/*
 * Builds the shared frame of the model windows and passes their messages and finished documents on
 * to the two services given to the constructor. Both services are held as references, so they must
 * outlive the window. Buttons and boxes are created as children of the window, which deletes them
 * with itself; arranging them is left to the caller.
 */
#include "decisions/DecisionWindow.h"

#include "common/MessageService.h"
#include "decisions/InputCheck.h"
#include "office/Document.h"
#include "office/ReportDelivery.h"

#include <QLineEdit>
#include <QPushButton>

DecisionWindow::DecisionWindow(const QString& name, const QString& caption, MessageService& messages,
                               ReportDelivery& delivery, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      messages_(messages), delivery_(delivery) {
    setObjectName(name);
    setWindowTitle(caption);
    setModal(true);
}

QPushButton* DecisionWindow::makeButton(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a text box
    // would then click one.
    button->setAutoDefault(false);
    return button;
}

QPushButton* DecisionWindow::makeExitButton(const QString& caption) {
    QPushButton* button = makeButton(QStringLiteral("Command2"), caption);
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

QLineEdit* DecisionWindow::makeBox(const QString& name) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setAccessibleName(name);
    return box;
}

void DecisionWindow::inform(const QString& text, const QString& title) {
    messages_.info(text, title);
}

void DecisionWindow::refuse(const InputRefusal& refusal, const QList<QWidget*>& boxes) {
    inform(refusal.text, refusal.title);
    // A box number outside the list leaves the focus where it is; the message has been shown
    // either way.
    if (refusal.box >= 0 && refusal.box < boxes.size()) boxes[refusal.box]->setFocus();
}

void DecisionWindow::deliver(const Document& document) {
    delivery_.deliver(DeliveryRequest{&document, windowTitle(), nullptr, nullptr});
}
