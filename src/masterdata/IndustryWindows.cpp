/*
 * Puts the industry operations on screen: a name form for adding, and grids for querying,
 * modifying and deleting. The handlers check the input or the current row, call IndustryStore and
 * translate its result into a message. The modify grid opens a second name form for the chosen row
 * and reloads when that form is accepted. Built-in industries and those in use by a unit are
 * turned away before any change is attempted.
 */
#include "masterdata/IndustryWindows.h"

#include "common/MessageService.h"
#include "masterdata/IndustryStore.h"
#include "masterdata/MasterDataTables.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace {

const QString AddTitle = QStringLiteral("增加行业");
const QString ModifyTitle = QStringLiteral("修改行业");
const QString DeleteTitle = QStringLiteral("删除行业");

// Lays out the name form shared by the add window and the editor. Cancel is connected here because
// it behaves alike in both; the confirm button is handed back through ok so that each window can
// connect its own handler.
QLineEdit* buildNameForm(QDialog* dialog, const QString& cancelCaption, QPushButton*& ok) {
    auto* outer = new QVBoxLayout(dialog);
    auto* grid = new QGridLayout;
    // The grid joins the outer layout before any input is added, since addLineEdit takes the new
    // widget's parent from the grid.
    outer->addLayout(grid);
    QLineEdit* name = FormParts::addLineEdit(grid, QStringLiteral("行业名称："), "industryName");
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    row->addStretch();
    ok = FormParts::addButton(row, "cmdOk", QStringLiteral("确定"));
    QObject::connect(FormParts::addButton(row, "cmdCancel", cancelCaption), &QPushButton::clicked, dialog,
                     &QDialog::reject);
    return name;
}

} // namespace

frmAddIndustry::frmAddIndustry(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    FormParts::setUpDialog(this, "frmAddIndustry", AddTitle);
    QPushButton* ok = nullptr;
    industryName_ = buildNameForm(this, QStringLiteral("退出"), ok);
    connect(ok, &QPushButton::clicked, this, &frmAddIndustry::onOk);
}

void frmAddIndustry::onOk() {
    // Only the emptiness test trims; the name is stored as typed.
    const QString name = industryName_->text();
    if (name.trimmed().isEmpty()) {
        ctx_.messages.error(QStringLiteral("请输入行业名称！"), AddTitle);
        industryName_->setFocus();
        return;
    }
    // Each failure returns with the window still open and the typed name intact, so the user can
    // correct it or try again. Focus goes back to the input where another name would help, not
    // after a database error.
    switch (IndustryStore::add(ctx_.db, name)) {
    case IndustryStore::AddResult::Exists:
        ctx_.messages.error(QStringLiteral("该行业已存在，请重新输入行业名称！"), AddTitle);
        industryName_->setFocus();
        return;
    case IndustryStore::AddResult::QueryFailed:
        ctx_.messages.error(QStringLiteral("数据库执行查询数据错误，增加行业失败！"), AddTitle);
        return;
    case IndustryStore::AddResult::InsertFailed:
        ctx_.messages.error(QStringLiteral("数据库执行插入数据错误，增加行业失败！"), AddTitle);
        return;
    case IndustryStore::AddResult::Added:
        break;
    }
    ctx_.messages.info(QStringLiteral("增加行业成功！"), AddTitle);
    accept();
}

// The old name is kept as a member because the rename needs it on confirmation, when the input
// already holds the new one.
frmModIndustry::frmModIndustry(AppContext& ctx, int industryId, const QString& oldName, QWidget* parent)
    : QDialog(parent), ctx_(ctx), industryId_(industryId), oldName_(oldName) {
    FormParts::setUpDialog(this, "frmModIndustry", ModifyTitle);
    QPushButton* ok = nullptr;
    industryName_ = buildNameForm(this, QStringLiteral("取消"), ok);
    connect(ok, &QPushButton::clicked, this, &frmModIndustry::onOk);
}

void frmModIndustry::onOk() {
    // Unlike the add window, the trimmed text is what gets stored: " abc " becomes "abc".
    const QString name = industryName_->text().trimmed();
    if (name.isEmpty()) {
        ctx_.messages.error(QStringLiteral("请输入行业名称！"), ModifyTitle);
        industryName_->setFocus();
        return;
    }
    // Confirming without changing the name ends in the Exists branch, so leaving a name as it is
    // means cancelling.
    switch (IndustryStore::rename(ctx_.db, industryId_, oldName_, name)) {
    case IndustryStore::RenameResult::Exists:
        ctx_.messages.error(QStringLiteral("新的行业已经存在，修改失败！\n请输入其它行业名称！"),
                            ModifyTitle);
        industryName_->setFocus();
        return;
    case IndustryStore::RenameResult::QueryFailed:
        ctx_.messages.error(QStringLiteral("查询行业信息失败！"), ModifyTitle);
        return;
    case IndustryStore::RenameResult::UpdateFailed:
        ctx_.messages.error(QStringLiteral("更新行业信息失败！"), ModifyTitle);
        return;
    case IndustryStore::RenameResult::Renamed:
        break;
    }
    ctx_.messages.info(QStringLiteral("修改行业信息成功！"), ModifyTitle);
    accept();
}

