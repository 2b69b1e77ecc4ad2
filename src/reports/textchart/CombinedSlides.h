#pragma once

#include "common/AnalysisTopic.h"
#include "reports/textchart/TextChartRecipes.h"

#include <QString>

class ClauseIndices;
class ValueMatrix;
class UnitStatements;
struct ConclusionValues;
struct ReportContext;
struct RunState;

// The sentence form of a rule clause: without its opening "，" (or the break and indent of a clause that
// opens a paragraph), its closing "，" or "。", and any line break, so that it reads as one sentence.
QString clauseSentence(const QString& clause);

// Where a topic's conclusion slide takes its text from: its text-and-chart recipe's.
const ConclusionSlide& conclusionSlideOf(TopicId topic);

// The text of a topic's conclusion slide (RuleClauses or ValueRow) for one unit, from the unit's statement
// objects, the indices its clauses compare and the section's values (one unit, newest period first).
QString conclusionSlideText(const ClauseIndices& indices, TopicId topic, const ValueMatrix& values,
                            const UnitStatements& statements, const RunState& state);

// Fills the topic's slide of the report's deck after its conclusions: every topic but cost and expense adds
// its slide at its place in topic order (past the end: appended); the cost-and-expense slide was put in
// place before the conclusions (at preparedSlide) and gets its title and text only when its row 6 could be
// compared.
void writeConclusionSlide(ReportContext& rc, const ConclusionValues& values, TopicId topic,
                          const QString& corpId, int preparedSlide = 0);
