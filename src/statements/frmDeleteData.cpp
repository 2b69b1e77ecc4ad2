/*
 * Deletes the stored row that the chosen key identifies and reports the result. The key dialog
 * supplies the picker, the chosen table and key, and the refusal messages; this class adds the
 * order of the checks and the deletion itself.
 */
#include "statements/frmDeleteData.h"

#include "common/Database.h"
#include "common/MessageService.h"
#include "statements/StoredRows.h"

#include <exception>

frmDeleteData::frmDeleteData(AppContext& ctx, QWidget* parent)
    : StatementKeyDialog(ctx, "frmDeleteData", QStringLiteral("删除数据"), QStringLiteral("删除数据"),
                         parent) {}

void frmDeleteData::onOk() {
    const StatementKeyChecks::Entry entry = picker_.entry();
    if (refused(StatementKeyChecks::unitAndTable(entry))) return;
    const StatementData::DataTable table = chosenTable();
    const QString name = table.text;
    if (!table.isFinancing()) {
        if (refused(StatementKeyChecks::yearAndMonth(entry))) return;
        // Asked before the day is checked: a missing day is refused after the answer.
        if (!ctx_.messages.ask(QStringLiteral("是否确定删除？"), title_)) return;
        if (refused(StatementKeyChecks::day(entry, table.hasDay()))) return;
    }
    const StatementData::RowKey key = chosenKey();
    try {
        bool deleted = false;
        // Counting and removing share one transaction. With no match or several, the lambda
        // returns before the removal and deleted stays false, so the refusal is shown after the
        // transaction has ended, not inside it.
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
        // An exception from the transaction gets its own text, apart from the one for a key
        // without a unique row.
        return refuse(QStringLiteral("删除") + name + QStringLiteral("数据失败！"), nullptr);
    }
    ctx_.messages.info(name + QStringLiteral("数据删除成功！"), title_);
}
