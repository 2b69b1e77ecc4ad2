#include "app/Wiring.h"

#include "common/AppContext.h"
#include "shell/MainMenus.h"
#include "shell/MenuWiring.h"
#include "shell/frmMain1.h"

// ---- Statement data maintenance: manual entry, modification, deletion, queries, check ----
#include "statements/frmCheckData.h"
#include "statements/frmDeleteData.h"
#include "statements/frmManuInput.h"
#include "statements/frmModifyData.h"
#include "statements/frmQueryData.h"
#include "statements/frmQueryTotalData.h"

namespace {

// Opens a statement data dialog modally unless loading its lists failed (it has shown its message).
template <class Dialog> void openDataDialog(QWidget* mainWindow, AppContext& ctx) {
    Dialog dialog(ctx, mainWindow);
    if (dialog.loaded()) dialog.exec();
}

void wireStatementDataMaintenance(QWidget* mainWindow, AppContext& ctx) {
    connectMenuItem(mainWindow, MenuCommand::EnterData,
                    [mainWindow, &ctx] { openDataDialog<frmManuInput>(mainWindow, ctx); });
    connectMenuItem(mainWindow, MenuCommand::ModifyData,
                    [mainWindow, &ctx] { openDataDialog<frmModifyData>(mainWindow, ctx); });
    connectMenuItem(mainWindow, MenuCommand::DeleteData,
                    [mainWindow, &ctx] { openDataDialog<frmDeleteData>(mainWindow, ctx); });
    connectMenuItem(mainWindow, MenuCommand::QueryData,
                    [mainWindow, &ctx] { openDataDialog<frmQueryData>(mainWindow, ctx); });
    connectMenuItem(mainWindow, MenuCommand::QueryAllPeriods,
                    [mainWindow, &ctx] { openDataDialog<frmQueryTotalData>(mainWindow, ctx); });
    // The check's item stays hidden in the menu; it works when the item is shown.
    connectMenuItem(mainWindow, MenuCommand::CheckData,
                    [mainWindow, &ctx] { openDataDialog<frmCheckData>(mainWindow, ctx); });
}

} // namespace
// ---- end of statement data maintenance ----

// ---- Statement import from Excel workbooks ----
#include "statements/frmLoadInfo2.h"

namespace {

void wireStatementImport(QWidget* mainWindow, AppContext& ctx) {
    // The toolbar's "导入数据" button runs the same item.
    connectMenuItem(mainWindow, MenuCommand::ImportData, [mainWindow, &ctx] {
        frmLoadInfo2 dialog(ctx, mainWindow);
        dialog.exec();
    });
}

} // namespace
// ---- end of statement import ----

void wireStatements(QWidget* mainWindow, AppContext& ctx) {
    wireStatementImport(mainWindow, ctx);
    wireStatementDataMaintenance(mainWindow, ctx);
}

void wireTreeWindow(frmMain1& tree, AppContext& ctx) {
    tree.setModelessDialog([&ctx](QWidget* parent) -> QDialog* { return frmModifyData::createLoaded(ctx, parent); });
}
