#pragma once

#include "common/AnalysisTopic.h"
#include "reports/run/ReportProgress.h"
#include "reports/textchart/CombinedChoices.h"

#include <QSet>
#include <QString>
#include <optional>

struct ReportContext;

// The reports of all topics in one document: the text report ("文字分析") and the combined text-and-chart
// report ("图文分析"). Whatever writes one of them runs OneDocumentReport on one report context and delivers
// that context once: the layout dialogs' one-document choice, the 文字分析 and 图文分析 toolbar buttons of
// both main windows, the self-chosen analysis, the hidden section items, the golden files and the benchmark.
enum class OneDocumentFamily { Text, TextAndChart };

struct OneDocumentRequest {
    OneDocumentFamily family = OneDocumentFamily::TextAndChart;
    // The layout dialog's texts; a run without the dialog takes its start texts. The text report reads the
    // line spacing and the font only.
    CombinedChoices choices;
    // The topics written after the profit section (the self-chosen analysis); every topic when not given.
    std::optional<QSet<TopicId>> chosen;
    // The combined report only: the future financing-need section after the last topic (its hidden item).
    bool financingNeed = false;
};

// The section of a topic in the family's document, written into rc. The profit section comes first: it runs
// the data check and opens the document. A section returns Stopped when the check stopped the run, the
// document could not be opened or the section failed (after its one message); Cancelled when the user
// cancelled at the progress.
ReportOutcome WriteOneDocumentSection(ReportContext& rc, OneDocumentFamily family, const AnalysisTopic& topic,
                                      const CombinedChoices& choices);

// The whole run into rc: the profit section, then in topic order every chosen topic (cash flow only when
// every period has its cash-flow statement), then the overall evaluation (the group's for a group of more
// than one unit), which ends the document. Completed when rc holds the finished document, ready for its one
// delivery; Stopped when any section or the closing stopped the run (after its one message: no later
// section runs and nothing is delivered); Cancelled when the user cancelled.
ReportOutcome OneDocumentReport(ReportContext& rc, const OneDocumentRequest& request);

// The label of the run's progress dialog: "正在生成文字综合分析报告……" or "正在生成图文综合分析报告……".
QString oneDocumentProgressLabel(OneDocumentFamily family);
