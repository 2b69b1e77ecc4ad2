#pragma once

#include "reports/text/ConclusionRun.h"
#include "reports/text/RowText.h"
#include "reports/text/TextTopics.h"

#include <QString>

// The writers of a text report's conclusions. Each appends one topic's conclusions (or those of a
// user-defined table, or of the comprehensive values) at the end of the run's document, reading the values
// its caller computed. A failure (a missing statement, a value the matrix does not have, a database error) ends the writer where it happened with what it appended left in place; the caller's
// handler shows its message.

// One unit (GroupCorpCount 0 or 1): one paragraph that opens with a tab.
void WriteSingleTextAnalysis(const ConclusionRun& run, const TextSubject& subject);
// A group, indicator by indicator: one paragraph, each clause opened by the unit's name and "的".
void WriteGroupTextAnalysisByIndex(const ConclusionRun& run, const TextSubject& subject);
// A group, unit by unit: one paragraph per unit, then the group's ranking paragraph.
void WriteGroupTextAnalysisByUnit(const ConclusionRun& run, const TextSubject& subject);

// The writer the units call for: one unit's, or a group's by indicator with ShowByIndex on, else by unit.
WriterKind textWriterFor(const RunState& state);
