#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

// A stored amount that no sum may take, written by another program: beyond Amount::largest(), no amount at
// all (a text such as "abc", bytes, a number that is no number), or empty where an amount must be. Reading it
// (Amount::fromDb, the statement rows) throws this. message() is the user's, naming where it is stored when
// the reader knows (its table, row and column), and what to do.
class UnreadableStoredAmount : public std::runtime_error {
  public:
    enum class Reason { BeyondLargest, NotAnAmount, Empty };

    explicit UnreadableStoredAmount(Reason reason, const QString& where = {});
    Reason reason() const { return reason_; }
    const QString& message() const { return message_; }
    // The same refusal, said where the amount is stored (for a reader that knows more than the one that
    // refused it).
    UnreadableStoredAmount at(const QString& where) const { return UnreadableStoredAmount(reason_, where); }

  private:
    Reason reason_;
    QString message_;
};

// What a failed step tells the user: a stored amount it could not take is named where it is stored, so that
// it can be mended; any other failure shows the step's own message.
QString failureMessage(const std::exception& failure, const QString& stepMessage);
