#pragma once

#include "common/AnalysisTopic.h"
#include "reports/comprehensive/ComprehensiveMatrix.h"

#include <QString>
#include <QStringList>
#include <optional>

struct ReportContext;

// The section "企业整体评价" that closes a one-document report (the text report of all topics, the combined
// text-and-chart report, the self-chosen analysis): from the comprehensive values the run computed for it
// (computeComprehensiveValues), for the unit (or for each unit of a group, headed by its name and "：") how
// well its profit is founded, how its key indicators stand against the industry standards (with
// RefTradeIndex on), its operating safety and its growth. It ends the document with the page number in the
// page header; the caller delivers it.
//
// fontName is the body font the layout dialog chose ("宋体", "楷体_GB2312", "隶书"), empty for none.
// Without values (their computation failed and showed its own message) the evaluation writes nothing:
// unfinished values are never judged. A failure while writing shows "生成企业整体评价Word分析报告失败！"
// (title "企业整体评价"; a stored amount it cannot take is named instead) and marks the run failed: the
// half-made document is not delivered.
void WriteOverallEvaluation(ReportContext& rc, const std::optional<ComprehensiveValues>& values,
                            const QString& fontName);
// The same for a group of more than one unit.
void WriteGroupOverallEvaluation(ReportContext& rc, const std::optional<ComprehensiveValues>& values,
                                 const QString& fontName);

// The topic's indicators the evaluation compares with their industry standards, in the order they are
// written; none for a topic it does not compare.
QStringList evaluationIndicatorsOf(TopicId topic);

// The message and title of a failed evaluation.
inline const char16_t* const OverallEvaluationTitle = u"企业整体评价";
inline const char16_t* const OverallEvaluationFailedMessage = u"生成企业整体评价Word分析报告失败！";

class EvaluationValues;
class StatementStore;
struct AppContext;

// One unit's evaluation text (without the unit name of a group): the profit base (from the run's
// statements), the industry comparison, the safety and the growth verdicts. Throws on a value the evaluation
// cannot read or a statement that is not there.
QString overallEvaluationText(AppContext& app, const EvaluationValues& values, int unit,
                              StatementStore& statements);
