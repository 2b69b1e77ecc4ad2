/*
 * Keeps the fixed table of analysis topics and looks it up by id, menu suffix or text. The lookups
 * share the one list that all() builds on its first call and that stays unchanged afterwards, so
 * the references and pointers they return remain valid while the program runs.
 */
#include "reports/indicators/AnalysisTopic.h"

namespace AnalysisTopics {

const QList<AnalysisTopic>& all() {
    static const QList<AnalysisTopic> topics = {
        {TopicId::Profit, QStringLiteral("lr"), QStringLiteral("利润分析")},
        {TopicId::Profitability, QStringLiteral("hl"), QStringLiteral("获利分析")},
        {TopicId::Solvency, QStringLiteral("cz"), QStringLiteral("偿债分析")},
        {TopicId::Operations, QStringLiteral("yy"), QStringLiteral("营运分析")},
        {TopicId::AssetStructure, QStringLiteral("zcjg"), QStringLiteral("资产结构分析")},
        {TopicId::CapitalStructure, QStringLiteral("zbjg"), QStringLiteral("资本结构分析")},
        {TopicId::Income, QStringLiteral("sr"), QStringLiteral("收入分析")},
        {TopicId::CostExpense, QStringLiteral("cbfy"), QStringLiteral("成本费用分析")},
        {TopicId::CashFlow, QStringLiteral("xjll"), QStringLiteral("现金流量分析")},
        {TopicId::Risk, QStringLiteral("fx"), QStringLiteral("风险分析")},
        {TopicId::Growth, QStringLiteral("chengz"), QStringLiteral("成长分析")},
    };
    return topics;
}

const AnalysisTopic& topic(TopicId id) {
    // The enum value is the list index, so the entries in all() must keep the order of TopicId:
    // Solvency is 2 and finds the third entry.
    return all()[static_cast<int>(id)];
}

const AnalysisTopic* bySuffix(const QString& suffix) {
    for (const AnalysisTopic& t : all())
        if (t.suffix == suffix) return &t;
    return nullptr;
}

const AnalysisTopic* byText(const QString& text) {
    for (const AnalysisTopic& t : all())
        if (t.text == text) return &t;
    return nullptr;
}

} // namespace AnalysisTopics
