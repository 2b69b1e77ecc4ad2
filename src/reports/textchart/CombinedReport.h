#pragma once

#include "common/AnalysisTopic.h"
#include "reports/frame/ReportProgress.h"

#include <QSet>

struct CombinedChoices;
struct ReportContext;

// The combined text-and-chart report: every chosen topic as a section of one document.

// The first section: the data check (nothing more when it sets a negative DataCheckState), the opening of
// the report (title, period line, group units, heading "利润分析") and the profit section. Completed once
// the document is open, whatever the profit section's own failure; Stopped when the check stopped the run
// or the document could not be opened (after the one message "生成word格式分析报告失败！" under
// "图文利润分析"): then no later section may run. Cancelled when the user cancelled at the progress.
ReportOutcome StartTwReportProfitSection(ReportContext& rc, const CombinedChoices& choices);

// Ends the report after its last section: the overall evaluation (the group's for a group) in the font of
// the choices, which puts the page number into the header.
void CloseTwCombinedReport(ReportContext& rc, bool group, const CombinedChoices& choices);

// The whole run into rc: the first section, then every other topic in order that is chosen (all when
// chosen is null), cash flow only when every period has its cash-flow statement, and the closing.
// Completed when rc holds the finished document; Stopped when the first section stopped the run;
// Cancelled when the user cancelled.
ReportOutcome CombinedTextChartReport(ReportContext& rc, const CombinedChoices& choices,
                                      const QSet<TopicId>* chosen = nullptr);

// Whether a run writes the topic's section once the first section has checked the data.
bool combinedRunWritesTopic(TopicId topic, int dataCheckState, const QSet<TopicId>* chosen);
