/*
 * Builds the common parts of the input windows so that they look and behave alike. The input
 * helpers create a widget under the grid's parent, name it and hand it to addRow, which appends it
 * with its label as a new row; addButton does the same for a horizontal row.
 */
#include "masterdata/FormParts.h"

#include "widgets/NameList.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace FormParts {

DialogRunner execRunner() {
    return [](QDialog& dialog) { return dialog.exec(); };
}

void setUpDialog(QDialog* dialog, const QString& objectName, const QString& caption) {
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(caption);
    dialog->setModal(true);
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowMaximizeButtonHint &
                           ~Qt::WindowContextHelpButtonHint);
}

namespace {
void addRow(QGridLayout* layout, const QString& label, QWidget* input) {
    // An empty QGridLayout already reports one row, so the first input lands in row 1, the next in
    // row 2, and row 0 stays empty.
    const int row = layout->rowCount();
    auto* caption = new QLabel(label, input->parentWidget());
    caption->setBuddy(input);
    layout->addWidget(caption, row, 0);
    layout->addWidget(input, row, 1);
}
} // namespace

QLineEdit* addLineEdit(QGridLayout* layout, const QString& label, const QString& objectName, bool password) {
    // The layout must already belong to a window, otherwise parentWidget() is null and the input
    // starts without a parent.
    auto* edit = new QLineEdit(layout->parentWidget());
    edit->setObjectName(objectName);
    if (password) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*" for each character
    }
    addRow(layout, label, edit);
    return edit;
}

QComboBox* addChoiceList(QGridLayout* layout, const QString& label, const QString& objectName) {
    auto* list = new NameList(layout->parentWidget());
    list->setObjectName(objectName);
    addRow(layout, label, list);
    return list;
}

QPushButton* addButton(QHBoxLayout* row, const QString& objectName, const QString& caption) {
    auto* button = new QPushButton(caption, row->parentWidget());
    button->setObjectName(objectName);
    // Push buttons in a dialog are auto-default unless told otherwise; turning it off keeps Enter
    // in an input from clicking one.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

} // namespace FormParts
