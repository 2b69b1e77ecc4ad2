#pragma once

#include "decisions/DecisionWindow.h"

class QComboBox;
struct FixedAssetInput;

// The fixed-asset investment decision between plans 甲 and 乙 over a grid of fifteen years.
class fixedasset1 : public DecisionWindow {
    Q_OBJECT
  public:
    fixedasset1(MessageService& messages, ReportDelivery& delivery, QWidget* parent = nullptr);

    // Puts every entry back to its start value ("0", the cost of capital "0.1", no life chosen).
    void reset();

  private:
    void decide();
    FixedAssetInput input() const;
    QLineEdit* box(const QString& name) const;

    QComboBox* life_[2] = {nullptr, nullptr};
};
