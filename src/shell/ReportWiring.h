#pragma once

class QWidget;
class ReportDelivery;
struct AppContext;

// The main window's report items and buttons, connected to the report runs (ReportRuns): a click runs its
// report here and delivers the finished document, with no other area in between.
// The four analysis menus' topic and comprehensive items and the indicator and chart buttons.
void wireReports(QWidget* mainWindow, AppContext& ctx, ReportDelivery& delivery);
// The reports of all topics in one document: the text and text-and-chart buttons, the hidden section items,
// the two layout dialogs' items and "自定义分析".
void wireOneDocumentReports(QWidget* mainWindow, AppContext& ctx, ReportDelivery& delivery);
