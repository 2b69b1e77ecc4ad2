#pragma once

#include "common/AnalysisTopic.h"
#include "reports/charts/ChartPicture.h"
#include "reports/indicators/IndicatorCatalogue.h"

#include <QList>
#include <QString>

class Document;
class Worksheet;
struct RunState;

// One chart of a topic's chart set. Kinds alternate line and column by place, line first; column charts get
// the gradient fill; amount charts ("金额") never take the 行业标准 column, all others do when the report
// compares with the industry standards.
struct ChartSetEntry {
    const IndicatorDef* indicator = nullptr; // the catalogue's indicator the chart shows
    QString valueAxisTitle;
    // One unit's series name where the charts spell it otherwise than the catalogue (blanks kept); empty:
    // the catalogue's name.
    QString spelledName;
    bool groupSentenceMark = false; // group: a paragraph mark follows the no-chart sentence
    bool groupPlainCaption = false; // group: the caption opens with two marks and keeps the format in force

    QString seriesName() const { return spelledName.isEmpty() ? indicator->name : spelledName; }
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

// The set's charts of the values' indicators from firstIndicator on: one unit's, one series named as the
// entry says; a group's, one series per unit named by the unit. Chart sheets are named after the sheet row
// of the chart's place (the values' layout is the sheet's) while the counter is 0, else by the counter.
QList<PlannedChartPicture> planChartSet(const ChartValues& values, const ChartRun& run, const TopicChartSet& set,
                                        int firstIndicator, int& sheetCounter);

// The set's charts appended to the document and kept on the workbook's chart sheets.
void DrawChartSet(Document& document, Worksheet& sheet, const ChartValues& values, const ChartRun& run,
                  const TopicChartSet& set, int firstIndicator, int& sheetCounter);
