#pragma once

#include "common/AppContext.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

// The consistency check of a stored statement (title of its messages "检查数据").
class frmCheckData : public QDialog {
    Q_OBJECT
  public:
    explicit frmCheckData(AppContext& ctx, QWidget* parent = nullptr);

    bool loaded() const { return loaded_; }

  private:
    void onOk();

    AppContext& ctx_;
    bool loaded_ = false;
    QComboBox* cmbCorp_ = nullptr;
    QComboBox* cmbTable_ = nullptr;
    QLineEdit* txtYear_ = nullptr;
    QComboBox* cmbMonth_ = nullptr;
    QComboBox* cmbDate_ = nullptr;
};
