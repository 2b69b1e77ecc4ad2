#pragma once

#include "common/AppContext.h"
#include "masterdata/GroupSettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// "集团分析设置": the units of the group, checked in a list, and with consolidation on the unit that holds
// the consolidated statements. Writes the group state only when "确定" passes every check.
class frmSetGroup : public QDialog {
    Q_OBJECT
  public:
    explicit frmSetGroup(AppContext& ctx, QWidget* parent = nullptr);

    // False when the units could not be read; the window then closes at once (exec returns Rejected).
    bool loaded() const { return loaded_; }
    int exec() override;

    // Shows these units and checks those of the current group (the constructor lists the database's units).
    void setRows(const QVector<UnitRow>& rows);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void applyColumnWidths();
    void rowChecked(QTreeWidgetItem* item, int column);
    void setAllChecked(bool checked);
    void selectAll();
    void confirm();
    int checkedCount() const;

    AppContext& ctx_;
    bool loaded_ = false;
    QVector<UnitRow> rows_;
    QTreeWidget* lstvwCorp_ = nullptr;
    QLabel* label2_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QCheckBox* chkShowByIndex_ = nullptr;
};
