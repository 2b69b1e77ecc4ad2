#pragma once

#include <QList>
#include <QString>
#include <functional>

class QLineEdit;
class QVBoxLayout;
class QWidget;

// Lays out a problem sentence as rows of labels with text boxes between them: "{n}" places box n, '\n'
// starts a new row. Labels are named Label1, Label2, … in reading order; the label before a box is its
// buddy. Returns the boxes in the order of their numbers.
QList<QLineEdit*> layOutSentence(QWidget* owner, QVBoxLayout* layout, const QString& sentence,
                                 const std::function<QLineEdit*(int)>& makeBox);
