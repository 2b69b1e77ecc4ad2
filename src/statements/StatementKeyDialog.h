#pragma once

#include "common/AppContext.h"
#include "statements/DataTables.h"
#include "statements/StatementKeyPicker.h"

#include <QDialog>
#include <QString>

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

    StatementData::DataTable chosenTable() const { return picker_.chosenTable(); }
    StatementData::RowKey chosenKey() const { return picker_.chosenKey(); }
    QString unitName() const { return picker_.unitName(); }

  protected:
    virtual void onOk() = 0;
    // The year, month and day enabling when the table list loses the focus.
    virtual void applyTableEnabling();

    // Shows a refusal (error icon, the dialog's title) and puts the focus on the control.
    void refuse(const QString& text, QWidget* focus);
    // Shows the refusal, if any, as refuse() does; true when there was one.
    bool refused(const std::optional<StatementKeyChecks::Refusal>& refusal);

    AppContext& ctx_;
    QString title_;
    StatementKeyPicker picker_;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;

  private:
    bool loaded_ = false;
};
