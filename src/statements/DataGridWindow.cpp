/*
 * Builds the item grid for entry or modification and carries it through to a save. setupFor
 * prepares the scratch values and the row filter before the base window is constructed; the
 * constructor then adds heading, delegate and buttons. A save asks the user, submits the pending
 * edit and hands over to GridValues, and only the status Saved closes the window as accepted.
 * Every other result leaves it open for another try.
 */
#include "statements/DataGridWindow.h"

#include "common/Database.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "statements/DataCellDelegate.h"
#include "statements/FormParts.h"
#include "statements/GridValues.h"
#include "statements/ItemDictionary.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <exception>

namespace {

const QString EntryTitle = QStringLiteral("手工录入数据");
const QString ModificationTitle = QStringLiteral("修改数据");

// Runs while the arguments of the base constructor are evaluated, so it can use no member of the
// window and gets everything passed in.
GridSetup setupFor(AppContext& ctx, DataGridWindow::Mode mode, const StatementData::DataTable& table,
                   const StatementData::RowKey& key, const QString& unitName) {
    const bool entry = mode == DataGridWindow::Mode::Entry;
    GridSetup gridSetup;
    gridSetup.windowName = entry ? "frmInsertData" : "frmEditData";
    gridSetup.windowCaption = entry ? QStringLiteral("录入数据") : QStringLiteral("修改数据");
    gridSetup.gridName = "dtgrdTable";
    gridSetup.sourceName = "adoTable";
    gridSetup.table = "fieldsattribute";
    gridSetup.sortColumn = "field_id";
    gridSetup.keyColumns = {"field_id"};
    gridSetup.editable = true;
    gridSetup.statementSize = true;
    gridSetup.messageTitle = entry ? EntryTitle : ModificationTitle;
    gridSetup.loadFailureMessage =
        entry ? QStringLiteral("手工录入报表数据失败！") : QStringLiteral("修改数据报表数据失败！");
    gridSetup.gridCaption = DataGridWindow::gridCaption(mode, table, key, unitName, ctx.state.UnitIsYuan);
    // Holds until the real filter is known. If the reset or the dictionary read below throws, it
    // stays, and as an SQL condition a bare 0 is false for every row.
    gridSetup.filter = QStringLiteral("0");
    // These columns are appended as hidden; field_id is among them because it is both the key and
    // the sort column.
    for (const char* hidden :
         {"field_id", "id_in_table", "field_name_abbr", "statement_name", "field_tmp_value1",
          "field_tmp_value2", "field_tmp_value3", "field_tmp_value4"})
        gridSetup.columns.append({QString::fromLatin1(hidden), {}, 0, true});
    gridSetup.columns.append(
        {"field_name_cn", QStringLiteral("项目名称"), 0.5, false, GridFormat::None, true});
    gridSetup.columns.append(
        {"field_tmp_value", table.holdsAmounts() ? QStringLiteral("期末数") : QStringLiteral("数值/项目内容"),
         0.43, false, table.holdsAmounts() ? GridFormat::Number : GridFormat::None, false});
    try {
        // Entry must clear the scratch values before the grid is constructed, or values left from
        // earlier work would appear. Modification must not do so, as its values have already been
        // filled in. The transaction makes the reset apply to all items or to none.
        if (entry) ctx.db.transaction([&] { ItemDictionary::resetScratch(ctx.db, table.dictionary); });
        gridSetup.filter = ItemDictionary::rowFilter(ItemDictionary::items(ctx.db, table.dictionary));
    } catch (const std::exception&) {
        // The failure is reported and not passed on, so the window is still constructed.
        ctx.messages.error(gridSetup.loadFailureMessage, gridSetup.messageTitle);
    }
    return gridSetup;
}

} // namespace

// The base is initialised first, so setupFor reads table and key before they are moved into the
// members. In the body only table_ and key_ may be used, because the parameters have been moved
// from.
DataGridWindow::DataGridWindow(AppContext& ctx, Mode mode, StatementData::DataTable table,
                               StatementData::RowKey key, const QString& unitName, QWidget* parent)
    : GridWindow(ctx, setupFor(ctx, mode, table, key, unitName), parent), mode_(mode),
      table_(std::move(table)), key_(std::move(key)) {
    lblStatementName_ = StatementForms::addStatementHeading(
        this,
        (mode_ == Mode::Entry ? QStringLiteral("手工录入——") : QStringLiteral("修改数据——")) + table_.text);

    DataCellDelegate::install(*this, {"field_tmp_value"}, table_.holdsAmounts(),
                              Qt::AlignRight | Qt::AlignVCenter);
    cmdSave_ = addButton("cmdSave", QStringLiteral("保存"));
    QPushButton* quit = addButton("cmdQuit", QStringLiteral("退出"));
    connect(cmdSave_, &QPushButton::clicked, this, &DataGridWindow::save);
    connect(quit, &QPushButton::clicked, this, &DataGridWindow::reject);
    // The flag is never cleared: typing the old value back still counts as a change when the
    // window is left.
    connect(this, &GridWindow::cellEdited, this, [this] { edited_ = true; });
}

