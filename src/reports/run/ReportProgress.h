#pragma once

#include <functional>

// Told how far a report has come (done of total steps); returns false when the user asked to cancel.
using ReportProgress = std::function<bool(int done, int total)>;

// Thrown by a report routine when its progress callback asks to cancel; the handler discards the document.
struct ReportCancelled {};

// Reports a step and throws ReportCancelled when the user cancelled. An empty callback never cancels.
inline void reportStep(const ReportProgress& progress, int done, int total) {
    if (progress && !progress(done, total)) throw ReportCancelled{};
}

// How a report routine ended: its document is complete and can be delivered, it stopped after showing its
// message, or the user cancelled it.
enum class ReportOutcome { Completed, Stopped, Cancelled };
