#include "app/Wiring.h"

#include "common/AppContext.h"
#include "masterdata/Dialog.h"
#include "masterdata/SelfDefIndexLists.h"
#include "masterdata/frmQueryACTime.h"
#include "masterdata/frmSelfDefIndex.h"
#include "masterdata/frmSetACTime.h"
#include "shell/MenuWiring.h"
#include "shell/frmMain.h"

#include <QWidget>

namespace {

template <typename Window> void showModal(AppContext& ctx, QWidget* parent) {
    Window window(ctx, parent);
    window.exec();
}

} // namespace

void wireAnalysisSettings(QWidget* mainWindow, AppContext& ctx) {
    const auto setPeriods = [mainWindow, &ctx] {
        frmSetACTime dialog(ctx, mainWindow);
        // A successful setting makes the analysis menus usable.
        if (dialog.exec() == QDialog::Accepted)
            if (auto* main = qobject_cast<frmMain*>(mainWindow)) main->refreshAnalysisEnabled();
    };
    connectMenuItem(mainWindow, "mnuShij_sd", setPeriods);
    connectMenuItem(mainWindow, "mnuShij_cx",
                    [mainWindow, &ctx] { showModal<frmQueryACTime>(ctx, mainWindow); });

    // The group dialog is kept after "确定" so it shows the last confirmed choice; "取消" drops it.
    const auto setGroup = [mainWindow, &ctx] {
        auto* dialog = mainWindow->findChild<Dialog*>("Dialog", Qt::FindDirectChildrenOnly);
        if (!dialog) dialog = new Dialog(ctx, mainWindow);
        if (dialog->exec() != QDialog::Accepted) delete dialog;
    };
    connectMenuItem(mainWindow, "mnuFx_jt", setGroup);

    const auto defineIndex = [mainWindow, &ctx] { showModal<frmSelfDefIndex>(ctx, mainWindow); };
    connectMenuItem(mainWindow, "mnuZdyzb_zdy", defineIndex);
    connectMenuItem(mainWindow, "mnuZdyzb_cx",
                    [mainWindow, &ctx] { showModal<frmQueryIndex>(ctx, mainWindow); });
    connectMenuItem(mainWindow, "mnuZdyzb_xg",
                    [mainWindow, &ctx] { showModal<frmModifyIndex1>(ctx, mainWindow); });
    connectMenuItem(mainWindow, "mnuZdyzb_sc",
                    [mainWindow, &ctx] { showModal<frmDeleteIndex>(ctx, mainWindow); });
}
