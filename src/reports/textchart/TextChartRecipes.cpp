#include "reports/textchart/TextChartRecipes.h"

namespace {

ConclusionSlide clauseSlide(QList<RuleClause> clauses) {
    ConclusionSlide s;
    s.clauses = std::move(clauses);
    return s;
}

// A slide that shows one of the topic's value texts, read from where the topic's text recipe reads it.
ConclusionSlide valueSlide(TopicId topic, ValueText text) {
    ConclusionSlide s;
    s.source = SlideSource::ValueRow;
    s.valueText = text;
    for (const ValueTextAt& at : topicTextSubject(topic).recipe->valueTexts)
        if (at.text == text) s.row = at.reads;
    return s;
}

ConclusionSlide textRowSlide(int indicator) {
    ConclusionSlide s;
    s.source = SlideSource::TextRow;
    s.row = indicator;
    return s;
}

QList<TextChartRecipe> makeRecipes() {
    QList<TextChartRecipe> list;
    // The sheet's fixed rows are the topic's conclusion values: its catalogue rows and its text recipe's
    // extra values (solvency: 财务杠杆系数 after the five ratios; income: its own break-even revenue).
    const auto add = [&list](TopicId topic, QList<int> headline) {
        TextChartRecipe r;
        r.topic = topic;
        r.fixed = topicTextSubject(topic).recipe->valueIndicators();
        r.headline = std::move(headline);
        r.budgetRows = AnalysisTopics::topic(topic).budgetRows;
        list.append(r);
        return &list.last();
    };

    using C = RuleClause;
    TextChartRecipe* profit = add(TopicId::Profit, {5});
    profit->sheetStandards = SheetStandards::None;
    profit->oldestFirst = false;
    profit->slide = clauseSlide({C::ProfitSource, C::ProfitGrowth});

    add(TopicId::Profitability, {1, 5})->slide = clauseSlide({C::Dupont});

    add(TopicId::Solvency, {1, 2})->slide = clauseSlide({C::EquityRatioVsRoe, C::CashCoverage});

    add(TopicId::Operations, {2, 14, 16})->slide = clauseSlide({C::AssetTurnover});
    add(TopicId::AssetStructure, {1})->slide = clauseSlide({C::CurrentAssetTurnover, C::AssetLayout});
    TextChartRecipe* capital = add(TopicId::CapitalStructure, {1});
    capital->slide = clauseSlide({C::CapitalStructure});
    capital->comprehensiveSheetBlanks = {1, 8}; // 产权比例, 应交税金占流动负债比例

    TextChartRecipe* incomeRecipe = add(TopicId::Income, {1});
    incomeRecipe->comprehensiveTableNames = {{2, QStringLiteral("其它业务利润")}};
    incomeRecipe->sheetStandards = SheetStandards::HeaderOnly;
    incomeRecipe->oldestFirst = false;
    incomeRecipe->slide = clauseSlide({C::EarningsQuality});

    TextChartRecipe* cost = add(TopicId::CostExpense, {1, 4, 5});
    cost->sheetStandards = SheetStandards::None;
    cost->oldestFirst = false;
    cost->slide = textRowSlide(5); // 管理费用 (table row 6)

    TextChartRecipe* cash = add(TopicId::CashFlow, {1, 2, 5, 8, 15});
    cash->sheetStandards = SheetStandards::FromFirst;
    cash->firstSheetStandard = 11;
    cash->slide = clauseSlide({C::CashFlowBalance});

    // The leverage text the risk conclusions end with (经营杠杆系数 on), and the growth chain.
    add(TopicId::Risk, {1})->slide = valueSlide(TopicId::Risk, ValueText::Leverage);
    add(TopicId::Growth, {1, 2, 3})->slide = valueSlide(TopicId::Growth, ValueText::Growth);
    return list;
}

} // namespace

namespace TextChartRecipes {

const QList<TextChartRecipe>& all() {
    static const QList<TextChartRecipe> recipes = makeRecipes();
    return recipes;
}

const TextChartRecipe& of(TopicId topic) {
    for (const TextChartRecipe& r : all())
        if (r.topic == topic) return r;
    return all().first();
}

} // namespace TextChartRecipes
