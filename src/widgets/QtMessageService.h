#pragma once

#include "common/MessageService.h"

// The desktop implementation: modal QMessageBox over the active window.
class QtMessageService : public MessageService {
  public:
    void show(Icon icon, const QString& text, const QString& title) override;
    bool ask(const QString& text, const QString& title, bool defaultYes = true) override;
};
