#pragma once

#include "common/AnalysisTopic.h"

#include <ostream>

// Topics as test names and failure messages show them ("cz 偿债能力分析"), where the test framework would
// otherwise print an enumeration's bytes.
inline void PrintTo(TopicId id, std::ostream* os) {
    const AnalysisTopic& topic = AnalysisTopics::topic(id);
    *os << topic.suffix.toStdString() << ' ' << topic.text.toStdString();
}
