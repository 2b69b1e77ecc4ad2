#include "reports/text/TextTopics.h"

#include "common/Database.h"
#include "reports/indicators/IndicatorCatalogue.h"

namespace {

struct TopicText {
    TopicId topic;
    QList<int> indicators;
    int closing;
};

const QList<TopicText>& topicTexts() {
    static const QList<TopicText> list = {
        {TopicId::Profit, {5}, 5},
        {TopicId::Profitability, {1, 5}, 5},
        {TopicId::Solvency, {1, 2}, 2},
        {TopicId::Operations, {2, 14, 16}, 16},
        {TopicId::AssetStructure, {1, 2}, 2},
        {TopicId::CapitalStructure, {1}, 1},
        {TopicId::Income, {1}, 1},
        {TopicId::CostExpense, {1, 2, 4, 5}, 5},
        {TopicId::CashFlow, {1, 2, 5, 8, 15, 17}, 17},
        {TopicId::Risk, {}, 0},
        {TopicId::Growth, {}, 0},
    };
    return list;
}

const TopicText& topicText(TopicId id) {
    for (const TopicText& t : topicTexts())
        if (t.topic == id) return t;
    return topicTexts().first();
}

} // namespace

TextSubject textSubjectOf(Database& db, const QString& name, bool comprehensiveServed) {
    TextSubject s;
    s.name = name;
    if (const AnalysisTopic* t = AnalysisTopics::byText(name)) {
        s.kind = SubjectKind::Topic;
        s.topic = t->id;
        s.fixedRows = IndicatorCatalogue::countOfTopic(t->id);
        return s;
    }
    if (comprehensiveServed && name == QStringLiteral("综合分析")) {
        s.kind = SubjectKind::Comprehensive;
        s.fixedRows = ComprehensiveRows;
        return s;
    }
    s.kind = SubjectKind::UserTable;
    // The name comes from the caller's table list: it must name an existing table.
    db.checkedTable(name);
    s.fixedRows = std::max(0, int(db.columns(name).size()) - 6);
    return s;
}

QList<int> textIndicators(const TextSubject& subject, bool group) {
    QList<int> list;
    if (subject.kind != SubjectKind::Topic) {
        for (int k = 1; k <= subject.fixedRows; ++k)
            list << k;
        return list;
    }
    list = topicText(subject.topic).indicators;
    if (group && subject.topic == TopicId::CostExpense) list.removeAll(2);
    return list;
}

int closingIndicator(const TextSubject& subject) {
    if (subject.kind != SubjectKind::Topic) return subject.fixedRows;
    return topicText(subject.topic).closing;
}

ValueClass valueClassOf(TopicId topic, int indicator) {
    switch (topic) {
    case TopicId::Profit:
    case TopicId::Income:
    case TopicId::CostExpense:
        return ValueClass::Amount;
    case TopicId::CashFlow:
        return (indicator == 1 || indicator == 2 || indicator == 5 || indicator == 8) ? ValueClass::Amount
                                                                                      : ValueClass::Plain;
    case TopicId::Operations:
        return ValueClass::Days;
    case TopicId::Profitability:
    case TopicId::AssetStructure:
    case TopicId::CapitalStructure:
        return ValueClass::Percent;
    case TopicId::Solvency:
        return indicator == 1 ? ValueClass::Percent : ValueClass::Plain;
    case TopicId::Risk:
    case TopicId::Growth:
        return ValueClass::Plain;
    }
    return ValueClass::Plain;
}

RuleClause ruleClauseOf(TopicId topic, int indicator) {
    struct Placement {
        TopicId topic;
        int indicator;
        RuleClause clause;
    };
    static const Placement placements[] = {
        {TopicId::Profitability, 5, RuleClause::Dupont},
        {TopicId::Solvency, 1, RuleClause::EquityRatioVsRoe},
        {TopicId::Solvency, 2, RuleClause::CashCoverage},
        {TopicId::Operations, 2, RuleClause::AssetTurnover},
        {TopicId::AssetStructure, 1, RuleClause::CurrentAssetTurnover},
        {TopicId::AssetStructure, 2, RuleClause::AssetLayout},
        {TopicId::CapitalStructure, 1, RuleClause::CapitalStructure},
        {TopicId::CashFlow, 17, RuleClause::CashFlowBalance},
    };
    for (const Placement& p : placements)
        if (p.topic == topic && p.indicator == indicator) return p.clause;
    return RuleClause::None;
}

const QList<ReasonItem>& comprehensiveReasonItems() {
    static const QList<ReasonItem> list = {
        {65, QStringLiteral("营业收入"), QStringLiteral("营业收入")},
        {66, QStringLiteral("其它业务利润"), QStringLiteral("其他业务利润")},
        {67, QStringLiteral("营业外收入"), QStringLiteral("营业外收入")},
        {68, QStringLiteral("投资收益"), QStringLiteral("投资收益")},
        {71, QStringLiteral("营业成本"), QStringLiteral("营业成本")},
        {73, QStringLiteral("营业费用"), QStringLiteral("营业费用")},
        {74, QStringLiteral("管理费用"), QStringLiteral("管理费用")},
        {75, QStringLiteral("财务费用"), QStringLiteral("财务费用")},
        {72, QStringLiteral("营业外支出"), QStringLiteral("营业外支出")},
    };
    return list;
}

QString bodyFontOf(const QString& choice) {
    if (choice == QStringLiteral("宋体") || choice == QStringLiteral("隶书")) return choice;
    if (choice == QStringLiteral("楷体")) return QStringLiteral("楷体_GB2312");
    return {};
}
