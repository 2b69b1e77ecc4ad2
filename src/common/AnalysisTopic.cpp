#include "common/AnalysisTopic.h"

#include <QStringList>

QString AnalysisTopic::menuItem(ReportFamily f) const {
    return AnalysisTopics::family(f).menu + QLatin1Char('_') + suffix;
}

QString AnalysisTopic::messageTitle(ReportFamily f) const {
    return AnalysisTopics::family(f).titlePrefix + text;
}

QString AnalysisTopic::heading(ReportFamily f) const {
    return text + AnalysisTopics::family(f).headingSuffix;
}

namespace AnalysisTopics {

// Only profit (利润总额), income (营业收入) and cost and expense (成本费用, 营业成本, 营业费用, 管理费用) are
// compared with the budget.
const QList<AnalysisTopic>& all() {
    static const QList<AnalysisTopic> topics = {
        {TopicId::Profit,
         QStringLiteral("lr"),
         QStringLiteral("利润分析"),
         QStringLiteral("利润分析(&F)"),
         {5}},
        {TopicId::Profitability, QStringLiteral("hl"), QStringLiteral("获利分析"),
         QStringLiteral("获利分析(&A)")},
        {TopicId::Solvency, QStringLiteral("cz"), QStringLiteral("偿债分析"), QStringLiteral("偿债分析(&B)")},
        {TopicId::Operations, QStringLiteral("yy"), QStringLiteral("营运分析"),
         QStringLiteral("营运分析(&C)")},
        {TopicId::AssetStructure, QStringLiteral("zcjg"), QStringLiteral("资产结构分析"),
         QStringLiteral("资产结构分析(&D)")},
        {TopicId::CapitalStructure, QStringLiteral("zbjg"), QStringLiteral("资本结构分析"),
         QStringLiteral("资本结构分析(&E)")},
        {TopicId::Income,
         QStringLiteral("sr"),
         QStringLiteral("收入分析"),
         QStringLiteral("收入分析(&R)"),
         {1}},
        {TopicId::CostExpense,
         QStringLiteral("cbfy"),
         QStringLiteral("成本费用分析"),
         QStringLiteral("成本费用分析(&G)"),
         {1, 2, 4, 5}},
        {TopicId::CashFlow,
         QStringLiteral("xjll"),
         QStringLiteral("现金流量分析"),
         QStringLiteral("现金流量分析(&H)"),
         {},
         true},
        {TopicId::Risk, QStringLiteral("fx"), QStringLiteral("风险分析"), QStringLiteral("风险分析(&I)")},
        {TopicId::Growth, QStringLiteral("chengz"), QStringLiteral("成长分析"),
         QStringLiteral("成长分析(&J)")},
    };
    return topics;
}

const AnalysisTopic& topic(TopicId id) {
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

QStringList texts() {
    QStringList list;
    for (const AnalysisTopic& t : all())
        list << t.text;
    return list;
}

const QList<ReportFamilyRules>& families() {
    static const QList<ReportFamilyRules> rules = {
        {ReportFamily::Indicator, QStringLiteral("mnuZb"), QStringLiteral("指标"), {}},
        {ReportFamily::Chart, QStringLiteral("mnuTx"), QStringLiteral("图形"), {}},
        {ReportFamily::Text, QStringLiteral("mnuWz"), QStringLiteral("文字"), QStringLiteral("结论")},
        {ReportFamily::TextChart, QStringLiteral("mnuZh"), QStringLiteral("图文"), {}},
    };
    return rules;
}

const ReportFamilyRules& family(ReportFamily f) {
    return families()[static_cast<int>(f)];
}

} // namespace AnalysisTopics
