#pragma once

#include "reports/charts/ChartSets.h"

class MessageService;

// The headline charts below a topic's table in the text-and-chart reports: one chart in the first chosen
// kind, or a pair, the second in the second kind with the gradient fill. Captions are the indicator names.
struct ChartPairMember {
    int number = 1;            // the indicator's number in the topic's list
    bool withStandard = false; // takes the 行业标准 column when the report compares with it
    QString seriesName;        // one unit's series name, blanks kept
    // A group's chart sheet number: unitsFactor × units + offset.
    int groupSheetUnits = 0;
    int groupSheetOffset = 4;
};

struct TopicChartPair {
    TopicId topic = TopicId::Profit;
    QList<ChartPairMember> charts; // one or two
    bool warnGroupPie = false;     // a group's "饼图" is announced before the bar chart replaces it
};

// The eleven topics' headline charts.
const QList<TopicChartPair>& topicChartPairs();
const TopicChartPair* findTopicChartPair(TopicId topic);

// The chosen kind texts: the first chart's and the second chart's ("折线图" and "柱形图" unless chosen).
struct ChartPairKinds {
    QString first = QStringLiteral("折线图");
    QString second = QStringLiteral("柱形图");
};

// The message shown once before a group's pie becomes a bar chart (profit topic only).
inline const QString kGroupPieMessage =
    QStringLiteral("集团分析不应选择饼图，请选择其它图形，默认为条形图。");
inline const QString kGroupPieTitle = QStringLiteral("集团分析不能选择饼图");

// The topic's one or two charts of the values (one unit's, or a group's when the values are laid out for a
// group), then CR LF after the last one. messages may be null where nothing may be asked of the user.
QList<PlannedChartPicture> planTopicChartPair(const ChartValues& values, const ChartRun& run,
                                              const TopicChartPair& pair, const ChartPairKinds& kinds,
                                              MessageService* messages);
// The pair appended to the document and kept on the workbook's chart sheets.
void DrawTopicChartPair(Document& document, Worksheet& sheet, const ChartValues& values, const ChartRun& run,
                        const TopicChartPair& pair, const ChartPairKinds& kinds, MessageService* messages);
