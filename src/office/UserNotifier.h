#pragma once

#include <QString>

// How the office layer tells the user something; the program passes one that shows a message box (and the
// status bar), tests one that records.
class UserNotifier {
  public:
    virtual ~UserNotifier() = default;
    virtual void information(const QString& text, const QString& title) = 0;
    virtual void error(const QString& text, const QString& title) = 0;
};
