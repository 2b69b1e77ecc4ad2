/*
 * Shows and edits the industry standards in force, one grid row per industry. Both windows share
 * one grid setup; the editable one adds saving, restoring defaults and a guarded way out.
 * StandardsEdited is raised by a cell edit and lowered by a successful save or restore, and
 * LeaveConfirmed records that the window may close. The quit button, the close box and Esc take
 * different routes, but they share the leave question and end in settlePending(), which writes or
 * drops the pending edit.
 */
#include "masterdata/TradeIndexWindows.h"

#include "common/MessageService.h"
#include "masterdata/TradeIndexColumns.h"
#include "masterdata/TradeIndexStore.h"

#include <QCloseEvent>
#include <QPushButton>

namespace {

const QString ModifyTitle = QStringLiteral("行业标准修改");

GridFormat formatOf(TradeIndexKind kind) {
    return kind == TradeIndexKind::Percent ? GridFormat::Percent : GridFormat::Number;
}

} // namespace

GridSetup tradeIndexGridSetup(const QString& windowName, const QString& windowCaption,
                              const QString& gridCaption, bool editable) {
    GridSetup s;
    s.windowName = windowName;
    s.windowCaption = windowCaption;
    s.gridName = "dtgrdIndex";
    s.sourceName = "adoIndex";
    s.table = "tradeindex";
    s.filter = "isdefault = 0";
    // Both columns are needed to name a row: an industry has a default row and a row in force
    // under the same name.
    s.keyColumns = {"trade", "isdefault"};
    s.gridCaption = gridCaption;
    s.editable = editable;
    // The industry cannot be edited here: a changed name would detach the row from its industry.
    s.columns.append(GridColumn{"trade", QStringLiteral("行业"), 0, false, GridFormat::None, true});
    s.columns.append(GridColumn{"isdefault", QString(), 0, true});
    for (const TradeIndexColumn& c : TradeIndexColumns::all()) {
        if (c.kind == TradeIndexKind::Text)
            s.columns.append(GridColumn{c.name, QString(), 0, true});
        else
            s.columns.append(GridColumn{c.name, QString(), 0, false, formatOf(c.kind)});
    }
    s.loadFailureMessage = QStringLiteral("查询行业标准数据失败！");
    s.messageTitle = editable ? ModifyTitle : QStringLiteral("行业标准查询");
    return s;
}

GridWindow* makeQueryTradeIndex(AppContext& ctx, QWidget* parent) {
    auto* w = new GridWindow(ctx,
                             tradeIndexGridSetup("frmQueryTradeIndex", QStringLiteral("查询行业标准"),
                                                 QStringLiteral("行业标准查询"), false),
                             parent);
    w->addCloseButton("cmdQuit", QStringLiteral("退出"));
    return w;
}

frmModifyTradeIndex::frmModifyTradeIndex(AppContext& ctx, QWidget* parent)
    : GridWindow(ctx,
                 tradeIndexGridSetup("frmModifyTradeIndex", QStringLiteral("行业标准修订"),
                                     QStringLiteral("行业标准修改"), true),
                 parent) {
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
        void (frmModifyTradeIndex::*handler)();
    } buttons[] = {
        {"cmdSave", "保存", "保存对当前选定行业的标准值所做的修改", &frmModifyTradeIndex::onSave},
        {"cmdBack", "恢复默认值", "恢复当前选定行业的所有指标的系统默认值", &frmModifyTradeIndex::onBack},
        {"cmdBackAll", "全部恢复", "恢复所有行业的所有指标的系统默认值", &frmModifyTradeIndex::onBackAll},
        {"cmdQuit", "退出", "", &frmModifyTradeIndex::onQuit},
    };
    for (const auto& b : buttons) {
        QPushButton* button = addButton(b.name, QString::fromUtf8(b.caption));
        if (*b.tip) button->setToolTip(QString::fromUtf8(b.tip));
        connect(button, &QPushButton::clicked, this, b.handler);
    }
    // Any edited cell counts, whichever row it is in; from then on onSave() has work to do and
    // leaving asks.
    connect(this, &GridWindow::cellEdited, this, [this] { StandardsEdited = true; });
}

void frmModifyTradeIndex::onSave() {
    if (!StandardsEdited) return;
    // A failed save keeps StandardsEdited set, so the user can try again and is still asked before
    // leaving.
    if (!submitPending()) {
        ctx_.messages.error(QStringLiteral("行业标准修改失败！"), ModifyTitle);
        return;
    }
    StandardsEdited = false;
    ctx_.messages.info(QStringLiteral("行业标准修改成功！"), ModifyTitle);
}

