#pragma once

#include "common/AnalysisTopic.h"
#include "reports/run/ProgressPhase.h"
#include "reports/run/ReportProgress.h"

#include <functional>

struct ReportContext;

// What one family's report of one topic writes after the data check: its phases, each run through runPhase.
// Completed means rc.document is finished and ready to deliver.
using TopicReportBody = std::function<ReportOutcome(ReportContext& rc, const AnalysisTopic& topic)>;

// The frame of every report that reads the statements and writes a document: the body in one read
// transaction; a cancellation gives Cancelled, and a failure that no phase caught shows
// "生成word格式分析报告失败！" under title.
ReportOutcome runReadingReport(ReportContext& rc, const QString& title,
                               const std::function<ReportOutcome()>& body);

// The report of a family and topic, the same for every family: the data check (CheckAnalysisDataExists;
// nothing when it stops, and the cash-flow topic refused with NoCashFlowMessage when no period has a
// cash-flow statement), then ProbeAnalysisData and the family's body, all in one read transaction. A failure
// that no phase caught shows "生成word格式分析报告失败！" under the family's title of the topic. The window
// side runs it under its progress dialog and delivers a Completed document.
ReportOutcome runTopicReport(ReportContext& rc, ReportFamily family, const AnalysisTopic& topic,
                             const TopicReportBody& body);

// The label of the progress dialog while the report is built: "正在生成指标利润分析报告……".
QString topicReportProgressLabel(ReportFamily family, const AnalysisTopic& topic);

// The refusal of the cash-flow report when no period has a cash-flow statement.
inline const char16_t* const NoCashFlowMessage =
    u"根据设定的分析时间，没有找到相应的现金流量表数据，无法进行现金流量分析！";

// The messages of the report phases every family shares.
inline const char16_t* const DocumentFailedMessage = u"生成word格式分析报告失败！";
