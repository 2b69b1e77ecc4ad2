#pragma once

#include <QString>
#include <exception>
#include <functional>

struct ReportContext;

// Shows a failed step's message under its title (a stored amount the step cannot take named where it is
// stored, failureMessage) and marks the run failed, so that nothing of it is delivered.
void showStepFailure(ReportContext& rc, const std::exception& failure, const QString& stepMessage,
                     const QString& title);

// The rule of every report phase: try the phase; when it fails, show its message under its title and stop
// the report (false). A cancellation (ReportCancelled) passes through to the handler.
bool runPhase(ReportContext& rc, const QString& title, const QString& failureMessage,
              const std::function<void()>& phase);
