/*
 * Runs a report body inside one database transaction and turns what happens there into an outcome.
 * A topic report puts its checks before the body: the data check, the refusal of a cash-flow topic
 * without cash-flow data, then the data probe as a phase of its own. Exceptions that reach the
 * frame end as Cancelled, or as a shown failure and Stopped.
 */
#include "reports/run/TopicReportHandler.h"

#include "common/AnalysisDataCheck.h"
#include "common/Database.h"
#include "common/MessageService.h"
#include "common/RunState.h"
#include "reports/run/ReportContext.h"

#include <exception>

namespace {

ReportOutcome checkedBody(ReportContext& rc, ReportFamily family, const AnalysisTopic& topic,
                          const TopicReportBody& body) {
    AppContext& app = rc.app;
    CheckAnalysisDataExists(app, rc.statements.presence());
    // The check leaves its verdict in the run state: a negative value ends any topic here, while 1
    // stops only a topic that needs cash flow.
    if (app.state.DataCheckState < 0) return ReportOutcome::Stopped;
    if (topic.needsCashFlow() && app.state.DataCheckState == 1) {
        app.messages.error(QString::fromUtf16(NoCashFlowMessage), topic.text);
        return ReportOutcome::Stopped;
    }
    if (!runPhase(rc, topic.messageTitle(family), QString::fromUtf16(DocumentFailedMessage),
                  [&] { ProbeAnalysisData(app, rc.statements.presence()); }))
        return ReportOutcome::Stopped;
    return body(rc, topic);
}

} // namespace

ReportOutcome runReadingReport(ReportContext& rc, const QString& title,
                               const std::function<ReportOutcome()>& body) {
    // The lambda hands the body's result out through this variable.
    ReportOutcome outcome = ReportOutcome::Stopped;
    try {
        // One read transaction keeps the database file locked once for the thousands of reads of a group,
        // instead of once per statement. The reports write nothing.
        rc.app.db.transaction([&] { outcome = body(); });
    } catch (const ReportCancelled&) {
        // A cancellation ends the run without the failure message that the next handler shows.
        return ReportOutcome::Cancelled;
    } catch (const std::exception& e) {
        showStepFailure(rc, e, QString::fromUtf16(DocumentFailedMessage), title);
        return ReportOutcome::Stopped;
    }
    return outcome;
}

ReportOutcome runTopicReport(ReportContext& rc, ReportFamily family, const AnalysisTopic& topic,
                             const TopicReportBody& body) {
    return runReadingReport(rc, topic.messageTitle(family),
                            [&] { return checkedBody(rc, family, topic, body); });
}

QString topicReportProgressLabel(ReportFamily family, const AnalysisTopic& topic) {
    return QStringLiteral("正在生成") + topic.messageTitle(family) + QStringLiteral("报告……");
}
