#include "statements/frmDeleteData.h"

#include "common/Database.h"
#include "common/InputChecks.h"
#include "common/MessageService.h"
#include "statements/StoredRows.h"

#include <QComboBox>
#include <QLineEdit>
#include <exception>

frmDeleteData::frmDeleteData(AppContext& ctx, QWidget* parent)
    : StatementKeyDialog(ctx, "frmDeleteData", QStringLiteral("删除数据"), QStringLiteral("删除数据"),
                         parent) {}

void frmDeleteData::onOk() {
    if (!checkUnitAndTable()) return;
    const StatementData::DataTable table = chosenTable();
    const QString name = table.text;
    if (!table.isFinancing()) {
        if (ValidateYearText(txtYear_->text()) != 0)
            return refuse(QStringLiteral("请输入合法年份！"), txtYear_);
        if (cmbMonth_->currentText().isEmpty()) return refuse(QStringLiteral("请输入月份！"), cmbMonth_);
        if (!ctx_.messages.ask(QStringLiteral("是否确定删除？"), title_)) return;
        if (table.hasDay() && cmbDate_->currentText().isEmpty())
            return refuse(QStringLiteral("请输入日期！"), cmbDate_);
    }
    const StatementData::RowKey key = chosenKey();
    try {
        bool deleted = false;
        ctx_.db.transaction([&] {
            if (StoredRows::count(ctx_.db, table, key) != 1) return;
            StoredRows::remove(ctx_.db, table, key);
            deleted = true;
        });
        if (!deleted)
            return refuse(QStringLiteral("记录中没有找到符合删除条件的唯一") + name +
                              QStringLiteral("数据，删除失败！"),
                          nullptr);
    } catch (const std::exception&) {
        return refuse(QStringLiteral("删除") + name + QStringLiteral("数据失败！"), nullptr);
    }
    ctx_.messages.info(name + QStringLiteral("数据删除成功！"), title_);
}
