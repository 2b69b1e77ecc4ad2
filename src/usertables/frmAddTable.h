#pragma once

#include "common/AppContext.h"
#include "usertables/UserTableCreation.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLineEdit;

// "创建万能报表": the name of a new user-defined table, its item count and up to 100 item names. The count
// enables as many item boxes; OK creates the table; the dialog stays open whatever the outcome.
class frmAddTable : public QDialog {
    Q_OBJECT
  public:
    explicit frmAddTable(AppContext& ctx, QWidget* parent = nullptr);

    // What OK reads from the boxes.
    UserTableCreation::Request request() const;

  private:
    void applyCount(const QString& countText);
    void onOk();
    void onClear();

    AppContext& ctx_;
    QLineEdit* Text1_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    std::array<QLineEdit*, UserTableCreation::MaxItems> Text2_{};
};
