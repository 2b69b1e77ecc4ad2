/*
 * Compares a unit's actual figures of period 1 with its budget and tells where the three result
 * cells go. budgetIndicators picks the rows, budgetComparison computes the cells of one row, and
 * budgetCellColumn gives their first column. Both sides apply the numerator of the same indicator
 * formula, one to the budget row and one to the actual statements.
 */
#include "reports/indicators/BudgetCells.h"

#include "numbers/NumberFormat.h"
#include "common/RunState.h"
#include "model/StatementRow.h"
#include "model/StatementStore.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/indicators/IndicatorEvaluator.h"
#include "reports/indicators/UnitPeriodStatements.h"

#include <optional>

namespace {

// The formula's amount over one stored row; nothing when one of its items holds no amount.
std::optional<Amount> sumOver(const ItemSum& sum, const StatementRow& row) {
    Amount total;
    for (const Term& t : sum.terms) {
        const std::optional<Amount> a = row.value(t.column);
        if (!a) return std::nullopt;
        total += t.sign < 0 ? -*a : *a;
    }
    return total;
}

} // namespace

QList<const IndicatorDef*> budgetIndicators(TopicId topic) {
    const QList<const IndicatorDef*> rows = IndicatorCatalogue::ofTopic(topic);
    QList<const IndicatorDef*> defs;
    // Row numbers count from 1, and those outside the topic's rows are skipped.
    for (int n : AnalysisTopics::topic(topic).budgetRows)
        if (n >= 1 && n <= rows.size()) defs << rows[n - 1];
    return defs;
}

int budgetCellColumn(const RunState& state, bool group) {
    const int p = state.periodCount();
    // With 3 periods and growth shown the area is 3 * 3 - 2 = 7 columns; a group with the
    // standards compared then gets 2 + 7 + 1 + 1 = 11.
    const int area = state.ShowGrowth ? 3 * p - 2 : p;
    return (group ? 2 : 1) + area + (state.RefTradeIndex ? 1 : 0) + 1;
}

BudgetComparison budgetComparison(StatementStore& statements, const QString& corpId,
                                  const IndicatorDef& def) {
    const RunState& state = statements.state();
    const AnalysisPeriod& first = state.PeriodTable[0];
    StatementKey key;
    key.corpId = corpId;
    key.year = first.SXYear;
    key.month = state.CompareFullYearBudget ? QStringLiteral("12") : first.SXMonth;
    key.period = state.CompareFullYearBudget ? QStringLiteral("年") : state.PeriodType;
    key.ysorsj = QStringLiteral("预算数");
    // None, or more than one budget row, is no budget to compare with.
    const std::optional<StatementRow> budgetRow = statements.find(StatementKind::Income, key);
    if (!budgetRow) return {};
    const std::optional<Amount> budget = sumOver(def.formula.numerator, *budgetRow);
    if (!budget) return {};

    UnitPeriodStatements actualStatements(statements, corpId, 1);
    const Amount actual = evaluateSum(def.formula.numerator, actualStatements);
    const double difference = (actual - *budget).toDouble();
    // Keeps the division below from a zero divisor. A budget of 200 and an actual of 250 give 200,
    // 50 and 1.25.
    if (budget->isZero()) return {0.0, difference, std::nullopt};
    return {budget->toDouble(), difference, generalValue(actual.toDouble() / budget->toDouble())};
}
