#pragma once

#include <QList>
#include <QString>
#include <Qt>
#include <functional>

// What a real message box showed: its title, its text and the format its label takes that text in.
struct ShownMessageBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;      // the box's own setting
    Qt::TextFormat labelFormat = Qt::AutoText; // the label that draws the text
    QString labelText;
};

// Runs call, answers each message box it shows with the box's default button (OK, or the preselected one of
// a question) and returns what the boxes showed, in order.
QList<ShownMessageBox> messageBoxesShownBy(const std::function<void()>& call);
