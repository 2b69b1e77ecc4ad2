#pragma once

#include <QString>
#include <functional>

struct ReportContext;

// The rule of every report phase: try the phase; when it fails, show its message under its title and stop
// the report (false). A cancellation (ReportCancelled) passes through to the handler.
bool runPhase(ReportContext& rc, const QString& title, const QString& failureMessage,
              const std::function<void()>& phase);
