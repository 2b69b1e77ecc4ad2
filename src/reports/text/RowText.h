#pragma once

#include "model/PeriodStatements.h"
#include "reports/values/IndicatorLayout.h"
#include "reports/text/ChangeWording.h"
#include "reports/text/ConclusionRun.h"
#include "reports/text/TextTopics.h"
#include "reports/text/UnitStatements.h"

#include <QString>

// The text of one text row, shared by the three writers: the value-and-change sentence, the budget clause,
// the topic rules, the industry clause and the rule-routine clause, in this order. The writers add the
// label before it and the ending after it.

enum class WriterKind { Single, ByUnit, ByIndex };

// Whether a writer quotes the budget comparisons of the budget rows: with budget analysis on, every writer
// but a group's by indicator.
bool writerQuotesBudgets(WriterKind kind, const RunState& state);

struct RowText {
    QString text;
    ChangeSentence sentence;
};

struct RowPlace {
    const TextSubject& subject;
    const IndicatorLayout& layout;
    int indicator; // k
    int unit;      // 1 for one unit
};

// The statements are those of the place's unit; a row whose rules read only the values builds none of them.
RowText buildRowText(const ConclusionRun& run, WriterKind kind, const RowPlace& place,
                     const UnitStatements& statements, const SentenceContext& context);

// The DuPont diagram of the unit whose statements are loaded ("" when it cannot be drawn).
QString dupontDiagramOf(const PeriodStatements& statements);

// P1 or P2 of a period (1-based): the period's header (year, "年", month, "月") and, when asked, day and
// "日".
QString conclusionPeriodLabel(const RunState& state, int period, bool withDay);

// The paragraph set-up every writer does: the font of the choice, left alignment, the heading (the
// paragraph before the last) in 14 points and the body in 12.
void formatConclusionParagraph(const ConclusionRun& run);
