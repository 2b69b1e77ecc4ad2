#pragma once

#include <QDialog>

struct AppContext;
class QComboBox;
class QPushButton;

// "增减变化语句参数": sets the wording parameters. Every opening shows the start values, not the current
// ones; closing by the frame stores nothing.
class frmParameter : public QDialog {
    Q_OBJECT
  public:
    explicit frmParameter(AppContext& ctx, QWidget* parent = nullptr);

  private:
    void confirm();

    AppContext& ctx_;
    QComboBox* combos_[5];
};
