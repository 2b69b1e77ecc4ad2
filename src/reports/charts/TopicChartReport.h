#pragma once

#include "common/AnalysisTopic.h"
#include "reports/run/ReportProgress.h"

#include <QString>

struct ReportContext;

// The failure of filling the scratch sheet of a chart report.
inline const QString kChartSheetFailed = QStringLiteral("辅助excel表格操作失败！");

// The title of a chart report's messages: "图形" and the topic text ("图形利润分析").
QString chartReportTitle(const QString& topicText);

// The body of the chart report of one topic, after the data check of runTopicReport: the topic's indicators
// of every analysis period on the scratch sheet, the report head, the periods put oldest first, one chart per
// fixed indicator (the one-unit or the group set) and one per self-defined index. No indicator table; the
// sheet is never delivered.
ReportOutcome TopicChartBody(ReportContext& rc, const AnalysisTopic& topic);

// The chart report of one topic ("图形分析"): TopicChartBody under runTopicReport. Shows its own messages;
// Completed means rc.document is ready to deliver.
ReportOutcome TopicChartReport(ReportContext& rc, TopicId topic);
