#include "reports/textchart/TextChartRecipes.h"

#include "reports/indicators/TextSheetIndicators.h"

namespace {

QList<const IndicatorDef*> catalogue(TopicId topic) {
    return IndicatorCatalogue::ofTopic(topic);
}

QList<TextChartRecipe> makeRecipes() {
    QList<TextChartRecipe> list;
    const auto add = [&list](TopicId topic, QList<const IndicatorDef*> fixed, QList<int> headline) {
        TextChartRecipe r;
        r.topic = topic;
        r.fixed = std::move(fixed);
        r.headline = std::move(headline);
        r.budgetRows = AnalysisTopics::topic(topic).budgetRows;
        list.append(r);
        return &list.last();
    };

    TextChartRecipe* profit = add(TopicId::Profit, catalogue(TopicId::Profit), {5});
    profit->sheetStandards = SheetStandards::None;
    profit->oldestFirst = false;

    add(TopicId::Profitability, catalogue(TopicId::Profitability), {1, 5});

    // The sheet carries the financial leverage after the five solvency ratios.
    add(TopicId::Solvency, textSheetIndicators(TopicId::Solvency), {1, 2});

    add(TopicId::Operations, catalogue(TopicId::Operations), {2, 14, 16});
    add(TopicId::AssetStructure, catalogue(TopicId::AssetStructure), {1});
    add(TopicId::CapitalStructure, catalogue(TopicId::CapitalStructure), {1});

    // The sheet carries the income topic's own break-even revenue after its four amounts.
    TextChartRecipe* incomeRecipe = add(TopicId::Income, textSheetIndicators(TopicId::Income), {1});
    incomeRecipe->sheetStandards = SheetStandards::HeaderOnly;
    incomeRecipe->oldestFirst = false;

    TextChartRecipe* cost = add(TopicId::CostExpense, catalogue(TopicId::CostExpense), {1, 4, 5});
    cost->sheetStandards = SheetStandards::None;
    cost->oldestFirst = false;

    TextChartRecipe* cash = add(TopicId::CashFlow, catalogue(TopicId::CashFlow), {1, 2, 5, 8, 15});
    cash->sheetStandards = SheetStandards::FromFirst;
    cash->firstSheetStandard = 11;

    add(TopicId::Risk, catalogue(TopicId::Risk), {1});
    add(TopicId::Growth, catalogue(TopicId::Growth), {1, 2, 3});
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
