/*
 * Stores each call in one list, in order, without showing a window.
 */
#include "support/RecordingMessageService.h"

void RecordingMessageService::show(Icon icon, const QString& text, const QString& title) {
    // A plain message has no preselected answer, so the last value is only a filler.
    messages.append({icon, text, title, true});
}

bool RecordingMessageService::ask(const QString& text, const QString& title, bool defaultYes) {
    messages.append({Icon::Question, text, title, defaultYes});
    // Prepared answers are used up in the order they were queued.
    return answers_.isEmpty() ? defaultAnswer : answers_.takeFirst();
}

QStringList RecordingMessageService::texts() const {
    QStringList out;
    for (const Message& m : messages)
        out << m.text;
    return out;
}
