#pragma once

#include "common/AppContext.h"

#include <QDialog>

class QComboBox;

// "删除万能报表": choose a user-defined table and drop it with its item rows. The dialog stays open.
class frmDeleteTable : public QDialog {
    Q_OBJECT
  public:
    explicit frmDeleteTable(AppContext& ctx, QWidget* parent = nullptr);

  private:
    void onDelete();

    AppContext& ctx_;
    QComboBox* Combo1_ = nullptr;
};
