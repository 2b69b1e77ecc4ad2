#pragma once

#include <QFont>

// Makes a font the application's while a window is built and gives the old one back afterwards. A line edit
// lays out its first text in the application's font before it takes its window's, so a window in a face of
// its own built without this loads the application's face as well, which costs the first window
// milliseconds of the program's start.
class ScopedApplicationFont {
  public:
    explicit ScopedApplicationFont(const QFont& font);
    ~ScopedApplicationFont();
    ScopedApplicationFont(const ScopedApplicationFont&) = delete;
    ScopedApplicationFont& operator=(const ScopedApplicationFont&) = delete;

  private:
    QFont previous_;
};
