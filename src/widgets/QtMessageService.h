#pragma once

#include "common/MessageService.h"

// The desktop implementation: modal QMessageBox over the active window. A message shows its text as plain
// text, since it may hold a name or other input as typed ("<b>A</b>" is a name, not markup).
class QtMessageService : public MessageService {
  public:
    void show(Icon icon, const QString& text, const QString& title) override;
    bool ask(const QString& text, const QString& title, bool defaultYes = true) override;
};
