#pragma once

#include "decisions/DecisionWindow.h"

// The capital structure decision: three plans' amounts and costs of five sources for one total.
class capitaldicision : public DecisionWindow {
    Q_OBJECT
  public:
    capitaldicision(MessageService& messages, ReportDelivery& delivery, QWidget* parent = nullptr);

  private:
    void decide();

    QLineEdit* total_ = nullptr;
    QList<QLineEdit*> planBoxes_; // plan by plan: five amounts, then five costs
};