void frmModifyTradeIndex::onBack() {
    if (!ctx_.messages.ask(QStringLiteral("是否恢复当前行业标准的系统默认值？"), ModifyTitle, true)) return;
    const QString trade = currentValue("trade").toString();
    // Without a current row there is no industry to restore, which is reported like a missing
    // default row. On both failures the handler returns before revertPending(), so the user's
    // pending edit is kept.
    const TradeIndexStore::RestoreResult result = currentRow() < 0
                                                      ? TradeIndexStore::RestoreResult::ExtractFailed
                                                      : TradeIndexStore::restore(ctx_.db, trade);
    if (result == TradeIndexStore::RestoreResult::ExtractFailed) {
        ctx_.messages.error(QStringLiteral("提取行业指标数据失败！"), ModifyTitle);
        return;
    }
    if (result == TradeIndexStore::RestoreResult::UpdateFailed) {
        ctx_.messages.error(QStringLiteral("恢复系统默认行业指标，更新数据库执行失败！"), ModifyTitle);
        return;
    }
    // The edit pending in this row is replaced by the defaults; other rows were written when left.
    revertPending();
    refresh();
    StandardsEdited = false;
    ctx_.messages.info(QStringLiteral("恢复当前行业标准系统默认值成功！"), ModifyTitle);
}

void frmModifyTradeIndex::onBackAll() {
    if (!ctx_.messages.ask(QStringLiteral("是否恢复所有行业标准的系统默认值？"), ModifyTitle, true)) return;
    switch (TradeIndexStore::restoreAll(ctx_.db)) {
    case TradeIndexStore::RestoreResult::ExtractFailed:
        ctx_.messages.error(QStringLiteral("提取行业指标数据失败！"), ModifyTitle);
        return;
    case TradeIndexStore::RestoreResult::UpdateFailed:
        ctx_.messages.error(QStringLiteral("恢复系统默认行业指标，更新数据库执行失败！"), ModifyTitle);
        return;
    case TradeIndexStore::RestoreResult::Restored:
        break;
    }
    revertPending();
    refresh();
    setCurrentRow(0);
    StandardsEdited = false;
    ctx_.messages.info(QStringLiteral("恢复全部行业标准系统默认值成功！"), ModifyTitle);
}

bool frmModifyTradeIndex::confirmLeave() {
    // An earlier yes holds for the rest of the closing, which passes through several handlers; a
    // no leaves both flags alone, so the next attempt asks again.
    if (LeaveConfirmed || !StandardsEdited) return true;
    if (!ctx_.messages.ask(QStringLiteral("是否放弃所做的修改？"), ModifyTitle, false)) return false;
    LeaveConfirmed = true;
    return true;
}

void frmModifyTradeIndex::onQuit() {
    if (StandardsEdited && !confirmLeave()) return;
    LeaveConfirmed = true;
    // close() raises a close event that is not spontaneous and may call reject() in turn; the flag
    // tells reject() that the question has been dealt with.
    closingByProgram_ = true;
    close();
    closingByProgram_ = false;
}

void frmModifyTradeIndex::reject() {
    if (!closingByProgram_ && !confirmLeave()) return;
    GridWindow::reject();
}

void frmModifyTradeIndex::closeEvent(QCloseEvent* event) {
    // Only the user's close box asks; a close by the program or the system does not.
    if (event->spontaneous() && !confirmLeave()) {
        event->ignore();
        return;
    }
    settlePending();
    // The base handler of a dialog calls reject() while the window is visible; the flag stops it
    // from asking again, or from asking at all when the program closes the window.
    closingByProgram_ = true;
    GridWindow::closeEvent(event);
    closingByProgram_ = false;
}

// Esc ends a dialog through reject() and done() without a close event, so the pending edit has to
// be settled here too.
void frmModifyTradeIndex::done(int result) {
    settlePending();
    GridWindow::done(result);
}

void frmModifyTradeIndex::settlePending() {
    if (!model()) return;
    // An edit is dropped only after a confirmed leave. When the program closes the window without
    // asking, LeaveConfirmed is false and StandardsEdited may be true, which leads to
    // submitPending() instead.
    if (LeaveConfirmed && StandardsEdited)
        revertPending(); // the confirmed leave discards the edit pending in the current row
    else
        submitPending();
}
