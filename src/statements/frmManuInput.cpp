/*
 * Puts the key chosen in the base dialog through checks that each end the attempt with a message,
 * and opens the entry grid when no stored row has that key.
 */
#include "statements/frmManuInput.h"

#include "statements/DataGridWindow.h"
#include "statements/StoredRows.h"

#include <exception>

frmManuInput::frmManuInput(AppContext& ctx, QWidget* parent)
    : StatementKeyDialog(ctx, "frmManuInput", QStringLiteral("录入数据"), QStringLiteral("手工录入数据"),
                         parent) {
    showGrid = [](DataGridWindow& grid) { grid.exec(); };
}

void frmManuInput::onOk() {
    const StatementKeyChecks::Entry entry = picker_.entry();
    if (refused(StatementKeyChecks::unitAndTable(entry))) return;
    const StatementData::DataTable table = chosenTable();
    if (refused(StatementKeyChecks::date(entry, table))) return;
    const StatementData::RowKey key = chosenKey();
    try {
        // A count that throws also refuses, so the grid does not open while it is unknown whether
        // the key is taken.
        if (StoredRows::count(ctx_.db, table, key) != 0)
            return refuse(QStringLiteral("数据库中已经存在符合手工录入条件的记录，无法再次录入！"), nullptr);
    } catch (const std::exception&) {
        return refuse(QStringLiteral("查询手工录入数据是否已存在失败！"), nullptr);
    }
    DataGridWindow grid(ctx_, DataGridWindow::Mode::Entry, table, key, unitName(), this);
    showGrid(grid);
}
