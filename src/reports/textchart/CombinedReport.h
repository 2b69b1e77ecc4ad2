#pragma once

#include "common/AnalysisTopic.h"
#include "reports/comprehensive/ComprehensiveMatrix.h"
#include "reports/run/ReportProgress.h"

#include <optional>

struct CombinedChoices;
struct ReportContext;

// The first and the last step of the combined text-and-chart report, which writes every chosen topic as a
// section of one document (the run: OneDocumentReport in reports/chain).

// The first section: the data check (nothing more when it sets a negative DataCheckState), the opening of
// the report (title, period line, group units, heading "利润分析") and the profit section. Completed once
// the profit section is written; Stopped when the check stopped the run, the document could not be opened
// (after the one message "生成word格式分析报告失败！" under "图文利润分析") or the profit section failed
// (after its one message): then no later section may run. Cancelled when the user cancelled at the progress.
ReportOutcome StartTwReportProfitSection(ReportContext& rc, const CombinedChoices& choices);

// Ends the report after its last section: the overall evaluation (the group's for a group) of the
// comprehensive values the run computed (none: nothing is judged), in the font of the choices, which puts
// the page number into the header.
void CloseTwCombinedReport(ReportContext& rc, bool group, const CombinedChoices& choices,
                           const std::optional<ComprehensiveValues>& values);
