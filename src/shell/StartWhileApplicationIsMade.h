#pragma once

#include "common/MessageService.h"
#include "shell/ProgramStart.h"

#include <QList>
#include <QString>
#include <thread>

class AppFolder;
class Database;
class QLockFile;
class QThread;

// Runs the start's steps (startProgram: the single-instance lock, the leftovers of unfinished saves, the
// database) on a thread of its own while the main thread makes the application object, which on a display
// is mostly waiting for the display server. Make it on the main thread, before the application object and
// before any other thread uses Qt: the first thread that uses Qt becomes Qt's main thread. The steps'
// messages wait for finish(), when there is an application to show them, and the open database is handed
// to the thread that made this.
class StartWhileApplicationIsMade {
  public:
    StartWhileApplicationIsMade(const AppFolder& folder, QLockFile& lock, Database& db, QString reportsFolder);
    ~StartWhileApplicationIsMade(); // waits for the steps
    StartWhileApplicationIsMade(const StartWhileApplicationIsMade&) = delete;
    StartWhileApplicationIsMade& operator=(const StartWhileApplicationIsMade&) = delete;

    // Waits for the steps, shows their messages through messages and returns their result.
    StartResult finish(MessageService& messages);

  private:
    // Holds the steps' messages until they can be shown. The start asks no question; one would be refused.
    class HeldMessages : public MessageService {
      public:
        void show(Icon icon, const QString& text, const QString& title) override;
        bool ask(const QString& text, const QString& title, bool defaultYes) override;
        void showAll(MessageService& messages) const;

      private:
        struct Held {
            Icon icon;
            QString text, title;
        };
        QList<Held> held_;
    };

    QThread* const mainThread_;
    HeldMessages held_;
    StartResult result_ = StartResult::ConnectionFailed;
    std::jthread steps_; // last: it starts once the members it writes exist
};
