#pragma once

#include "common/AnalysisTopic.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

// A golden file of the topic reports: one topic's report, or (without a topic) the report of all topics in
// one document, for the demonstration unit or for the test group. The case's name is the file's:
// "<topic suffix>-unit", "zh-group".
struct TopicGoldenCase {
    const AnalysisTopic* topic; // nullptr: the report of all topics in one document
    bool group;
};

inline QString goldenCaseName(const TopicGoldenCase& c) {
    return (c.topic ? c.topic->suffix : QStringLiteral("zh")) +
           (c.group ? QStringLiteral("-group") : QStringLiteral("-unit"));
}

inline void PrintTo(const TopicGoldenCase& c, std::ostream* os) {
    *os << goldenCaseName(c).toStdString();
}

// Every topic for the unit, then for the group; with the one-document report after the topics of each when
// asked.
inline std::vector<TopicGoldenCase> topicGoldenCases(bool withOneDocument = false) {
    std::vector<TopicGoldenCase> cases;
    for (bool group : {false, true}) {
        for (const AnalysisTopic& t : AnalysisTopics::all())
            cases.push_back({&t, group});
        if (withOneDocument) cases.push_back({nullptr, group});
    }
    return cases;
}

// The test's name: the case's name with "_" for "-".
inline std::string goldenTestName(const ::testing::TestParamInfo<TopicGoldenCase>& info) {
    return goldenCaseName(info.param).replace('-', '_').toStdString();
}
