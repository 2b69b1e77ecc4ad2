#include "reports/run/ProgressPhase.h"

#include "common/MessageService.h"
#include "reports/run/ReportContext.h"
#include "reports/run/ReportProgress.h"

#include <exception>

bool runPhase(ReportContext& rc, const QString& title, const QString& failureMessage,
              const std::function<void()>& phase) {
    try {
        phase();
        return true;
    } catch (const ReportCancelled&) {
        throw;
    } catch (const std::exception&) {
        rc.app.messages.error(failureMessage, title);
        return false;
    }
}
