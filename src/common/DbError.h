#pragma once

#include <QString>
#include <stdexcept>

// A failed database statement. Handlers catch it around their database work and show their own message;
// the text is the driver's, for a log or a test, never shown as the user's message.
class DbError : public std::runtime_error {
  public:
    explicit DbError(const QString& what) : std::runtime_error(what.toStdString()), text_(what) {}
    const QString& text() const { return text_; }

  private:
    QString text_;
};
