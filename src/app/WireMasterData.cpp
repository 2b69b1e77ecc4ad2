/*
 * Connects the menu items for units, users, industries and industry standards to modal windows.
 * Each handler goes through one of two helpers: one constructs a window class directly, the other
 * takes a grid window from a factory function. Either way the window exists only while its handler
 * runs, so nothing is kept between two openings except what lies in the shared context.
 */
#include "app/Wiring.h"

#include "common/AppContext.h"
#include "masterdata/IndustryWindows.h"
#include "masterdata/TradeIndexWindows.h"
#include "masterdata/UnitWindows.h"
#include "masterdata/UserWindows.h"
#include "shell/MainMenus.h"
#include "shell/MenuWiring.h"

#include <QWidget>
#include <memory>

namespace {

// Window cannot be deduced from the arguments, so each call names it; the class needs a
// constructor taking the context and the parent. The window lives on the stack and is destroyed
// when exec() returns, before its parent.
template <typename Window> void showModal(AppContext& ctx, QWidget* parent) {
    Window window(ctx, parent);
    window.exec();
}

// The factory returns a raw pointer whose ownership passes to this function, so it must hand out a
// new heap object on each call; the unique_ptr deletes it after exec(), even if that throws.
void showGrid(GridWindow* (*make)(AppContext&, QWidget*), AppContext& ctx, QWidget* parent) {
    std::unique_ptr<GridWindow> window(make(ctx, parent));
    window->exec();
}

} // namespace

// The handlers run long after this function has returned: they copy the window pointer but refer
// to ctx, which must therefore outlive the menu items.
void wireMasterData(QWidget* mainWindow, AppContext& ctx) {
    // Units (the toolbar's "增加公司" runs mnuGs_zj).
    connectMenuItem(mainWindow, MenuCommand::AddUnit,
                    [mainWindow, &ctx] { showModal<frmAddCorp>(ctx, mainWindow); });
    // Queries pass a factory's address instead of naming a class: triggering this item calls
    // makeQueryCorp through showGrid, which then runs and deletes the grid.
    connectMenuItem(mainWindow, MenuCommand::QueryUnit,
                    [mainWindow, &ctx] { showGrid(&makeQueryCorp, ctx, mainWindow); });
    connectMenuItem(mainWindow, MenuCommand::ModifyUnit,
                    [mainWindow, &ctx] { showModal<frmModifyCorp>(ctx, mainWindow); });
    connectMenuItem(mainWindow, MenuCommand::DeleteUnit,
                    [mainWindow, &ctx] { showModal<frmDeleteCorp>(ctx, mainWindow); });

    // Users (the toolbar's "增加用户" runs mnuYh_zj).
    connectMenuItem(mainWindow, MenuCommand::AddUser,
                    [mainWindow, &ctx] { showModal<frmAddUser>(ctx, mainWindow); });
    connectMenuItem(mainWindow, MenuCommand::QueryUser,
                    [mainWindow, &ctx] { showGrid(&makeQueryUser, ctx, mainWindow); });
    connectMenuItem(mainWindow, MenuCommand::ModifyUser,
                    [mainWindow, &ctx] { showModal<frmModUser1>(ctx, mainWindow); });
    connectMenuItem(mainWindow, MenuCommand::DeleteUser,
                    [mainWindow, &ctx] { showModal<frmDeleteUser>(ctx, mainWindow); });

    // Industries.
    connectMenuItem(mainWindow, MenuCommand::AddIndustry,
                    [mainWindow, &ctx] { showModal<frmAddIndustry>(ctx, mainWindow); });
    connectMenuItem(mainWindow, MenuCommand::QueryIndustry,
                    [mainWindow, &ctx] { showGrid(&makeQueryIndustry, ctx, mainWindow); });
    connectMenuItem(mainWindow, MenuCommand::ModifyIndustry,
                    [mainWindow, &ctx] { showModal<frmModifyIndustry>(ctx, mainWindow); });
    connectMenuItem(mainWindow, MenuCommand::DeleteIndustry,
                    [mainWindow, &ctx] { showModal<frmDeleteIndustry>(ctx, mainWindow); });

    // Industry standards.
    connectMenuItem(mainWindow, MenuCommand::QueryStandards,
                    [mainWindow, &ctx] { showGrid(&makeQueryTradeIndex, ctx, mainWindow); });
    connectMenuItem(mainWindow, MenuCommand::ReviseStandards,
                    [mainWindow, &ctx] { showModal<frmModifyTradeIndex>(ctx, mainWindow); });
}
