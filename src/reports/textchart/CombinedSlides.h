#pragma once

#include "common/AnalysisTopic.h"

#include <QString>

class ClauseIndices;
class ValueMatrix;
struct ConclusionValues;
struct PeriodStatements;
struct ReportContext;
struct RunState;

// The sentence form of a rule clause: without its opening "，" (or the break and indent of a clause that
// opens a paragraph), its closing "，" or "。", and any line break, so that it reads as one sentence.
QString clauseSentence(const QString& clause);

// Where a topic's conclusion slide takes its text from.
enum class SlideSource {
    RuleClauses, // the rule clauses of the unit's statements
    ValueRow,    // the sentence of one indicator of the section's values (risk: leverage, growth: growth)
    TextRow,     // the text of one text row (cost and expense); its slide is put in place before the
                 // conclusions and kept only when that row could be compared
};
struct ConclusionSlide {
    SlideSource source = SlideSource::RuleClauses;
    int row = 0; // the topic's indicator (ValueRow, TextRow)
};
ConclusionSlide conclusionSlideOf(TopicId topic);

// The text of a topic's conclusion slide for one unit, from the unit's statement objects, the indices its
// clauses compare and the section's values (one unit, newest period first). The cost-and-expense slide's
// text comes from its indicator 5.
QString conclusionSlideText(const ClauseIndices& indices, TopicId topic, const ValueMatrix& values,
                            const PeriodStatements& statements);

// Fills the topic's slide of the report's deck after its conclusions: every topic but cost and expense adds
// its slide at its place in topic order (past the end: appended); the cost-and-expense slide was put in
// place before the conclusions (at preparedSlide) and gets its title and text only when its row 6 could be
// compared.
void writeConclusionSlide(ReportContext& rc, const ConclusionValues& values, TopicId topic,
                          const QString& corpId, int preparedSlide = 0);