QString DataGridWindow::title() const {
    return mode_ == Mode::Entry ? EntryTitle : ModificationTitle;
}

// Static, with the mode as an argument, because setupFor needs the caption before the window
// exists.
QString DataGridWindow::gridCaption(Mode mode, const StatementData::DataTable& table,
                                    const StatementData::RowKey& key, const QString& unitName,
                                    bool unitIsYuan) {
    const QString head = QStringLiteral("编制单位：") + unitName;
    const QString ten(10, ' ');
    const QString unit = unitIsYuan ? QStringLiteral("单位：（元）") : QStringLiteral("单位：（万元）");
    using StatementData::DataKind;
    switch (table.kind) {
    case DataKind::BalanceSheet:
        return head + ten + key.year + " 年 " + key.month + " 月 " + key.day + " 日" + QString(15, ' ') +
               unit;
    case DataKind::Income:
    case DataKind::CashFlow:
        return head + ten + key.year + " 年 " + key.month + " 月" + QString(15, ' ') + unit;
    case DataKind::Financing:
        // The financing table has no date in its key, so the caption goes from the unit name to
        // the amount unit: 11 blanks between them for entry, 14 for modification.
        return mode == Mode::Entry ? head + ten + ' ' + unit : head + QString(14, ' ') + unit;
    case DataKind::UserTable:
        // A user-defined table holds texts, so its caption names no amount unit.
        return head + ten + key.year + " 年 " + key.month + " 月 " + key.day + " 日  ";
    }
    // Every enumerator returns above; this covers a value outside the enumeration.
    return head;
}

void DataGridWindow::save() {
    const bool entry = mode_ == Mode::Entry;
    const QString question =
        entry ? QStringLiteral("是否确定录入当前数据？") : QStringLiteral("是否确定当前数据修改？");
    if (!ctx_.messages.ask(question, title())) {
        cmdSave_->setFocus();
        return;
    }
    const QString failure = entry ? QStringLiteral("保存录入数据失败！") : QStringLiteral("修改数据失败！");
    // The save functions receive only the database, the table and the key, no values from the
    // grid. An edit still pending there has to be submitted first or it would be missing from the
    // save.
    if (!submitPending()) {
        ctx_.messages.error(failure, title());
        return;
    }
    GridValues::SaveResult result;
    try {
        result = entry ? GridValues::saveEntry(ctx_.db, table_, key_)
                       : GridValues::saveModification(ctx_.db, table_, key_);
    } catch (const std::exception&) {
        ctx_.messages.error(failure, title());
        return;
    }
    switch (result.status) {
    case GridValues::SaveStatus::Refused:
        ctx_.messages.show(result.refusal.icon, result.refusal.text, GridValues::ValueTitle);
        // Moves to the refused item once the message is closed. The window stays open with saved_
        // still false, so the user can correct the value and save again.
        setCurrentRow(result.refusal.itemIndex);
        return;
    case GridValues::SaveStatus::KeyTaken:
        ctx_.messages.error(QStringLiteral("数据库中已经存在符合手工录入条件的记录，无法再次录入！"),
                            title());
        return;
    case GridValues::SaveStatus::Saved:
        // Set before done(), so that code reacting to the end of the dialog already finds saved()
        // true. Calling done() directly also avoids the questions asked in reject().
        saved_ = true;
        done(QDialog::Accepted);
        return;
    }
}

void DataGridWindow::reject() {
    // Nothing is stored before a save, so abandoning an entry only needs the user's word.
    if (mode_ == Mode::Entry && !ctx_.messages.ask(QStringLiteral("是否放弃录入数据？"), title())) {
        cmdSave_->setFocus();
        return;
    }
    // A modification is written only by its save: edits made since would be lost without a word.
    if (mode_ == Mode::Modification && edited_ &&
        !ctx_.messages.ask(QStringLiteral("是否放弃所做的修改？"), title(), false))
        return;
    // Only this call closes the window; each return above keeps it open.
    GridWindow::reject();
}
