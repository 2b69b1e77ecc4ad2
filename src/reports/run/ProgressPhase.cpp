/*
 * Turns an exception thrown by a report phase into one message and a false result, and flags the
 * context so that the failure outlasts the call.
 */
#include "reports/run/ProgressPhase.h"

#include "common/MessageService.h"
#include "numbers/UnreadableStoredAmount.h"
#include "reports/run/ReportContext.h"
#include "reports/run/ReportProgress.h"

#include <exception>

bool runPhase(ReportContext& rc, const QString& title, const QString& failureMessage,
              const std::function<void()>& phase) {
    try {
        phase();
        return true;
    } catch (const ReportCancelled&) {
        // ReportCancelled does not derive from std::exception; this clause keeps cancelling
        // visibly apart from failing.
        throw;
    } catch (const std::exception& e) {
        showStepFailure(rc, e, failureMessage, title);
        return false;
    }
}

void showStepFailure(ReportContext& rc, const std::exception& failure, const QString& stepMessage,
                     const QString& title) {
    rc.failureShown = true;
    rc.app.messages.error(failureMessage(failure, stepMessage), title);
}
