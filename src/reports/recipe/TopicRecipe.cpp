#include "reports/recipe/TopicRecipe.h"

#include "reports/charts/ChartPairs.h"
#include "reports/charts/ChartSets.h"
#include "reports/indicators/BudgetCells.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/text/GroupRanking.h"
#include "reports/text/IndustryClause.h"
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

    // A topic's subject needs no database: its rows are the catalogue's.
    r.textSubject.kind = SubjectKind::Topic;
    r.textSubject.topic = topic.id;
    r.textSubject.name = topic.text;
    r.textSubject.fixedRows = int(r.indicators.size());
    r.textRows = textIndicators(r.textSubject, false);
    r.groupTextRows = textIndicators(r.textSubject, true);
    r.closingRow = closingIndicator(r.textSubject);
    r.budgetIndicators = budgetIndicators(topic.id);
    for (int k = 1; k <= r.textSubject.fixedRows; ++k)
        if (industryRowOf(topic.id, k)) r.industryRows << k;
    r.ranking = rankingRoutineOf(topic.id);
    r.evaluationIndicators = evaluationIndicatorsOf(topic.id);

    r.textChart = &TextChartRecipes::of(topic.id);
    r.combinedSection = &combinedSectionRecipe(topic.id);
    r.slide = conclusionSlideOf(topic.id);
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
    return all()[static_cast<int>(topic)];
}

} // namespace TopicRecipes
