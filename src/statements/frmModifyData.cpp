/*
 * Looks up the stored row of the chosen key, copies its values into the scratch values and then
 * opens the grid in modification mode. No row, or a failure on the way, ends in a message instead
 * of a grid.
 */
#include "statements/frmModifyData.h"

#include "common/DbError.h"
#include "statements/DataGridWindow.h"
#include "statements/GridValues.h"
#include "statements/StoredRows.h"

#include <QComboBox>
#include <exception>

frmModifyData::frmModifyData(AppContext& ctx, QWidget* parent)
    : StatementKeyDialog(ctx, "frmModifyData", QStringLiteral("修改数据"), QStringLiteral("修改数据"),
                         parent) {
    showGrid = [](DataGridWindow& grid) { grid.exec(); };
}

frmModifyData* frmModifyData::createLoaded(AppContext& ctx, QWidget* parent) {
    auto* dialog = new frmModifyData(ctx, parent);
    // A dialog that failed to load is deleted here, so it does not linger as a hidden child of the
    // parent.
    if (dialog->loaded()) return dialog;
    delete dialog;
    return nullptr;
}

void frmModifyData::applyTableEnabling() {
    // Year and month stay enabled here, also for the financing table (they are not read for it).
    picker_.cmbDate->setEnabled(chosenTable().hasDay() || chosenTable().isFinancing());
}

void frmModifyData::onOk() {
    const StatementKeyChecks::Entry entry = picker_.entry();
    if (refused(StatementKeyChecks::unitAndTable(entry))) return;
    const StatementData::DataTable table = chosenTable();
    if (refused(StatementKeyChecks::date(entry, table, true))) return;
    const StatementData::RowKey key = chosenKey();
    try {
        if (StoredRows::count(ctx_.db, table, key) < 1)
            return refuse(QStringLiteral("没有找到符合检索条件的数据记录！"), nullptr);
        const auto row = StoredRows::firstRow(ctx_.db, table, key);
        // Counting and reading are separate queries, so the row can disappear between them; the
        // throw ends in the failure message below.
        if (!row) throw DbError("row vanished");
        // Has to finish before the grid is built, which is why it sits inside the try.
        GridValues::fillFromRow(ctx_.db, table, *row);
    } catch (const std::exception&) {
        return refuse(QStringLiteral("修改数据失败！"), nullptr);
    }
    DataGridWindow grid(ctx_, DataGridWindow::Mode::Modification, table, key, unitName(), this);
    showGrid(grid);
}
