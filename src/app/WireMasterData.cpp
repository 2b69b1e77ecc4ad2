#include "app/Wiring.h"

#include "common/AppContext.h"
#include "masterdata/IndustryWindows.h"
#include "masterdata/TradeIndexWindows.h"
#include "masterdata/UnitWindows.h"
#include "masterdata/UserWindows.h"
#include "shell/MenuWiring.h"

#include <QWidget>
#include <memory>

namespace {

template <typename Window> void showModal(AppContext& ctx, QWidget* parent) {
    Window window(ctx, parent);
    window.exec();
}

void showGrid(GridWindow* (*make)(AppContext&, QWidget*), AppContext& ctx, QWidget* parent) {
    std::unique_ptr<GridWindow> window(make(ctx, parent));
    window->exec();
}

} // namespace

void wireMasterData(QWidget* mainWindow, AppContext& ctx) {
    // Units (the toolbar's "增加公司" runs mnuGs_zj).
    connectMenuItem(mainWindow, "mnuGs_zj", [mainWindow, &ctx] { showModal<frmAddCorp>(ctx, mainWindow); });
    connectMenuItem(mainWindow, "mnuGs_cx",
                    [mainWindow, &ctx] { showGrid(&makeQueryCorp, ctx, mainWindow); });
    connectMenuItem(mainWindow, "mnuGs_xg",
                    [mainWindow, &ctx] { showModal<frmModifyCorp>(ctx, mainWindow); });
    connectMenuItem(mainWindow, "mnuGs_sc",
                    [mainWindow, &ctx] { showModal<frmDeleteCorp>(ctx, mainWindow); });

    // Users (the toolbar's "增加用户" runs mnuYh_zj).
    connectMenuItem(mainWindow, "mnuYh_zj", [mainWindow, &ctx] { showModal<frmAddUser>(ctx, mainWindow); });
    connectMenuItem(mainWindow, "mnuYh_cx",
                    [mainWindow, &ctx] { showGrid(&makeQueryUser, ctx, mainWindow); });
    connectMenuItem(mainWindow, "mnuYh_xg", [mainWindow, &ctx] { showModal<frmModUser1>(ctx, mainWindow); });
    connectMenuItem(mainWindow, "mnuYh_sc",
                    [mainWindow, &ctx] { showModal<frmDeleteUser>(ctx, mainWindow); });

    // Industries.
    connectMenuItem(mainWindow, "mnuHy_zj",
                    [mainWindow, &ctx] { showModal<frmAddIndustry>(ctx, mainWindow); });
    connectMenuItem(mainWindow, "mnuHy_cx",
                    [mainWindow, &ctx] { showGrid(&makeQueryIndustry, ctx, mainWindow); });
    connectMenuItem(mainWindow, "mnuHy_xg",
                    [mainWindow, &ctx] { showModal<frmModifyIndustry>(ctx, mainWindow); });
    connectMenuItem(mainWindow, "mnuHy_sc",
                    [mainWindow, &ctx] { showModal<frmDeleteIndustry>(ctx, mainWindow); });

    // Industry standards.
    connectMenuItem(mainWindow, "mnuFx_hb_cx",
                    [mainWindow, &ctx] { showGrid(&makeQueryTradeIndex, ctx, mainWindow); });
    connectMenuItem(mainWindow, "mnuFx_hb_xd",
                    [mainWindow, &ctx] { showModal<frmModifyTradeIndex>(ctx, mainWindow); });
}
