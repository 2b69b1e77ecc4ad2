/*
 * Runs startProgram on a second thread from the constructor on, and collects its outcome in
 * finish. The join in finish comes before held_ and result_ are read, which is why neither needs a
 * lock.
 */
#include "shell/StartWhileApplicationIsMade.h"

#include "common/Database.h"

#include <QThread>

StartWhileApplicationIsMade::StartWhileApplicationIsMade(const AppFolder& folder, QLockFile& lock, Database& db,
                                                         QString reportsFolder)
    : mainThread_(QThread::currentThread()),
      steps_([this, &folder, &lock, &db, reportsFolder = std::move(reportsFolder)] {
          result_ = startProgram(folder, lock, db, held_, reportsFolder);
          // mainThread_ was read in the initializer list, outside this lambda;
          // QThread::currentThread() here would give the worker thread.
          if (result_ == StartResult::Ready) db.handOverTo(mainThread_);
      }) {}

// Destroying steps_ joins the thread, which uses folder, lock and db by reference, so those three
// must outlive this object.
StartWhileApplicationIsMade::~StartWhileApplicationIsMade() = default;

StartResult StartWhileApplicationIsMade::finish(MessageService& messages) {
    if (steps_.joinable()) steps_.join();
    held_.showAll(messages);
    return result_;
}

void StartWhileApplicationIsMade::HeldMessages::show(Icon icon, const QString& text, const QString& title) {
    held_.append({icon, text, title});
}

bool StartWhileApplicationIsMade::HeldMessages::ask(const QString&, const QString&, bool) {
    return false;
}

void StartWhileApplicationIsMade::HeldMessages::showAll(MessageService& messages) const {
    for (const Held& message : held_) messages.show(message.icon, message.text, message.title);
}
