#pragma once

#include <QString>

// Every message box of the program goes through this service, so tests can record messages and answer
// questions; the desktop implementation (widgets/QtMessageService) shows message boxes. Icons: error for
// refusals and failures, information for notices, warning where a check only misses something it compares
// with.
class MessageService {
  public:
    enum class Icon { Error, Information, Warning, Question };
    virtual ~MessageService() = default;

    virtual void show(Icon icon, const QString& text, const QString& title) = 0;
    // A Yes/No question; defaultYes chooses the preselected button. True for Yes.
    virtual bool ask(const QString& text, const QString& title, bool defaultYes = true) = 0;

    void error(const QString& text, const QString& title) { show(Icon::Error, text, title); }
    void info(const QString& text, const QString& title) { show(Icon::Information, text, title); }
    void warning(const QString& text, const QString& title) { show(Icon::Warning, text, title); }
};
