#pragma once

#include "common/MessageService.h"

#include <QList>
#include <QString>

// Records every message and question; answers questions from a queue of prepared answers (then from
// defaultAnswer).
class RecordingMessageService : public MessageService {
  public:
    struct Message {
        Icon icon;
        QString text;
        QString title;
        bool defaultYes = true; // for questions
    };

    void show(Icon icon, const QString& text, const QString& title) override;
    bool ask(const QString& text, const QString& title, bool defaultYes = true) override;

    void answerNext(bool yes) { answers_.append(yes); }
    bool defaultAnswer = true;

    QList<Message> messages; // in order, questions included (icon Question)
    const Message& last() const { return messages.last(); }
    bool empty() const { return messages.isEmpty(); }
    QStringList texts() const;
    void clear() { messages.clear(); }

  private:
    QList<bool> answers_;
};
