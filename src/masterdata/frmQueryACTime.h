#pragma once

#include "common/AppContext.h"

#include <QDialog>

// "查询分析时间": shows the analysis periods currently set and the period kind the reports use. Reads the
// run-time state only.
class frmQueryACTime : public QDialog {
    Q_OBJECT
  public:
    explicit frmQueryACTime(AppContext& ctx, QWidget* parent = nullptr);
};
