#pragma once

#include "common/AnalysisTopic.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

class StatementStore;
struct IndicatorDef;
struct RunState;

// The budget comparison of period 1 of the amount rows of the profit, income and cost-and-expense topics,
// which the conclusion writers quote when budget analysis is on and the text-and-chart reports write beside
// those rows in their scratch sheet.

// The catalogue indicators of the topic's budget rows (AnalysisTopic::budgetRows), in row order; none for a
// topic without a budget.
QList<const IndicatorDef*> budgetIndicators(TopicId topic);

// The first of the three budget columns: after the label (and a group's unit-name) column, the period area
// (P columns, or 3P - 2 when growth columns are shown, left empty beyond the periods) and, with the
// standards compared, the place of the standard column.
int budgetCellColumn(const RunState& state, bool group);

// The three cells of one row: the budget figure, the actual figure less the budget, the actual figure over
// the budget. None ("/0") in all three when the unit has no budget income statement for the comparison
// period, or more than one, or the budget row lacks an amount of the formula; a budget of 0 gives 0, the
// difference and no ratio. The amounts are exact; the ratio is taken at 15 significant digits.
struct BudgetComparison {
    std::optional<double> budget;
    std::optional<double> difference;
    std::optional<double> ratio;

    std::array<std::optional<double>, 3> cells() const { return {budget, difference, ratio}; }
};

// The comparison period is period 1: its own budget row (same month and period kind), or the full-year
// budget of its year (month "12", period "年") when CompareFullYearBudget is on. The figure is the amount
// formula of `def` over the actual income statement of period 1 and over the budget row, both read from
// the run's statements, so a unit's budget row is read once however many rows and sections compare with it.
BudgetComparison budgetComparison(StatementStore& statements, const QString& corpId, const IndicatorDef& def);
