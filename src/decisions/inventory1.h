#pragma once

#include "decisions/DecisionWindow.h"

class QLabel;

// The economic order quantity: "计    算" shows the three results on the window, "全部解答过程" writes
// the worked solution into a new document.
class inventory1 : public DecisionWindow {
    Q_OBJECT
  public:
    inventory1(MessageService& messages, ReportDelivery& delivery, QWidget* parent = nullptr);

  private:
    void calculate();
    void writeSolution();
    void reset();
    bool inputsAccepted();
    QStringList boxTexts() const;

    QList<QLineEdit*> boxes_;
    QLabel* quantity_ = nullptr;
    QLabel* orders_ = nullptr;
    QLabel* yearlyCost_ = nullptr;
};
