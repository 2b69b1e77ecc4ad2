#pragma once

class QWidget;
struct AppContext;

// Each area of the program connects its windows and reports to the main window's items here.
void wireMasterData(QWidget* mainWindow, AppContext& ctx);
void wireAnalysisSettings(QWidget* mainWindow, AppContext& ctx);
void wireStatements(QWidget* mainWindow, AppContext& ctx);
void wireReports(QWidget* mainWindow, AppContext& ctx);
void wireDecisions(QWidget* mainWindow, AppContext& ctx);
void wireUserTables(QWidget* mainWindow, AppContext& ctx);

inline void wireAll(QWidget* mainWindow, AppContext& ctx) {
    wireMasterData(mainWindow, ctx);
    wireAnalysisSettings(mainWindow, ctx);
    wireStatements(mainWindow, ctx);
    wireReports(mainWindow, ctx);
    wireDecisions(mainWindow, ctx);
    wireUserTables(mainWindow, ctx);
}
