#include "app/Wiring.h"

#include "common/AppContext.h"
#include "reports/run/ReportRunner.h"
#include "shell/MainMenus.h"
#include "shell/MenuWiring.h"
#include "shell/ReportProgressDialog.h"
#include "usertables/frmAddTable.h"
#include "usertables/frmDeleteTable.h"
#include "usertables/frmWnAnalysis.h"
#include "usertables/frmWncx.h"

// ---- User-defined tables: creation, deletion, analyses, query ----

void wireUserTables(QWidget* mainWindow, AppContext& ctx, ReportDelivery& delivery) {
    // The main window shows its notice on this item first; the dialog follows it.
    connectMenuItem(mainWindow, MenuCommand::CreateUserTable, [mainWindow, &ctx] {
        frmAddTable dialog(ctx, mainWindow);
        dialog.exec();
    });
    connectMenuItem(mainWindow, MenuCommand::DeleteUserTable, [mainWindow, &ctx] {
        frmDeleteTable dialog(ctx, mainWindow);
        dialog.exec();
    });

    // "万能分析": each item opens its dialog, whose OK runs the analysis while the dialog stays open.
    const std::pair<MenuCommand, UserTableAnalysisKind> analyses[] = {
        {MenuCommand::UserTableIndicators, UserTableAnalysisKind::Indicator},
        {MenuCommand::UserTableCharts, UserTableAnalysisKind::Chart},
        {MenuCommand::UserTableTexts, UserTableAnalysisKind::Text},
        {MenuCommand::UserTableTextCharts, UserTableAnalysisKind::TextChart},
    };
    for (const auto& [item, kind] : analyses) {
        connectMenuItem(mainWindow, item, [mainWindow, &ctx, &delivery, kind] {
            frmWnAnalysis* shown = nullptr;
            frmWnAnalysis dialog(
                ctx, kind,
                [&ctx, &delivery, &shown](const UserTableRequest& request) {
                    runReportWithProgress(
                        ctx, delivery, shown,
                        QStringLiteral("正在生成万能") + userTableAnalysisTitle(request.kind) +
                            QStringLiteral("报告……"),
                        [request](ReportContext& rc) { return RunUserTableAnalysis(rc, request); });
                },
                mainWindow);
            shown = &dialog;
            dialog.exec();
        });
    }
    // The submenu of this item is enabled only while analysis periods are set; the query uses none of them.
    connectMenuItem(mainWindow, MenuCommand::QueryUserTableData, [mainWindow, &ctx] {
        frmWncx dialog(ctx, mainWindow);
        dialog.exec();
    });
}
