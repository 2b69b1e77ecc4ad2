/*
 * Turns the text-and-chart recipes into one continuous numbering of indicators and fills a matrix
 * in that order. The constructor fixes the order and the labels; computeNineTopicValues then
 * relies on nineTopicValues returning values in the same order, because they are matched by
 * position alone. The self-defined indices follow the fixed ones, so their first number depends on
 * whether the cash-flow topic was included.
 */
#include "reports/textchart/NineTopicLayout.h"

#include "common/AppContext.h"
#include "common/RunState.h"
#include "reports/indicators/SelfDefIndex.h"
#include "reports/indicators/TopicIndicatorGrid.h"
#include "reports/indicators/UnitPeriodStatements.h"
#include "reports/values/MatrixValue.h"
#include "reports/values/ValueMatrix.h"
#include "reports/textchart/TextChartRecipes.h"

// topics_ and first_ grow together, as do fixed_ and the two label lists, so one index serves each
// group. The fixed_ pointers are taken from the recipes and not owned.
NineTopicLayout::NineTopicLayout(bool cashFlow) : cashFlow_(cashFlow) {
    for (const TextChartRecipe& recipe : TextChartRecipes::all()) {
        const AnalysisTopic& topic = recipe.analysisTopic();
        if (!topic.inComprehensive || (topic.needsCashFlow() && !cashFlow)) continue;
        topics_.append(recipe.topic);
        // Taken before the topic's indicators are appended: with 6 already in the list, the next
        // topic starts at 7.
        first_.append(int(fixed_.size()) + 1);
        for (int j = 1; j <= recipe.fixedCount(); ++j) {
            const IndicatorDef& def = *recipe.fixed[j - 1];
            fixed_.append(&def);
            const QString number = QString::number(fixed_.size());
            // The number is the list's size after the append, so it runs on across topics. A
            // recipe may override the name for its j-th indicator; otherwise the definition's own
            // name is used.
            const QString table =
                number + QStringLiteral("、") + recipe.comprehensiveTableNames.value(j, def.name);
            tableLabels_.append(table);
            // Rows listed as blanks get a space after the mark and the definition's own name, even
            // where the table label uses an override.
            sheetLabels_.append(recipe.comprehensiveSheetBlanks.contains(j)
                                    ? number + QStringLiteral("、 ") + def.name
                                    : table);
        }
    }
}

// Returns 0 for a topic that was left out, such as cash flow without its statements; numbers start
// at 1, so 0 cannot be mistaken for a row.
int NineTopicLayout::firstNumber(TopicId topic) const {
    const qsizetype i = topics_.indexOf(topic);
    return i < 0 ? 0 : first_[i];
}

namespace {

// The values of one unit in one period in row order: the fixed indicators, then the self-defined indices.
QList<IndicatorValue> nineTopicValues(AppContext& app, const NineTopicLayout& layout,
                                      const QList<SelfDefIndex>& selfDefs, const QString& corpId, int period,
                                      StatementStore& statements) {
    const RunState& state = app.state;
    UnitPeriodStatements source(statements, corpId, period);
    QList<IndicatorValue> values;
    for (TopicId topic : layout.topics()) {
        // Days and the safety margin build on the earlier values of their own topic.
        QList<IndicatorValue> topicValues;
        // The list passed in holds just the topic's values computed so far, so the order within a
        // recipe matters: an indicator has to come after those it builds on.
        for (const IndicatorDef* def : TextChartRecipes::of(topic).fixed)
            topicValues.append(evaluateIndicator(*def, source, state.PeriodDays, topicValues));
        values.append(topicValues);
    }
    for (const SelfDefIndex& index : selfDefs)
        values.append(evaluateSelfDefIndex(index, source, state.DataCheckState == 0));
    return values;
}

} // namespace

void computeNineTopicValues(AppContext& app, const NineTopicLayout& layout, const TopicIndicatorGrid& rows,
                            StatementStore& statements, ValueMatrix& matrix, const ReportProgress& progress) {
    const IndicatorLayout& grid = rows.layout;
    const int fixed = layout.fixedCount();
    for (int k = 1; k <= grid.periods; ++k) {
        for (int u = 1; u <= grid.units; ++u) {
            const QList<IndicatorValue> computed =
                nineTopicValues(app, layout, rows.selfDefs, rows.units.units[u - 1].id, k, statements);
            for (int n = 1; n <= computed.size(); ++n) {
                // Self-defined indices have no definition in the layout, so numbers above the
                // fixed count are formatted as ratios.
                const IndicatorKind kind = n <= fixed ? layout.fixed()[n - 1]->kind : IndicatorKind::Ratio;
                matrix.setValue(n, u, k, matrixValueOf(kind, computed[n - 1]));
            }
            // With 3 units, the first unit of period 2 is step (2 - 1) * 3 + 1 = 4.
            reportStep(progress, (k - 1) * grid.units + u, rows.valueSteps() + 1);
        }
    }
}
