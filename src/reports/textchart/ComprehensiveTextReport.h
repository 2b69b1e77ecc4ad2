#pragma once

#include "reports/frame/ReportProgress.h"

struct ReportContext;

// The comprehensive text report of the hidden item "综合分析" of "文字分析": the values of the indicators of
// the nine topics profit to cash flow and of every self-defined index (NineTopicLayout) per period, with
// each unit's industry standards beside them, on the scratch sheet of the current unit, the chosen unit or
// the group; then a document of the "综合分析" conclusions drawn from it (a group's indicator by indicator).
// A failure while the sheet is filled shows "辅助excel表格操作失败！", one while the document is written
// "生成word格式分析报告失败！", under "文字综合分析".
ReportOutcome ComprehensiveTextReport(ReportContext& rc);

inline const char16_t* const ComprehensiveTextTitle = u"文字综合分析";
