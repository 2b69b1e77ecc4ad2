#pragma once

#include "common/AnalysisTopic.h"
#include "reports/text/ChangeWording.h"

#include <QList>
#include <QString>

// The industry-standard clause of a ratio row: the standard, the gap to it and, for the key indicators, a
// verdict graded by the gap relative to the standard.

enum class StandardForm { Percent, Number, Days };

// One side of a verdict (above or below the standard): tiers tested in order on |r|, the first that holds
// gives the text. An empty side writes nothing.
struct VerdictTier {
    enum class Test { Below, Equal, Else };
    Test test = Test::Else;
    long long bound = 0;
    QString text;
};

// The phrases carry no lead: the industry clause opens a graded one (and a level with levelCompared) with
// "，与行业水平对比，", the overall evaluation lists them after one "与行业水平对比，".
struct IndustryVerdict {
    QString level; // r = 0
    bool levelCompared = false;
    QList<VerdictTier> above;
    QList<VerdictTier> below;
};

struct IndustryRow {
    StandardForm form = StandardForm::Number;
    const IndustryVerdict* verdict = nullptr; // none for a row with the gap only
};

// The clause rows of a topic by indicator number (1-based within the topic); nullptr for a row without one.
const IndustryRow* industryRowOf(TopicId topic, int indicator);

// The clause: "，行业标准值为" and s, then the gap and the verdict. A standard cell without a number counts
// as 0 and shows as 0. verdictAllowed lets a writer withhold the verdict (some writers want a comparable
// row).
QString industryClause(const CellReading& current, double standard, const IndustryRow& row,
                       bool verdictAllowed = true);

// The phrase chosen by r (hundredths of a percent of the gap over |standard|); "" when that side says
// nothing.
QString verdictPhrase(const IndustryVerdict& verdict, long long r);
// The phrase as the industry clause writes it, with its lead.
QString verdictText(const IndustryVerdict& verdict, long long r);
