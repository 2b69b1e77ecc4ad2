#pragma once

#include "common/AnalysisTopic.h"
#include "reports/text/ChangeWording.h"

#include <QList>
#include <QString>

// The ranking paragraphs of a group: the units compared with each other on one indicator of period 1.

struct RankingUnit {
    QString name;
    CellReading value;
};

// One ranking: which indicator, which way, how values are shown, and its key phrases.
struct RankingRule {
    int indicator = 1; // within the topic's block layout
    enum class Order { HighestFirst, LowestFirst } order = Order::HighestFirst;
    enum class Shown { AmountWithShare, Percent, Days, Number } shown = Shown::Percent;
    QString topTwo;     // "贡献处于前两位的单位分别是"
    QString topThree;   // "贡献处于前三位的单位分别是"
    QString valuesLead; // "，利润总额分别为"
    QString shareLead;  // after the unit word: "，占集团利润总额的比例分别为"
};

// One ranking routine: its heading and its rankings, joined by "；". (The last one has no "；" of its own:
// the writer closes the paragraph with "。".)
struct RankingRoutine {
    TopicId topic;
    QString heading; // "集团利润贡献分析："
    QList<RankingRule> rankings;
};

// The routine of a topic; nullptr for a topic without one.
const RankingRoutine* rankingRoutineOf(TopicId topic);

// How many units are named for g units. With a consolidated unit it stands for the group and is never
// named: one other unit for g = 2, two for g = 3, three from 4 on. Without, two for g = 2, else three.
int namedUnitCount(int g, bool consolidated);

// One ranking's text ("" when no unit has a value). consolidatedIndex is the 1-based position of the unit
// that stands for the group, 0 when none does.
QString rankingText(const RankingRule& rule, const QList<RankingUnit>& units, int consolidatedIndex,
                    bool unitIsYuan);
