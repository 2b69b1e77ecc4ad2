#pragma once

#include "common/AppContext.h"
#include "statements/StatementKeyPicker.h"

#include <QDialog>

// The consistency check of a stored statement (title of its messages "检查数据").
class frmCheckData : public QDialog {
    Q_OBJECT
  public:
    explicit frmCheckData(AppContext& ctx, QWidget* parent = nullptr);

    bool loaded() const { return loaded_; }

  private:
    void onOk();

    AppContext& ctx_;
    bool loaded_ = false;
    StatementKeyPicker picker_;
};
