/*
 * The constructor settles the numbering in one pass over the topics; the lookups below derive
 * numbers and rows from its stored offsets.
 */
#include "reports/comprehensive/ComprehensiveLayout.h"

ComprehensiveLayout::ComprehensiveLayout(bool cashFlow, int selfDefs, IndicatorLayout grid)
    : cashFlow_(cashFlow), selfDefs_(selfDefs), grid_(grid) {
    int count = 0;
    for (const AnalysisTopic& topic : AnalysisTopics::all()) {
        // Stored before the topic's own indicators are added, so it counts only earlier topics. An
        // absent topic adds nothing, and the next one starts at the same offset.
        before_[index(topic.id)] = count;
        if (hasTopic(topic.id)) count += IndicatorCatalogue::countOfTopic(topic.id);
    }
    fixedCount_ = count;
    grid_.indicators = fixedCount_ + selfDefs_;
}

QList<TopicId> ComprehensiveLayout::topics() const {
    QList<TopicId> list;
    for (const AnalysisTopic& topic : AnalysisTopics::all())
        if (hasTopic(topic.id)) list.append(topic.id);
    return list;
}

int ComprehensiveLayout::number(TopicId topic, int numberInTopic) const {
    // If 20 indicators precede the topic, its third one gets number 23.
    return hasTopic(topic) ? indicatorsBefore(topic) + numberInTopic : 0;
}

QList<const IndicatorDef*> ComprehensiveLayout::fixedIndicators() const {
    QList<const IndicatorDef*> list;
    list.reserve(fixedCount_);
    for (const IndicatorDef& def : IndicatorCatalogue::all())
        if (hasTopic(def.topic)) list.append(&def);
    return list;
}

// An absent topic gives row 0, which is no sheet row, so callers must test for it before writing.
int ComprehensiveLayout::row(TopicId topic, int numberInTopic, int unit) const {
    const int n = number(topic, numberInTopic);
    return n == 0 ? 0 : grid_.row(n, unit);
}
