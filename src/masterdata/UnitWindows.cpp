/*
 * Builds the dialogs and grids in which analysis units are added, listed, changed and deleted, and
 * turns the results of UnitStore and UnitDeletion into messages. The input dialogs check the typed
 * texts, call the store and close with accept() only on success; a refusal leaves them open for
 * correction. The modify and delete grids take name and id from the current row and turn away the
 * reserved unit and the logged-in one before anything is written. Database, messages and run state
 * come from the AppContext that the windows share.
 */
#include "masterdata/UnitWindows.h"

#include "common/MessageService.h"
#include "common/RunState.h"
#include "masterdata/MasterDataTables.h"
#include "masterdata/UnitDeletion.h"
#include "masterdata/UnitStore.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace {

const QString AddTitle = QStringLiteral("增加单位");
const QString ModifyTitle = QStringLiteral("修改单位");
const QString DeleteTitle = QStringLiteral("删除单位");

// The industry list of the unit windows: every industry in table order, nothing chosen. When the table
// cannot be read the list keeps the built-in industries.
void fillIndustries(Database& db, QComboBox* list) {
    // The fallback is set first, so an exception leaves it in place. An industry table that is
    // readable but empty is no failure: it replaces the built-in names with an empty list.
    QStringList names = MasterData::builtInIndustries();
    try {
        names = UnitStore::industryNames(db);
    } catch (const std::exception&) {
    }
    list->clear();
    list->addItems(names);
    // Qt selects the first entry when an empty combo box is filled. Index -1 takes that back, so a
    // user who chose nothing is caught by the emptiness test in onOk() and does not get the first
    // industry by accident.
    list->setCurrentIndex(-1);
}

// The common layout of the two unit input windows.
void buildUnitForm(QDialog* dialog, QLineEdit*& name, QComboBox*& trade, const QString& cancelCaption,
                   QPushButton*& ok) {
    auto* outer = new QVBoxLayout(dialog);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    name = FormParts::addLineEdit(grid, QStringLiteral("单位名称："), "txtCorpName");
    trade = FormParts::addChoiceList(grid, QStringLiteral("所属行业："), "cmbCorpTrade");
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    row->addStretch();
    // The OK button goes back to the caller unconnected, as each window has its own onOk(). Cancel
    // does the same in both and is wired here.
    ok = FormParts::addButton(row, "cmdOk", QStringLiteral("确定"));
    QPushButton* cancel = FormParts::addButton(row, "cmdCancel", cancelCaption);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

} // namespace

frmAddCorp::frmAddCorp(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    FormParts::setUpDialog(this, "frmAddCorp", QStringLiteral("增加分析单位"));
    QPushButton* ok = nullptr;
    buildUnitForm(this, txtCorpName_, cmbCorpTrade_, QStringLiteral("退出"), ok);
    connect(ok, &QPushButton::clicked, this, &frmAddCorp::onOk);
    // Has to come after buildUnitForm(), which creates the list that cmbCorpTrade_ points to.
    fillIndustries(ctx_.db, cmbCorpTrade_);
}

// Checks the name, then the industry, and leaves the duplicate test to the store. A name of blanks
// alone is refused, while " A " passes and is stored with its blanks.
void frmAddCorp::onOk() {
    // The name goes in exactly as typed; only the emptiness test trims it.
    const QString name = txtCorpName_->text();
    const QString trade = cmbCorpTrade_->currentText();
    if (name.trimmed().isEmpty()) {
        ctx_.messages.error(QStringLiteral("请输入单位名称！"), AddTitle);
        txtCorpName_->setFocus();
        return;
    }
    if (trade.trimmed().isEmpty()) {
        ctx_.messages.error(QStringLiteral("请为单位选择所属行业！"), AddTitle);
        cmbCorpTrade_->setFocus();
        return;
    }
    switch (UnitStore::add(ctx_.db, name, trade)) {
    // A duplicate can be cured by typing, so the focus returns to the name. The two database
    // failures below leave the focus alone.
    case UnitStore::AddResult::Duplicate:
        ctx_.messages.error(QStringLiteral("该单位已存在，请重新输入单位名称或选择其它行业！"), AddTitle);
        txtCorpName_->setFocus();
        return;
    case UnitStore::AddResult::QueryFailed:
        ctx_.messages.error(QStringLiteral("数据库执行查询数据错误，增加单位失败！"), AddTitle);
        return;
    case UnitStore::AddResult::InsertFailed:
        ctx_.messages.error(QStringLiteral("数据库执行插入数据错误，增加单位失败！"), AddTitle);
        return;
    case UnitStore::AddResult::Added:
        break;
    }
    ctx_.messages.info(QStringLiteral("增加单位成功！"), AddTitle);
    accept();
}

