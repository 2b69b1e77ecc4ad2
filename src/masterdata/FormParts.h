#pragma once

#include <QString>
#include <functional>

class QComboBox;
class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// Small building blocks of the master-data input windows: labelled inputs (the label is the input's buddy)
// and a button row; and the way a window opens a nested modal dialog, replaceable so tests can drive it.
namespace FormParts {

// Shows a nested modal dialog and returns its result; tests set their own to fill and click the dialog.
using DialogRunner = std::function<int(QDialog&)>;
DialogRunner execRunner();

// A modal, centred dialog without a maximise button.
void setUpDialog(QDialog* dialog, const QString& objectName, const QString& caption);

QLineEdit* addLineEdit(QGridLayout* layout, const QString& label, const QString& objectName,
                       bool password = false);
// A drop-down list that offers a choice only (no typing).
QComboBox* addChoiceList(QGridLayout* layout, const QString& label, const QString& objectName);
QPushButton* addButton(QHBoxLayout* row, const QString& objectName, const QString& caption);

} // namespace FormParts
