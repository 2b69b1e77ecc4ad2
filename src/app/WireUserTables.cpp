#include "app/Wiring.h"

#include "common/AppContext.h"
#include "shell/MenuWiring.h"
#include "usertables/frmAddTable.h"
#include "usertables/frmDeleteTable.h"
#include "usertables/frmWncx.h"

// ---- User-defined tables: creation, deletion, query ----

void wireUserTables(QWidget* mainWindow, AppContext& ctx) {
    // The main window shows its notice on this item first; the dialog follows it.
    connectMenuItem(mainWindow, "mnuWncjbb", [mainWindow, &ctx] {
        frmAddTable dialog(ctx, mainWindow);
        dialog.exec();
    });
    connectMenuItem(mainWindow, "mnuWnscbb", [mainWindow, &ctx] {
        frmDeleteTable dialog(ctx, mainWindow);
        dialog.exec();
    });
    // The submenu of this item is enabled only while analysis periods are set; the query uses none of them.
    connectMenuItem(mainWindow, "mnuWncx", [mainWindow, &ctx] {
        frmWncx dialog(ctx, mainWindow);
        dialog.exec();
    });
}
