/*
 * Sets up three windows over the same query, which takes just the rows of selfdefindex marked as
 * self-defined; they differ in captions and buttons. The query window gets nothing but a close
 * button, while the other two act on the current row and then call refresh() so that the grid
 * shows what was written outside it. The editor opens through a replaceable function, and deletion
 * goes to deleteSelfDefIndex() after a question.
 */
#include "masterdata/SelfDefIndexLists.h"

#include "common/MessageService.h"
#include "masterdata/frmModifyIndex2.h"

#include <QPushButton>

namespace {

GridSetup indexGrid(const QString& windowName, const QString& windowCaption, const QString& gridCaption) {
    GridSetup gridSetup;
    gridSetup.windowName = windowName;
    gridSetup.windowCaption = windowCaption;
    gridSetup.gridName = "dtgrdIndex";
    gridSetup.sourceName = "adoIndex";
    gridSetup.query = QStringLiteral("select * from selfdefindex where isselfdef = 1");
    gridSetup.gridCaption = gridCaption;
    // The entries with a trailing true are loaded but not shown. The account columns among them
    // still matter: currentIndexRow() reads nume_acct and deno_acct from the current row.
    gridSetup.columns = {
        {"index_name", QStringLiteral("指标名称")},
        {"index_type", QStringLiteral("指标类型")},
        {"nume_table_type", QStringLiteral("指标分子相所属报表")},
        {"nume_acct", QStringLiteral("分子项会计科目"), 0, true},
        {"nume_chn_acct", QStringLiteral("分子项科目名称")},
        {"deno_table_type", QStringLiteral("指标分母项所属报表")},
        {"deno_acct", QStringLiteral("分母项会计科目"), 0, true},
        {"deno_chn_acct", QStringLiteral("分母项科目名称")},
        {"isselfdef", QStringLiteral("是否自定义指标"), 0, true},
    };
    gridSetup.loadFailureMessage = QStringLiteral("查询自定义指标数据失败！");
    gridSetup.messageTitle = QStringLiteral("查询自定义指标");
    return gridSetup;
}

} // namespace

frmQueryIndex::frmQueryIndex(AppContext& ctx, QWidget* parent)
    : GridWindow(
          ctx, indexGrid("frmQueryIndex", QStringLiteral("查询自定义指标"), QStringLiteral("自定义指标查询")),
          parent) {
    addCloseButton("cmdQuit", QStringLiteral("退出"));
}

frmModifyIndex1::frmModifyIndex1(AppContext& ctx, QWidget* parent)
    : GridWindow(
          ctx,
          indexGrid("frmModifyIndex1", QStringLiteral("修改自定义指标"), QStringLiteral("自定义指标修改")),
          parent) {
    QPushButton* cmdModify = addButton("cmdModify", QStringLiteral("修改"), true);
    addCloseButton("cmdQuit", QStringLiteral("退出"));
    // exec() blocks until the editor closes, so modify() refreshes only after the editor has made
    // its changes. The editor lives on the stack and is gone before that.
    openEditor = [this](const SelfDefIndexRow& row) {
        frmModifyIndex2 editor(ctx_, row, this);
        editor.exec();
    };
    connect(cmdModify, &QPushButton::clicked, this, &frmModifyIndex1::modify);
}

SelfDefIndexRow frmModifyIndex1::currentIndexRow() const {
    const auto text = [this](const char* column) {
        return currentValue(QString::fromLatin1(column)).toString();
    };
    // The values fill SelfDefIndexRow by position, so their order has to follow its fields; all
    // are strings, and a swapped pair would still compile.
    return {text("index_name"),    text("index_type"),      text("nume_table_type"), text("nume_acct"),
            text("nume_chn_acct"), text("deno_table_type"), text("deno_acct"),       text("deno_chn_acct")};
}

void frmModifyIndex1::modify() {
    if (currentRow() < 0) return;
    if (openEditor) openEditor(currentIndexRow());
    refresh(); // the list shows the changed row
}

frmDeleteIndex::frmDeleteIndex(AppContext& ctx, QWidget* parent)
    : GridWindow(ctx,
                 indexGrid("frmDeleteIndex", QStringLiteral("删除指标"), QStringLiteral("自定义指标删除")),
                 parent) {
    QPushButton* cmdDel = addButton("cmdDel", QStringLiteral("删除"), true);
    addCloseButton("cmdQuit", QStringLiteral("退出"));
    connect(cmdDel, &QPushButton::clicked, this, &frmDeleteIndex::deleteCurrent);
}

void frmDeleteIndex::deleteCurrent() {
    const QString title = selfDefIndexDeleteTitle();
    if (currentRow() < 0) return;
    if (!ctx_.messages.ask(QStringLiteral("是否删除当前记录？"), title, false)) return;
    const IndexResult result = deleteSelfDefIndex(ctx_.db, currentValue("index_name").toString());
    if (!result.ok) {
        ctx_.messages.error(result.message, title);
        return;
    }
    // Refreshed before the message, so the deleted index is already gone from the grid when
    // success is reported; a failed deletion returns earlier and leaves the grid as it was.
    refresh(); // also disables "删除" once the last index is gone
    ctx_.messages.info(result.message, title);
}
