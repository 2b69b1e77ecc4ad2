#include "statements/frmManuInput.h"

#include "common/InputChecks.h"
#include "statements/DataGridWindow.h"
#include "statements/StoredRows.h"

#include <QComboBox>
#include <QLineEdit>
#include <exception>

frmManuInput::frmManuInput(AppContext& ctx, QWidget* parent)
    : StatementKeyDialog(ctx, "frmManuInput", QStringLiteral("录入数据"), QStringLiteral("手工录入数据"),
                         parent) {
    showGrid = [](DataGridWindow& grid) { grid.exec(); };
}

void frmManuInput::onOk() {
    if (!checkUnitAndTable()) return;
    const StatementData::DataTable table = chosenTable();
    if (!table.isFinancing()) {
        if (ValidateYearText(txtYear_->text()) != 0)
            return refuse(QStringLiteral("请输入合法年份！"), txtYear_);
        if (cmbMonth_->currentText().isEmpty()) return refuse(QStringLiteral("请输入月份！"), cmbMonth_);
        if (table.hasDay() && cmbDate_->currentText().isEmpty())
            return refuse(QStringLiteral("请输入日期！"), cmbDate_);
    }
    const StatementData::RowKey key = chosenKey();
    try {
        if (StoredRows::count(ctx_.db, table, key) != 0)
            return refuse(QStringLiteral("数据库中已经存在符合手工录入条件的记录，无法再次录入！"), nullptr);
    } catch (const std::exception&) {
        return refuse(QStringLiteral("查询手工录入数据是否已存在失败！"), nullptr);
    }
    DataGridWindow grid(ctx_, DataGridWindow::Mode::Entry, table, key, unitName(), this);
    showGrid(grid);
}
