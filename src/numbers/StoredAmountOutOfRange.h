#pragma once

#include <QString>
#include <stdexcept>

// A stored amount beyond Amount::largest(), written by another program: no sum may take it, so reading it
// (Amount::fromDb, the statement rows) throws this. message() is the user's, naming where it is stored when
// the reader knows (its table, row and column), and what to do.
class StoredAmountOutOfRange : public std::runtime_error {
  public:
    explicit StoredAmountOutOfRange(const QString& where);
    const QString& message() const { return message_; }

  private:
    QString message_;
};
