/*
 * Starts a topic's indicator report by passing runReportWithProgress a progress text and a
 * callback that runs TopicIndicatorReport.
 */
#include "reports/indicators/TopicIndicatorHandler.h"

#include "reports/frame/ReportRunner.h"
#include "reports/indicators/TopicIndicatorReport.h"

ReportOutcome runTopicIndicatorHandler(AppContext& app, ReportDelivery& delivery, QWidget* parent,
                                       TopicId topic) {
    const AnalysisTopic& t = AnalysisTopics::topic(topic);
    // The topic is captured by value, so the callback holds no reference to this function's
    // locals.
    return runReportWithProgress(app, delivery, parent,
                                 QStringLiteral("正在生成") + t.indicatorTitle() + QStringLiteral("报告……"),
                                 [topic](ReportContext& rc) { return TopicIndicatorReport(rc, topic); });
}
