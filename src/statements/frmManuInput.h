#pragma once

#include "statements/StatementKeyDialog.h"

#include <functional>

class DataGridWindow;

// Manual entry ("录入数据"): takes the key of a new row, refuses a key that already has one, then opens the
// entry grid. The row is stored only by the grid's save.
class frmManuInput : public StatementKeyDialog {
    Q_OBJECT
  public:
    explicit frmManuInput(AppContext& ctx, QWidget* parent = nullptr);

    // Shows the grid window; replaced by tests, which drive the grid instead of running it modally.
    std::function<void(DataGridWindow&)> showGrid;

  protected:
    void onOk() override;
};
