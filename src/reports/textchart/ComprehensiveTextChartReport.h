#pragma once

#include "reports/run/ReportProgress.h"

struct ReportContext;

// The comprehensive text-and-chart report of the hidden item "综合分析" of "图文分析": for the logged-in
// unit, whatever unit or group the analysis settings name, one table of the indicators of the nine topics
// profit to cash flow and of every self-defined index per period (NineTopicLayout), the "综合分析"
// conclusions, the nine topics' chart sets and one chart per self-defined index. It compares with no industry
// standard. A failure while the document and the table are made shows "生成word格式分析报告失败！", any later
// one "生成明细分析指标失败！", under "图文综合分析".
ReportOutcome ComprehensiveTextChartReport(ReportContext& rc);

inline const char16_t* const ComprehensiveTextChartTitle = u"图文综合分析";
