#pragma once

#include "masterdata/SelfDefIndexForm.h"

// "自定义指标": adds a self-defined index.
class frmSelfDefIndex : public SelfDefIndexForm {
    Q_OBJECT
  public:
    explicit frmSelfDefIndex(AppContext& ctx, QWidget* parent = nullptr);
};
