#include "reports/textchart/NineTopicLayout.h"

#include "common/AppContext.h"
#include "common/RunState.h"
#include "reports/indicators/SelfDefIndex.h"
#include "reports/indicators/UnitPeriodStatements.h"
#include "reports/textchart/TextChartRecipes.h"

NineTopicLayout::NineTopicLayout(bool cashFlow) : cashFlow_(cashFlow) {
    for (const TextChartRecipe& recipe : TextChartRecipes::all()) {
        const AnalysisTopic& topic = recipe.analysisTopic();
        if (!topic.inComprehensive || (topic.needsCashFlow() && !cashFlow)) continue;
        topics_.append(recipe.topic);
        first_.append(int(fixed_.size()) + 1);
        for (int j = 1; j <= recipe.fixedCount(); ++j) {
            const IndicatorDef& def = *recipe.fixed[j - 1];
            fixed_.append(&def);
            const QString number = QString::number(fixed_.size());
            const QString table =
                number + QStringLiteral("、") + recipe.comprehensiveTableNames.value(j, def.name);
            tableLabels_.append(table);
            sheetLabels_.append(recipe.comprehensiveSheetBlanks.contains(j)
                                    ? number + QStringLiteral("、 ") + def.name
                                    : table);
        }
    }
}

int NineTopicLayout::firstNumber(TopicId topic) const {
    const qsizetype i = topics_.indexOf(topic);
    return i < 0 ? 0 : first_[i];
}

QList<IndicatorValue> nineTopicValues(AppContext& app, const NineTopicLayout& layout,
                                      const QList<SelfDefIndex>& selfDefs, const QString& corpId, int period,
                                      StatementStore& statements) {
    const RunState& state = app.state;
    UnitPeriodStatements source(statements, corpId, period);
    QList<IndicatorValue> values;
    for (TopicId topic : layout.topics()) {
        // Days and the safety margin build on the earlier values of their own topic.
        QList<IndicatorValue> topicValues;
        for (const IndicatorDef* def : TextChartRecipes::of(topic).fixed)
            topicValues.append(evaluateIndicator(*def, source, state.PeriodDays, topicValues));
        values.append(topicValues);
    }
    for (const SelfDefIndex& index : selfDefs)
        values.append(evaluateSelfDefIndex(index, source, state.DataCheckState == 0));
    return values;
}
