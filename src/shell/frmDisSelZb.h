#pragma once

#include "reports/comprehensive/ComprehensiveDelivery.h"

#include <QDialog>
#include <functional>

class QRadioButton;

// "指标分析": chooses how the indicators of all topics are delivered, as one document or one per topic.
// Stores nothing: every opening starts with the one-document choice. OK runs the choice while the dialog
// is still shown and closes it unless the runner asks to keep it open; "取消" closes it and runs nothing.
class frmDisSelZb : public QDialog {
    Q_OBJECT
  public:
    // Runs the chosen delivery; returns false to keep the dialog open.
    using Runner = std::function<bool(ComprehensiveDelivery)>;

    explicit frmDisSelZb(Runner run, QWidget* parent = nullptr);

    ComprehensiveDelivery choice() const;

  private:
    void confirm();

    Runner run_;
    QRadioButton* optSingle_;
    QRadioButton* optMulti_;
};
