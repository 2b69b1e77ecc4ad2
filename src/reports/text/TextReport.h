#pragma once

#include "common/AnalysisTopic.h"
#include "reports/run/ProgressPhase.h"
#include "reports/run/ReportProgress.h"
#include "reports/word/TextChartFrame.h"
#include "reports/text/ConclusionRun.h"
#include "reports/text/TextTopics.h"

#include <QString>

struct ReportContext;

// The text reports of the topics ("文字分析"): a report of one topic in a document of its own, and the
// sections of the report of all topics in one document. Both compute the topic's values (the indicator grid
// of the topic, with the budget comparisons of the budget topics when the conclusions quote them) and let the
// text writers turn them into conclusions; no workbook is made. The layout is the text layout dialog's choice
// of line spacing and font (its start values when it was not shown).

// The values phase: the topic's text rows for the run-time state's units and periods, computed from the
// run's statements, and, when the writer the units call for quotes them (writerQuotesBudgets), the budget
// comparisons of its budget rows; otherwise no budget row is read. Throws on a database failure or an
// industry without standards.
ConclusionValues computeTopicTextValues(ReportContext& rc, TopicId topic);

// Opens the document of a one-topic text report and writes the conclusions from the values: line spacing, the
// title ("集团分析报告" for a group, else the unit name and "分析报告") in the chosen font, the period line,
// a group's unit lines, the centred heading (the topic, or a user-defined table's name, and "结论"), then the
// writer the units call for (one unit; a group by indicator with ShowByIndex on, else by unit). The writers
// take the layout's font, or when it has none the font choice of the dialog that asked for the report
// (a user-defined table's text analysis); the title keeps the layout's.
void CreateTextReport(ReportContext& rc, const ConclusionValues& values, const TextSubject& subject,
                      const QString& unitName, const TextChartLayout& layout, const QString& dialogFont = {});

// The conclusions of a topic or a user-defined table from its values, at the end of the document, by the
// writer the units call for, in the font choice given ("宋体", "楷体", "隶书", or empty).
void WriteTextConclusions(ReportContext& rc, const ConclusionValues& values, const TextSubject& subject,
                          const QString& fontChoice);

// The body of a topic's text report in the one handler of the report families: the values phase (failure
// "辅助excel表格操作失败！"), then the document (failure "生成word格式分析报告失败！"), each under the title
// "文字" and the topic; Completed when the document is finished with its page number.
ReportOutcome TopicTextBody(ReportContext& rc, const AnalysisTopic& topic, const TextChartLayout& layout);

// A section of the report of all topics in one document, written into rc. The profit section comes first:
// it runs the data check, computes its values and opens the document (title "…财务分析报告", line spacing
// and font of the layout). A later section computes its values (a failure leaves the document as it was),
// appends its heading and its conclusions. A failure of either phase shows its message and returns Stopped,
// which ends the run with nothing delivered.
ReportOutcome TextReportSection(ReportContext& rc, const AnalysisTopic& topic, const TextChartLayout& layout);

// The title of the one-document text report: "集团财务分析报告" for a group, else the unit name and
// "财务分析报告".
QString textReportTitle(int groupCorpCount, const QString& unitName);

// The font choice the text writers take ("宋体", "楷体", "隶书", or empty) for a layout's font name.
QString fontChoiceOf(const TextChartLayout& layout);
