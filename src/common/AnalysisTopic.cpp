/*
 * Builds two fixed tables, one of topics and one of report families, and derives the menu names,
 * message-box titles and headings by joining a topic's entry with its family's entry. Both tables
 * are function-local statics, filled on first use and constant afterwards, so the references and
 * pointers handed out stay valid while the program runs. The position of an entry matters in both:
 * the first topic opens the reports, and a family is found by its index.
 */
#include "common/AnalysisTopic.h"

#include <QStringList>

#include <algorithm>

bool AnalysisTopic::opensReport() const {
    // Compares ids, not addresses, so a copied AnalysisTopic gives the same answer as the table's
    // own entry.
    return id == AnalysisTopics::opening().id;
}

QString AnalysisTopic::menuItem(ReportFamily f) const {
    return AnalysisTopics::family(f).menu + QLatin1Char('_') + suffix;
}

QString AnalysisTopic::messageTitle(ReportFamily f) const {
    // The family's word comes first: Text and the growth topic give "文字成长分析".
    return AnalysisTopics::family(f).titlePrefix + text;
}

QString AnalysisTopic::heading(ReportFamily f) const {
    // The suffix is empty except for text reports: growth reads "成长分析" in a chart report and
    // "成长分析结论" in a text report.
    return text + AnalysisTopics::family(f).headingSuffix;
}

namespace AnalysisTopics {

// Only profit (利润总额), income (营业收入) and cost and expense (成本费用, 营业成本, 营业费用, 管理费用) are
// compared with the budget.
const QList<AnalysisTopic>& all() {
    // Keep the entries in the order of the TopicId places: opening() takes the first one, and
    // texts() lists them as they stand. Designated initializers must follow the declaration order
    // of the struct's fields, and a field left out keeps its default there.
    static const QList<AnalysisTopic> topics = {
        {.id = TopicId::Profit,
         .suffix = QStringLiteral("lr"),
         .text = QStringLiteral("利润分析"),
         .menuCaption = QStringLiteral("利润分析(&F)"),
         .budgetRows = {5}},
        {.id = TopicId::Profitability,
         .suffix = QStringLiteral("hl"),
         .text = QStringLiteral("获利分析"),
         .menuCaption = QStringLiteral("获利分析(&A)"),
         .auxiliaryTextChartCaption = QStringLiteral("获利分析 ")},
        {.id = TopicId::Solvency,
         .suffix = QStringLiteral("cz"),
         .text = QStringLiteral("偿债分析"),
         .menuCaption = QStringLiteral("偿债分析(&B)")},
        {.id = TopicId::Operations,
         .suffix = QStringLiteral("yy"),
         .text = QStringLiteral("营运分析"),
         .menuCaption = QStringLiteral("营运分析(&C)")},
        {.id = TopicId::AssetStructure,
         .suffix = QStringLiteral("zcjg"),
         .text = QStringLiteral("资产结构分析"),
         .menuCaption = QStringLiteral("资产结构分析(&D)")},
        {.id = TopicId::CapitalStructure,
         .suffix = QStringLiteral("zbjg"),
         .text = QStringLiteral("资本结构分析"),
         .menuCaption = QStringLiteral("资本结构分析(&E)")},
        {.id = TopicId::Income,
         .suffix = QStringLiteral("sr"),
         .text = QStringLiteral("收入分析"),
         .menuCaption = QStringLiteral("收入分析(&R)"),
         .budgetRows = {1}},
        {.id = TopicId::CostExpense,
         .suffix = QStringLiteral("cbfy"),
         .text = QStringLiteral("成本费用分析"),
         .menuCaption = QStringLiteral("成本费用分析(&G)"),
         .budgetRows = {1, 2, 4, 5},
         .detailSuffix = QStringLiteral("fymx"),
         .detailCaption = QStringLiteral("费用明细分析(&Y)")},
        {.id = TopicId::CashFlow,
         .suffix = QStringLiteral("xjll"),
         .text = QStringLiteral("现金流量分析"),
         .menuCaption = QStringLiteral("现金流量分析(&H)"),
         .readsCashFlow = true},
        {.id = TopicId::Risk,
         .suffix = QStringLiteral("fx"),
         .text = QStringLiteral("风险分析"),
         .menuCaption = QStringLiteral("风险分析(&I)"),
         .inComprehensive = false},
        {.id = TopicId::Growth,
         .suffix = QStringLiteral("chengz"),
         .text = QStringLiteral("成长分析"),
         .menuCaption = QStringLiteral("成长分析(&J)"),
         .inComprehensive = false},
    };
    return topics;
}

const AnalysisTopic& topic(TopicId id) {
    const QList<AnalysisTopic>& topics = all();
    // The result of the search is dereferenced unchecked, which relies on each TopicId constant
    // having an entry above. A new constant needs its entry at the same time.
    return *std::find_if(topics.begin(), topics.end(), [id](const AnalysisTopic& t) { return t.id == id; });
}

const AnalysisTopic& opening() {
    return all().first();
}

const AnalysisTopic* bySuffix(const QString& suffix) {
    // The match is exact and case-sensitive, and looks at the topic's own suffix: "cbfy" finds
    // cost and expense, while its detail suffix "fymx" gives nullptr.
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
    // The enumerator's value is the index, so the entries in families() must stand in the order of
    // ReportFamily: Text is 2 and picks the "mnuWz" entry.
    return families()[static_cast<int>(f)];
}

} // namespace AnalysisTopics