// The editor is given only the unit's id and presets neither field, so name and industry both have
// to be entered even when just one of them is to change.
frmModCorp::frmModCorp(AppContext& ctx, int corpId, QWidget* parent)
    : QDialog(parent), ctx_(ctx), corpId_(corpId) {
    FormParts::setUpDialog(this, "frmModCorp", QStringLiteral("分析单位修改"));
    QPushButton* ok = nullptr;
    buildUnitForm(this, txtCorpName_, cmbCorpTrade_, QStringLiteral("取消"), ok);
    connect(ok, &QPushButton::clicked, this, &frmModCorp::onOk);
    fillIndustries(ctx_.db, cmbCorpTrade_);
}

// Statements are looked for before the fields are checked, so for a unit that has some the
// question comes up even if the name then turns out to be empty. Answering no keeps the editor
// open.
void frmModCorp::onOk() {
    bool hasStatements = false;
    try {
        hasStatements = UnitStore::hasStatements(ctx_.db, corpId_);
    } catch (const std::exception&) {
        ctx_.messages.error(QStringLiteral("查询单位信息失败！"), ModifyTitle);
        return;
    }
    if (hasStatements &&
        !ctx_.messages.ask(QStringLiteral("该单位已导入数据将属于修改后的单位，是否仍旧修改？"), ModifyTitle,
                           false))
        return;
    // Unlike in frmAddCorp, the trimmed text is what gets stored: " A " is saved as "A".
    const QString name = txtCorpName_->text().trimmed();
    if (name.isEmpty()) {
        ctx_.messages.error(QStringLiteral("请输入单位名称！"), ModifyTitle);
        txtCorpName_->setFocus();
        return;
    }
    const QString trade = cmbCorpTrade_->currentText().trimmed();
    if (trade.isEmpty()) {
        ctx_.messages.error(QStringLiteral("请选择单位所属行业！"), ModifyTitle);
        cmbCorpTrade_->setFocus();
        return;
    }
    switch (UnitStore::modify(ctx_.db, ctx_.state, corpId_, name, trade)) {
    // Also reached when the user enters the unit's present name and industry again, since the
    // store's test does not leave out the unit itself.
    case UnitStore::ModifyResult::Duplicate:
        ctx_.messages.error(
            QStringLiteral("新的单位已经存在，修改失败！\n请输入其它单位名称或选择其它所属行业！"),
            ModifyTitle);
        txtCorpName_->setFocus();
        return;
    case UnitStore::ModifyResult::QueryFailed:
        ctx_.messages.error(QStringLiteral("查询单位信息失败！"), ModifyTitle);
        return;
    case UnitStore::ModifyResult::UpdateFailed:
        ctx_.messages.error(QStringLiteral("更新单位信息失败！"), ModifyTitle);
        return;
    case UnitStore::ModifyResult::Modified:
        break;
    }
    ctx_.messages.info(QStringLiteral("修改单位信息成功！"), ModifyTitle);
    // The Accepted result is what makes frmModifyCorp reload its grid.
    accept();
}

GridSetup corpGridSetup(const QString& windowName, const QString& windowCaption, const QString& gridCaption,
                        const QString& messageTitle) {
    GridSetup s;
    s.windowName = windowName;
    s.windowCaption = windowCaption;
    s.gridName = "dtgrdCorp";
    s.sourceName = "adoCorp";
    s.table = "corporation";
    s.sortColumn = "corp_id";
    s.gridCaption = gridCaption;
    // onModify() and onDelete() read the current row by the field names corp_id and corp_name, so
    // a change here has to be matched there.
    s.columns = {{"corp_id", QStringLiteral("单位编号"), 0.15},
                 {"corp_name", QStringLiteral("单位名称"), 0.55},
                 {"corp_trade", QStringLiteral("所属行业")}};
    s.loadFailureMessage = QStringLiteral("查询单位数据失败！");
    s.messageTitle = messageTitle;
    return s;
}

// Needs no subclass, because the window offers no action on a row besides closing.
GridWindow* makeQueryCorp(AppContext& ctx, QWidget* parent) {
    auto* w = new GridWindow(ctx,
                             corpGridSetup("frmQueryCorp", QStringLiteral("查询分析单位"),
                                           QStringLiteral("单位查询"), QStringLiteral("查询单位")),
                             parent);
    w->addCloseButton("cmdQuit", QStringLiteral("退出"));
    return w;
}

