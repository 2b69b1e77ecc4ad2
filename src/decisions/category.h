#pragma once

#include "decisions/DecisionWindow.h"

// Product costing by the product method: one product's month costs divided between finished goods and
// month-end work in process, written as a cost table.
class category : public DecisionWindow {
    Q_OBJECT
  public:
    category(MessageService& messages, ReportDelivery& delivery, QWidget* parent = nullptr);

  private:
    void analyse();

    QList<QLineEdit*> boxes_; // in the order they are checked
};
