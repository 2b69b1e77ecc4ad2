#pragma once

#include "statements/StatementKeyDialog.h"

// Deletion of a stored row ("删除数据"): deletes only when exactly one row has the key.
class frmDeleteData : public StatementKeyDialog {
    Q_OBJECT
  public:
    explicit frmDeleteData(AppContext& ctx, QWidget* parent = nullptr);

  protected:
    void onOk() override;
};
