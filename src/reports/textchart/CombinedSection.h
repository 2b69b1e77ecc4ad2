#pragma once

#include "common/AnalysisTopic.h"
#include "reports/run/ReportProgress.h"

struct CombinedChoices;
struct CombinedSectionRecipe;
struct ReportContext;

// The failure of a section after its opening: its table, sheet, charts or conclusions.
inline const char16_t* const SectionSheetFailedMessage = u"辅助excel表格操作失败！";

// Writes the body of a section after its heading, into rc's document and its fresh scratch sheet: the
// section's Word table of headline indicators (growth, standard and budget columns by the options), the
// topic's indicators and self-defined indices on the sheet, the charts (oldest period first) and the
// conclusions (for one unit with the slide of the topic when slides are made). Throws on a failure; what
// was written stays in the document.
void writeCombinedSectionBody(ReportContext& rc, const CombinedSectionRecipe& recipe,
                              const CombinedChoices& choices);

// Appends the topic's section to the open combined report: heading and fresh sheet, then the body. A
// failure of the heading shows "生成word格式分析报告失败！", a later one "辅助excel表格操作失败！" (both
// under "图文" and the topic text; a stored amount the section cannot take is named instead), after which the
// document gets an empty paragraph; the outcome is then Stopped, which ends the run (Cancelled when the user
// cancelled at the progress). The profit section is written by StartTwReportProfitSection instead.
ReportOutcome AppendTwSection(ReportContext& rc, TopicId topic, const CombinedChoices& choices);

// Runs the body of a section under its second-phase rule: on failure the message, the empty paragraph with
// its bold toggled, and Stopped.
ReportOutcome runSectionBody(ReportContext& rc, const AnalysisTopic& topic, const CombinedChoices& choices);
