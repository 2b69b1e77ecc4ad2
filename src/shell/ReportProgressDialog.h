#pragma once

#include "reports/run/ReportRunner.h"

#include <QString>

class QWidget;
class ReportDelivery;
struct AppContext;

// Runs a report routine like runReport, with a cancellable progress dialog over the parent window while the
// report is built. The dialog closes before the delivery, so the delivery's own notices are not behind it.
ReportOutcome runReportWithProgress(AppContext& app, ReportDelivery& delivery, QWidget* parent,
                                    const QString& label, const ReportRoutine& routine);
