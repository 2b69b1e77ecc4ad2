#pragma once

#include "office/DesktopReportDelivery.h"

#include <QString>

class QWidget;
class frmMain1;
class ReportDelivery;
struct AppContext;

// Where the program's finished documents go. The program saves them in "分析报告" of the documents folder
// and opens them; tests record them.
struct Deliveries {
    ReportDelivery& reports;   // the analysis reports (their notices stay readable in the status line)
    ReportDelivery& documents; // the decision models' worked solutions and the user-defined tables' analyses
};

// Each area of the program connects its windows to the main window's items here; the reports connect
// theirs in the shell (shell/ReportWiring.h), beside the main window.
void wireMasterData(QWidget* mainWindow, AppContext& ctx);
void wireAnalysisSettings(QWidget* mainWindow, AppContext& ctx);
void wireStatements(QWidget* mainWindow, AppContext& ctx);
void wireDecisions(QWidget* mainWindow, AppContext& ctx, ReportDelivery& delivery);
void wireUserTables(QWidget* mainWindow, AppContext& ctx, ReportDelivery& delivery);
// What the tree window shows itself rather than through the main window's items: the "修改数据" dialog,
// without blocking.
void wireTreeWindow(frmMain1& tree, AppContext& ctx);

// Connects every area to the main window's items and toolbar, delivering documents to the given places,
// which must outlive the window.
void wireAll(QWidget* mainWindow, AppContext& ctx, const Deliveries& deliveries);

// Where the desktop's deliveries save and how they open what they saved.
struct DesktopDeliverySetup {
    QString folder;                       // the program's: documentsReportFolder()
    DesktopReportDelivery::Opener opener; // empty: the desktop's default application
};

// The same with the desktop's deliveries, which live as long as the main window: the analysis reports'
// notices stay readable in the main window's status line.
void wireAll(QWidget* mainWindow, AppContext& ctx, const DesktopDeliverySetup& desktop);
// The program's: documentsReportFolder(), opened by the desktop.
void wireAll(QWidget* mainWindow, AppContext& ctx);
