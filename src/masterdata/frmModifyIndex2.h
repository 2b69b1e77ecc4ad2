#pragma once

#include "masterdata/SelfDefIndexForm.h"

// "修改自定义指标": the editor of one self-defined index; its name cannot be changed.
class frmModifyIndex2 : public SelfDefIndexForm {
    Q_OBJECT
  public:
    frmModifyIndex2(AppContext& ctx, const SelfDefIndexRow& row, QWidget* parent = nullptr);

  private:
    QString name_;
};
