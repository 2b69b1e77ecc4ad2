#pragma once

#include "statements/StatementKeyDialog.h"

#include <functional>

class DataGridWindow;

// Modification of a stored row ("修改数据"): finds the row of the key, copies its values into the grid's
// scratch values and opens the modification grid.
class frmModifyData : public StatementKeyDialog {
    Q_OBJECT
  public:
    explicit frmModifyData(AppContext& ctx, QWidget* parent = nullptr);

    std::function<void(DataGridWindow&)> showGrid;

  protected:
    void onOk() override;
    void applyTableEnabling() override;
};
