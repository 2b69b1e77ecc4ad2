#pragma once

#include "common/AnalysisTopic.h"
#include "reports/charts/ChartPicture.h"

#include <QList>
#include <QString>

class Document;
class Worksheet;
struct RunState;

// One chart of a topic's chart set. Kinds alternate line and column by place, line first; column charts get
// the gradient fill; amount charts ("金额") never take the 行业标准 column, all others do when the report
// compares with the industry standards.
struct ChartSetEntry {
    QString valueAxisTitle;
    QString seriesName;             // one unit's series name, blanks kept
    bool groupSentenceMark = false; // group: a paragraph mark follows the no-chart sentence
    bool groupPlainCaption = false; // group: the caption opens with two marks and keeps the format in force
};

// The charts of one topic, in the order of the topic's indicator rows.
struct TopicChartSet {
    TopicId topic = TopicId::Profit;
    QList<ChartSetEntry> charts;
};

// The eleven topics' chart sets, in the order the comprehensive sheet holds the topics.
const QList<TopicChartSet>& topicChartSets();
// The set of a topic; nullptr for none.
const TopicChartSet* findTopicChartSet(TopicId topic);

// What a chart set reads of the run: the number of periods, of units, and the standards option.
struct ChartRun {
    int periodCount = 0;
    int groupCorpCount = 0;
    bool refTradeIndex = false;
    int dataCheckState = 0;
    static ChartRun of(const RunState& state);
};

// One unit: one chart per row from the start row, series named by the table. The sheet counter follows the
// sets' rule (0 names each chart sheet after its row + 2).
void DrawChartSetSingle(Document& document, Worksheet& sheet, const ChartRun& run, const TopicChartSet& set,
                        int startRow, int& sheetCounter);
// A group: one chart per block of one row per unit, one series per unit named by column B; the rows above
// each block are hidden before it.
void DrawChartSetGroup(Document& document, Worksheet& sheet, const ChartRun& run, const TopicChartSet& set,
                       int startRow, int& sheetCounter);
