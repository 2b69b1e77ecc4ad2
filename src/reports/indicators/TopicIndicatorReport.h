#pragma once

#include "reports/run/ReportProgress.h"
#include "reports/run/TopicReportHandler.h"

struct ReportContext;

// The body of the indicator report of one topic ("指标分析"), after the handler's data check: the report head
// and one indicator table with a column per analysis period (newest first), the topic's fixed indicators, its
// self-defined indices and, with RefTradeIndex on, each unit's industry standards; for one unit or for every
// unit of the group.
ReportOutcome TopicIndicatorBody(ReportContext& rc, const AnalysisTopic& topic);

// The whole indicator report of a topic: the handler with the body above. Shows its own messages; Completed
// means rc.document is ready to deliver.
ReportOutcome TopicIndicatorReport(ReportContext& rc, TopicId topic);
