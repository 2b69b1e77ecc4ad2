#pragma once

#include "common/AppContext.h"
#include "usertables/UserTableQuery.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class frmWncxShowdata;

// "万能查询": one unit, one user-defined table, figure kind and period kind, the items to show and a date
// range; OK counts the matching rows and shows them in frmWncxShowdata.
class frmWncx : public QDialog {
    Q_OBJECT
  public:
    explicit frmWncx(AppContext& ctx, QWidget* parent = nullptr);

    UserTableQuery::Input input() const;

    // Shows the result window modally; replaced by tests.
    std::function<void(frmWncxShowdata&)> showResult;

  private:
    void chooseTable();
    bool listItems(QListWidget* target, const QString& failure);
    void moveCurrent(QListWidget* from, QListWidget* to);
    void moveAll(QListWidget* to, QListWidget* from, const QString& failure);
    void onOk();
    void tell(const QString& text, QWidget* focus = nullptr);

    AppContext& ctx_;
    QComboBox* Combo2_ = nullptr;
    QComboBox* ysorsj_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    QComboBox* period_ = nullptr;
    QListWidget* List1_ = nullptr;
    QListWidget* List2_ = nullptr;
    QLineEdit* txtYear_ = nullptr;
    QComboBox* cmbMonth_ = nullptr;
    QComboBox* cmbDate_ = nullptr;
    QLineEdit* txtYear1_ = nullptr;
    QComboBox* cmbMonth1_ = nullptr;
    QComboBox* cmbDate1_ = nullptr;
    QString chosenTable_; // the table whose items the lists hold
};
