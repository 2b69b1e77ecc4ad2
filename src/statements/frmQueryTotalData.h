#pragma once

#include "common/AppContext.h"
#include "statements/AllPeriodsQuery.h"
#include "widgets/GridWindow.h"

#include <QDialog>
#include <functional>

class QComboBox;

// The dates of every stored row of a table ("查询全部期间"), for one unit or all units.
class frmShowTotalData : public GridWindow {
    Q_OBJECT
  public:
    frmShowTotalData(AppContext& ctx, const AllPeriodsQuery::Input& input, QWidget* parent = nullptr);
};

// The all-periods query dialog: unit (or "全部单位"), table, figure kind and period kind.
class frmQueryTotalData : public QDialog {
    Q_OBJECT
  public:
    explicit frmQueryTotalData(AppContext& ctx, QWidget* parent = nullptr);

    bool loaded() const { return loaded_; }
    AllPeriodsQuery::Input input() const;

    std::function<void(frmShowTotalData&)> showResult;

  private:
    void onOk();

    AppContext& ctx_;
    bool loaded_ = false;
    QComboBox* cmbCorp_ = nullptr;
    QComboBox* cmbTable_ = nullptr;
    QComboBox* ysorsj_ = nullptr;
    QComboBox* period_ = nullptr;
};
