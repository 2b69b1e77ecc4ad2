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

    // A new dialog for a window that shows it without blocking (the tree window); nullptr when its lists
    // could not be loaded (the message has been shown).
    static frmModifyData* createLoaded(AppContext& ctx, QWidget* parent);

    std::function<void(DataGridWindow&)> showGrid;

  protected:
    void onOk() override;
    void applyTableEnabling() override;
};