frmModifyCorp::frmModifyCorp(AppContext& ctx, QWidget* parent)
    : GridWindow(ctx,
                 corpGridSetup("frmModifyCorp", QStringLiteral("分析单位修改"), QStringLiteral("单位修改"),
                               ModifyTitle),
                 parent) {
    connect(addButton("cmdModify", QStringLiteral("修改"), true), &QPushButton::clicked, this,
            &frmModifyCorp::onModify);
    addCloseButton("cmdQuit", QStringLiteral("退出"));
}

// Without a current row the click does nothing. Both refusals come before the editor is created,
// so the editor itself does not repeat them.
void frmModifyCorp::onModify() {
    if (currentRow() < 0) return;
    const QString name = currentValue("corp_name").toString();
    if (name == MasterData::ReservedUnitName) {
        ctx_.messages.error(QStringLiteral("该单位为系统保留使用，不能修改！"), ModifyTitle);
        return;
    }
    // By name: any unit that bears the logged-in unit's name is refused.
    if (name == ctx_.state.CorpName) {
        ctx_.messages.error(QStringLiteral("不能修改系统登录正在使用的单位！"), ModifyTitle);
        return;
    }
    // The editor lives on the stack, so runDialog must not return before the dialog is finished. A
    // cancelled editor has written nothing and the grid stays as it is.
    frmModCorp editor(ctx_, currentValue("corp_id").toInt(), this);
    if (runDialog(editor) == QDialog::Accepted) refresh();
}

frmDeleteCorp::frmDeleteCorp(AppContext& ctx, QWidget* parent)
    : GridWindow(ctx,
                 corpGridSetup("frmDeleteCorp", QStringLiteral("删除分析单位"), QStringLiteral("单位删除"),
                               DeleteTitle),
                 parent) {
    connect(addButton("cmdDel", QStringLiteral("删除"), true), &QPushButton::clicked, this,
            &frmDeleteCorp::onDelete);
    addCloseButton("cmdQuit", QStringLiteral("退出"));
}

// The logged-in unit is tested before the reserved one, the reverse of onModify(), so a unit that
// is both gets the login message here. Two questions may follow: one for the record and one for
// its imported data.
void frmDeleteCorp::onDelete() {
    if (currentRow() < 0) return;
    const QString name = currentValue("corp_name").toString();
    // Name and id are copied before the questions, so the unit deleted is the one that was current
    // when the button was pressed.
    const int corpId = currentValue("corp_id").toInt();
    if (name == ctx_.state.CorpName) {
        ctx_.messages.error(QStringLiteral("不能删除登录系统正在使用的单位！"), DeleteTitle);
        return;
    }
    if (name == MasterData::ReservedUnitName) {
        ctx_.messages.error(QStringLiteral("该单位为系统保留使用，不能删除！"), DeleteTitle);
        return;
    }
    if (!ctx_.messages.ask(QStringLiteral("是否删除当前记录？"), DeleteTitle, false)) return;
    UnitDeletion::UnitData data;
    try {
        data = UnitDeletion::inspect(ctx_.db, corpId);
    } catch (const std::exception&) {
        ctx_.messages.error(QStringLiteral("查询单位信息失败！"), DeleteTitle);
        return;
    }
    // hasImportedData() looks at the fixed tables only, so rows held just in user-defined tables
    // do not bring up this second question.
    if (data.hasImportedData() &&
        !ctx_.messages.ask(QStringLiteral("若删除该单位，已导入数据将一同删除，是否执行删除？"), DeleteTitle,
                           false))
        return;
    const UnitDeletion::Outcome outcome = UnitDeletion::remove(ctx_.db, ctx_.state, corpId);
    // Deleting unit 3 of 5 turns 4 into 3 and 5 into 4, so the ids in the grid are stale until it
    // is reloaded. This comes before the messages, and after a failure too.
    refresh();
    switch (outcome.result) {
    case UnitDeletion::Result::DataDeleteFailed:
        ctx_.messages.error(QStringLiteral("删除单位已导入数据失败！"), DeleteTitle);
        return;
    case UnitDeletion::Result::DeleteFailed:
        ctx_.messages.error(QStringLiteral("删除单位失败！"), DeleteTitle);
        return;
    case UnitDeletion::Result::Deleted:
        break;
    }
    // Deleting unit 3 empties a group that holds unit 4, whose id has changed, but keeps a group
    // of units 1 and 2.
    if (outcome.groupCleared)
        ctx_.messages.info(QStringLiteral("集团分析设置已失效，如需进行集团分析，请重新设置！"), DeleteTitle);
    ctx_.messages.info(QStringLiteral("删除单位成功！"), DeleteTitle);
}
