#pragma once

#include "common/AppContext.h"
#include "statements/DataTables.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

// The key dialog that manual entry, modification and deletion share: unit, table, figure kind, year,
// month, day and period kind, with "确定" and "取消". Subclasses do the OK.
class StatementKeyDialog : public QDialog {
    Q_OBJECT
  public:
    // title: the title of the dialog's messages.
    StatementKeyDialog(AppContext& ctx, const QString& objectName, const QString& caption,
                       const QString& title, QWidget* parent = nullptr);

    // False when the lists could not be loaded (the message has been shown): the dialog is not shown.
    bool loaded() const { return loaded_; }

    StatementData::DataTable chosenTable() const;
    StatementData::RowKey chosenKey() const;
    QString unitName() const;

  protected:
    virtual void onOk() = 0;
    // The year, month and day enabling when the table list loses the focus.
    virtual void applyTableEnabling();

    // Shows a refusal (error icon, the dialog's title) and puts the focus on the control.
    void refuse(const QString& text, QWidget* focus);
    // Unit and table chosen; otherwise refuses and returns false.
    bool checkUnitAndTable();

    AppContext& ctx_;
    QString title_;
    QComboBox* cmbCorp_ = nullptr;
    QComboBox* cmbTable_ = nullptr;
    QComboBox* ysorsj_ = nullptr;
    QLineEdit* txtYear_ = nullptr;
    QComboBox* cmbMonth_ = nullptr;
    QComboBox* cmbDate_ = nullptr;
    QComboBox* period_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;

  private:
    bool loaded_ = false;
};

// The period kinds and figure kinds the key dialogs offer.
namespace StatementForms {
QStringList periodKinds();
QStringList figureKinds();
QStringList monthItems();
QStringList dayItems();
} // namespace StatementForms
