/*
 * Connects the menu commands for analysis periods, group settings and self-defined indexes to
 * modal dialogs. Each handler holds the main window's pointer and a reference to the AppContext,
 * so both must outlive the connections. Most dialogs last for one click; the group dialog can
 * survive between clicks as a child of the main window.
 */
#include "app/Wiring.h"

#include "common/AppContext.h"
#include "masterdata/Dialog.h"
#include "masterdata/SelfDefIndexLists.h"
#include "masterdata/frmQueryACTime.h"
#include "masterdata/frmSelfDefIndex.h"
#include "masterdata/frmSetACTime.h"
#include "shell/MainMenus.h"
#include "shell/MenuWiring.h"
#include "shell/frmMain.h"

#include <QWidget>

namespace {

// The window lives on the stack, so each click builds a new one and its exec() result is dropped.
template <typename Window> void showModal(AppContext& ctx, QWidget* parent) {
    Window window(ctx, parent);
    window.exec();
}

} // namespace

void wireAnalysisSettings(QWidget* mainWindow, AppContext& ctx) {
    // If the main window is not a frmMain, the cast gives null and the refresh is skipped.
    const auto setPeriods = [mainWindow, &ctx] {
        frmSetACTime dialog(ctx, mainWindow);
        // A successful setting makes the analysis menus usable.
        if (dialog.exec() == QDialog::Accepted)
            if (auto* main = qobject_cast<frmMain*>(mainWindow)) main->refreshAnalysisEnabled();
    };
    connectMenuItem(mainWindow, MenuCommand::SetPeriods, setPeriods);
    connectMenuItem(mainWindow, MenuCommand::QueryPeriods,
                    [mainWindow, &ctx] { showModal<frmQueryACTime>(ctx, mainWindow); });

    // The group dialog is kept after "确定" so it shows the last confirmed choice; "取消" drops it.
    const auto setGroup = [mainWindow, &ctx] {
        auto* dialog = mainWindow->findChild<Dialog*>(QString(), Qt::FindDirectChildrenOnly);
        if (!dialog) dialog = new Dialog(ctx, mainWindow);
        // Cancelling a reopened dialog also deletes the one kept from an earlier confirmation, so
        // the next click constructs a new one.
        if (dialog->exec() != QDialog::Accepted) delete dialog;
    };
    connectMenuItem(mainWindow, MenuCommand::GroupSettings, setGroup);

    const auto defineIndex = [mainWindow, &ctx] { showModal<frmSelfDefIndex>(ctx, mainWindow); };
    connectMenuItem(mainWindow, MenuCommand::DefineIndex, defineIndex);
    connectMenuItem(mainWindow, MenuCommand::QueryIndex,
                    [mainWindow, &ctx] { showModal<frmQueryIndex>(ctx, mainWindow); });
    connectMenuItem(mainWindow, MenuCommand::ModifyIndex,
                    [mainWindow, &ctx] { showModal<frmModifyIndex1>(ctx, mainWindow); });
    connectMenuItem(mainWindow, MenuCommand::DeleteIndex,
                    [mainWindow, &ctx] { showModal<frmDeleteIndex>(ctx, mainWindow); });
}
