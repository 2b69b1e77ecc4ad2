#pragma once

#include "reports/frame/ReportProgress.h"
#include "reports/indicators/AnalysisTopic.h"

struct ReportContext;

// The indicator report of one topic ("指标分析"): the data check, then the report head and one indicator
// table with a column per analysis period (newest first), the topic's fixed indicators, its self-defined
// indices and, with RefTradeIndex on, each unit's industry standards; for one unit or for every unit of the
// group. Shows its own messages; Completed means rc.document is ready to deliver.
ReportOutcome TopicIndicatorReport(ReportContext& rc, TopicId topic);

// The refusal of the cash-flow report when no period has a cash-flow statement.
inline const char16_t* const NoCashFlowMessage =
    u"根据设定的分析时间，没有找到相应的现金流量表数据，无法进行现金流量分析！";
