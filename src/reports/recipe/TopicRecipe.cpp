/*
 * Builds one recipe per topic on the first call of all() and keeps the list for the rest of the
 * program. Recipes mostly point into the tables of the report families, so those tables must live
 * as long as the list. of() picks from the same list by the topic's order.
 */
#include "reports/recipe/TopicRecipe.h"

#include "reports/charts/ChartPairs.h"
#include "reports/charts/ChartSets.h"
#include "reports/indicators/BudgetCells.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/text/OverallEvaluation.h"
#include "reports/textchart/CombinedRecipe.h"
#include "reports/textchart/TextChartRecipes.h"

namespace {

TopicRecipe recipeOf(const AnalysisTopic& topic) {
    TopicRecipe r;
    r.topic = &topic;
    r.indicators = IndicatorCatalogue::ofTopic(topic.id);
    r.chartSet = findTopicChartSet(topic.id);
    r.chartPair = findTopicChartPair(topic.id);

    // The text writers' part: the topic's subject, its rows and rules.
    r.textSubject = topicTextSubject(topic.id);
    // Taken from the subject set just above. It is dereferenced below without a null check, so
    // each topic's subject must carry a recipe.
    r.text = r.textSubject.recipe;
    r.textRows = textIndicators(r.textSubject, false);
    r.groupTextRows = textIndicators(r.textSubject, true);
    r.closingRow = closingIndicator(r.textSubject);
    r.budgetIndicators = budgetIndicators(topic.id);
    for (const TextRowRecipe& row : r.text->rows)
        if (row.industry) r.industryRows << row.indicator;
    r.ranking = r.text->ranking;
    r.evaluationIndicators = evaluationIndicatorsOf(topic.id);

    r.textChart = &TextChartRecipes::of(topic.id);
    r.combinedSection = &combinedSectionRecipe(topic.id);
    // Points inside the text-chart recipe, so textChart has to be set first.
    r.slide = &r.textChart->slide;
    return r;
}

} // namespace

namespace TopicRecipes {

const QList<TopicRecipe>& all() {
    static const QList<TopicRecipe> recipes = [] {
        QList<TopicRecipe> list;
        for (const AnalysisTopic& topic : AnalysisTopics::all())
            list << recipeOf(topic);
        return list;
    }();
    return recipes;
}

const TopicRecipe& of(TopicId topic) {
    // Order counts from 1, so the topic of order 1 is at index 0; this holds only while
    // AnalysisTopics::all() is listed in that order.
    return all()[AnalysisTopics::topic(topic).order() - 1];
}

} // namespace TopicRecipes
