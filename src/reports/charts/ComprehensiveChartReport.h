#pragma once

#include "reports/run/ReportProgress.h"

struct ReportContext;

// The comprehensive chart report ("图形分析" > "综合分析", its toolbar button): the fixed indicators of every
// topic and the self-defined indices of all topics on one scratch sheet in the comprehensive row layout, one
// heading "综合分析", then every topic's chart set in topic order and the self-defined index charts. Without
// cash-flow statements the cash-flow topic is left out and the later topics move up. Shows its own
// messages; Completed means rc.document is ready to deliver.
ReportOutcome ComprehensiveChartReport(ReportContext& rc);
