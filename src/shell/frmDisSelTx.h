#pragma once

#include "shell/frmDisSelZb.h"

// "图形分析": the same choice as the indicators' layout dialog, for the chart reports of all topics: one
// document (the comprehensive chart report) or one chart report per topic.
class frmDisSelTx : public frmDisSelZb {
  public:
    explicit frmDisSelTx(Runner run, QWidget* parent = nullptr);
};
