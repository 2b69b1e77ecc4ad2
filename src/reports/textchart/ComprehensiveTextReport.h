#pragma once

#include "reports/run/ReportProgress.h"
#include "reports/text/ConclusionRun.h"

struct ReportContext;

// The comprehensive text report of the hidden item "综合分析" of "文字分析": the values of the indicators of
// the nine topics profit to cash flow and of every self-defined index (NineTopicLayout) per period, with
// each unit's industry standards beside them, for the current unit, the chosen unit or the group; then a
// document of the "综合分析" conclusions drawn from them (a group's indicator by indicator). No workbook is
// made. A failure while the values are computed shows "辅助excel表格操作失败！", one while the document is
// written "生成word格式分析报告失败！", under "文字综合分析".
ReportOutcome ComprehensiveTextReport(ReportContext& rc);

inline const char16_t* const ComprehensiveTextTitle = u"文字综合分析";

// The values phase of the report after its data check: probes the cash-flow statements, then computes the
// indicators (without cash-flow rows when a period lacks them), labels, unit names and standards ("无" for a
// self-defined index) from the run's statements, reporting one step per unit and period. Throws on a database
// failure or an industry without standards.
ConclusionValues computeNineTopicTextValues(ReportContext& rc);
