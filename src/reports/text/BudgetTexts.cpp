#include "reports/text/BudgetTexts.h"

#include "common/AnalysisTopic.h"
#include "common/RunState.h"
#include "reports/text/BudgetClause.h"

namespace {

// Whether the name has budget rows: a topic with a budget, or a user-defined table.
bool hasBudgetRows(const QString& topic) {
    if (const AnalysisTopic* t = AnalysisTopics::byText(topic)) return t->hasBudget();
    return topic != QStringLiteral("综合分析");
}

QString clauseAt(const ConclusionRun& run, int indicator, int unit) {
    const BudgetComparison* comparison = run.budgets.at(indicator, unit);
    return comparison ? budgetComparisonClause(*comparison, run.state.CompareFullYearBudget) : QString();
}

} // namespace

QString GetBudgetComparisonText(const ConclusionRun& run, const QString& topic, int indicator) {
    if (!hasBudgetRows(topic)) return {};
    return clauseAt(run, indicator, 1);
}

QString GetGroupBudgetComparisonText(const ConclusionRun& run, const QString& topic, int unit, int indicator) {
    if (!hasBudgetRows(topic)) return {};
    const AnalysisTopic* t = AnalysisTopics::byText(topic);
    if (t && t->budgetRows.size() == 1) indicator = t->budgetRows.first();
    return clauseAt(run, indicator, unit);
}