// Describes the industry grid once for the query, modify and delete windows, which differ in
// names, captions and message title. Sorting by industry_id shows the industries in the order of
// their numbers.
GridSetup industryGridSetup(const QString& windowName, const QString& windowCaption,
                            const QString& gridCaption, const QString& messageTitle) {
    GridSetup s;
    s.windowName = windowName;
    s.windowCaption = windowCaption;
    s.gridName = "dtgrdIndustry";
    s.sourceName = "adoIndustry";
    s.table = "industry";
    s.sortColumn = "industry_id";
    s.gridCaption = gridCaption;
    // The handlers read the current row through these column names, so a renamed column must be
    // changed in currentValue's callers too.
    s.columns = {{"industry_id", QStringLiteral("编号"), 0.10},
                 {"industry_name", QStringLiteral("行业名称"), 0.80}};
    s.loadFailureMessage = QStringLiteral("查询行业数据失败！");
    s.messageTitle = messageTitle;
    return s;
}

// The query window needs no class of its own: it is a plain GridWindow given just a close button,
// with no handler that changes data.
GridWindow* makeQueryIndustry(AppContext& ctx, QWidget* parent) {
    auto* w = new GridWindow(ctx,
                             industryGridSetup("frmQueryIndustry", QStringLiteral("查询行业"),
                                               QStringLiteral("行业查询"), QStringLiteral("查询行业")),
                             parent);
    w->addCloseButton("cmdQuit", QStringLiteral("退出"));
    return w;
}

frmModifyIndustry::frmModifyIndustry(AppContext& ctx, QWidget* parent)
    : GridWindow(ctx,
                 industryGridSetup("frmModifyIndustry", ModifyTitle, QStringLiteral("行业修改"), ModifyTitle),
                 parent) {
    connect(addButton("cmdModify", QStringLiteral("修改"), true), &QPushButton::clicked, this,
            &frmModifyIndustry::onModify);
    addCloseButton("cmdQuit", QStringLiteral("退出"));
}

// Refuses in order of cost: no current row, a built-in name, then the database lookup for units
// using the industry. The editor opens after these have passed.
void frmModifyIndustry::onModify() {
    if (currentRow() < 0) return;
    const QString name = currentValue("industry_name").toString();
    if (MasterData::isBuiltInIndustry(name)) {
        ctx_.messages.error(QStringLiteral("该行业为系统保留使用，不能修改！"), ModifyTitle);
        return;
    }
    try {
        // Units refer to their industry by name in corp_trade, and the rename does not update
        // them. Letting a used industry through would leave its units with a name that no longer
        // exists.
        if (IndustryStore::isUsed(ctx_.db, name)) {
            ctx_.messages.info(QStringLiteral("该行业已被公司引用，不能修改！"), ModifyTitle);
            return;
        }
    } catch (const std::exception&) {
        ctx_.messages.error(QStringLiteral("查询行业信息失败！"), ModifyTitle);
        return;
    }
    // The editor gets the id and name of the row as displayed; the name serves as the key to the
    // standards rows.
    frmModIndustry editor(ctx_, currentValue("industry_id").toInt(), name, this);
    // A cancelled editor has changed nothing, so the grid is reloaded after acceptance alone.
    if (runDialog(editor) == QDialog::Accepted) refresh();
}

frmDeleteIndustry::frmDeleteIndustry(AppContext& ctx, QWidget* parent)
    : GridWindow(ctx,
                 industryGridSetup("frmDeleteIndustry", DeleteTitle, QStringLiteral("行业删除"), DeleteTitle),
                 parent) {
    connect(addButton("cmdDel", QStringLiteral("删除"), true), &QPushButton::clicked, this,
            &frmDeleteIndustry::onDelete);
    addCloseButton("cmdQuit", QStringLiteral("退出"));
}

// Applies the same tests as onModify, then deletes the current row without asking for
// confirmation.
void frmDeleteIndustry::onDelete() {
    if (currentRow() < 0) return;
    const QString name = currentValue("industry_name").toString();
    if (MasterData::isBuiltInIndustry(name)) {
        ctx_.messages.error(QStringLiteral("该行业为系统保留使用，不能删除！"), DeleteTitle);
        return;
    }
    try {
        // Deleting a used industry would leave units whose corp_trade matches no industry.
        if (IndustryStore::isUsed(ctx_.db, name)) {
            ctx_.messages.info(QStringLiteral("该行业已被公司引用，不能删除！"), DeleteTitle);
            return;
        }
    } catch (const std::exception&) {
        ctx_.messages.error(QStringLiteral("查询行业信息失败！"), DeleteTitle);
        return;
    }
    const bool removed = IndustryStore::remove(ctx_.db, currentValue("industry_id").toInt(), name);
    // Deleting shifts the later ids down, so the grid is reloaded before anything else can be
    // clicked. After deleting 17, the former 18 is 17, and a stale row would pass the wrong id to
    // the next deletion. The reload also runs after a failure, before its message appears.
    refresh();
    if (!removed) {
        ctx_.messages.error(QStringLiteral("删除行业失败！"), DeleteTitle);
        return;
    }
    ctx_.messages.info(QStringLiteral("删除行业成功！"), DeleteTitle);
}
