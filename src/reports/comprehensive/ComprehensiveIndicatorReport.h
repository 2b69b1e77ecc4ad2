#pragma once

#include "reports/run/ReportProgress.h"

struct ReportContext;

// "综合分析" (mnuZb_zh): the data check, then the report head and one table of every fixed indicator of all
// topics (without cash-flow statements the cash-flow indicators are left out) and every self-defined index,
// with a column per analysis period (newest first) and, with RefTradeIndex on, the industry standards; for
// one unit or for every unit of the group. Shows its own messages (title "指标综合分析"); Completed means
// rc.document is ready to deliver.
ReportOutcome ComprehensiveIndicatorReport(ReportContext& rc);

inline const char16_t* const ComprehensiveReportHeading = u"综合分析";
inline const char16_t* const ComprehensiveReportTitle = u"指标综合分析";
