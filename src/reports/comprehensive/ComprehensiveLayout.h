#pragma once

#include "common/AnalysisTopic.h"
#include "reports/values/IndicatorLayout.h"
#include "reports/indicators/IndicatorCatalogue.h"

#include <QList>
#include <array>

// Where every indicator of every topic lies in the comprehensive indicator table and in the comprehensive
// scratch sheet laid out like it. The fixed indicators of all topics come first in catalogue order, numbered
// 1 to 104 (82 without cash-flow statements: the cash-flow topic is left out and the risk and growth
// indicators move up), then the self-defined indices numbered on from there. For one unit, number n is in
// row n + 1; for a group, every number has a block of one row per unit.
// Rows are plain ints: a group of 10,000 units over all indicators stays far below their limit.
class ComprehensiveLayout {
  public:
    ComprehensiveLayout() : ComprehensiveLayout(true, 0, IndicatorLayout{0, 1, false, 0, false}) {}
    // cashFlow: every analysed period has a cash-flow statement (DataCheckState 0). The grid's unit count,
    // group flag, periods and standard column are taken; its indicator count becomes fixed + self-defined.
    ComprehensiveLayout(bool cashFlow, int selfDefs, IndicatorLayout grid);

    bool cashFlow() const { return cashFlow_; }
    int selfDefCount() const { return selfDefs_; }
    const IndicatorLayout& grid() const { return grid_; }

    // The topics of the table in report order.
    QList<TopicId> topics() const;
    bool hasTopic(TopicId topic) const { return cashFlow_ || !AnalysisTopics::topic(topic).needsCashFlow(); }
    // Fixed indicators in the table: 104 or 82.
    int fixedCount() const { return fixedCount_; }
    // Fixed indicators of the topics before this one in the table.
    int indicatorsBefore(TopicId topic) const { return before_[index(topic)]; }

    // The shown number of the topic's indicator n (1-based within its topic); 0 for an absent topic.
    int number(TopicId topic, int numberInTopic) const;
    int number(const IndicatorDef& def) const { return number(def.topic, def.numberInTopic); }
    // The shown number of self-defined index j (1-based).
    int selfDefNumber(int j) const { return fixedCount_ + j; }
    // The fixed indicators in row order.
    QList<const IndicatorDef*> fixedIndicators() const;

    // The row of the topic's indicator n for unit u (1-based, in list order; 1 for one unit).
    int row(TopicId topic, int numberInTopic, int unit = 1) const;
    // The first row the topic's section writes: for a group, the start of its block.
    int firstRow(TopicId topic) const { return row(topic, 1, 1); }
    int selfDefRow(int j, int unit = 1) const { return grid_.row(selfDefNumber(j), unit); }

  private:
    static int index(TopicId topic) { return AnalysisTopics::topic(topic).order() - 1; }

    bool cashFlow_;
    int selfDefs_;
    IndicatorLayout grid_;
    int fixedCount_ = 0;
    std::array<int, 11> before_{};
};
