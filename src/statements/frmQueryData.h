#pragma once

#include "common/AppContext.h"
#include "statements/PeriodQuery.h"

#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QLineEdit;
class frmShowData;

// The query of stored periods ("查询数据"): one unit, one table, one to five query times; its OK finds the
// row of each query time, copies them into the item dictionary's scratch columns and shows frmShowData.
class frmQueryData : public QDialog {
    Q_OBJECT
  public:
    explicit frmQueryData(AppContext& ctx, QWidget* parent = nullptr);

    // The dialog opens even when loading its lists failed (it has shown the message then).
    bool loaded() const { return true; }
    // The dialog's inputs as the query reads them.
    PeriodQuery::Input input() const;

    // Shows the result window; replaced by tests.
    std::function<void(frmShowData&)> showResult;

  private:
    void onOk();
    void applyCountEnabling(int n);
    void onPeriodPicked();
    void onTableLeft();

    AppContext& ctx_;
    QComboBox* cmbCorp_ = nullptr;
    QComboBox* cmbTable_ = nullptr;
    QComboBox* ysorsj_ = nullptr;
    QComboBox* cmbPeriod_ = nullptr;
    QComboBox* period_ = nullptr;
    std::array<QLineEdit*, PeriodQuery::MaxTimes> years_{};
    std::array<QComboBox*, PeriodQuery::MaxTimes> months_{};
    std::array<QComboBox*, PeriodQuery::MaxTimes> days_{};
};
