#pragma once

#include "common/AppContext.h"

#include <QDialog>
#include <functional>

class QCheckBox;

// "集团分析": whether the group analysis considers consolidated statements; then the unit list. The caller
// keeps the dialog after "确定" so the check box shows the last confirmed choice at the next opening, and
// drops it after "取消".
class Dialog : public QDialog {
    Q_OBJECT
  public:
    explicit Dialog(AppContext& ctx, QWidget* parent = nullptr);

    // Shows the unit list modally; replaceable so the list can be driven without a nested event loop.
    std::function<void(QWidget* parent)> openUnitList;

  private:
    void confirm();

    AppContext& ctx_;
    QCheckBox* check1_ = nullptr;
};
