#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The texts of an input check's two messages and their title.
struct CheckMessages {
    QString empty;
    QString malformed;
    QString title;
};

// Why a typed figure was refused: the box (0-based in the order checked) and the message to show.
struct InputRefusal {
    int box = -1;
    QString text;
    QString title;
};

// Every box for emptiness first (no characters at all), then every box, trimmed, for its number form.
std::optional<InputRefusal> checkAllEmptyFirst(const QStringList& texts, const CheckMessages& messages);

// Box after box: empty, then the unchanged text's number form, so blanks around a figure refuse it.
std::optional<InputRefusal> checkBoxByBox(const QStringList& texts, const CheckMessages& messages);

// True when the text is a plain decimal number by the shared number check.
bool isNumberText(const QString& text);
