#pragma once

#include "common/AnalysisTopic.h"
#include "reports/indicators/IndicatorCatalogue.h"

#include <QList>
#include <QString>

struct TextChartRecipe;

// What one topic section of the combined text-and-chart report writes, as data. The sheet rows, their
// standards and the budget rows are the topic's text-and-chart report's (TextChartRecipes); the section's
// Word table shows the same headline indicators and, in some topics, a few more rows, and compares a few
// more figures with the budget. One routine (CombinedSection) writes every section from its recipe.

// One row of a section's Word table (per unit).
struct HeadlineRow {
    QString label;
    // The indicator whose value, format and standard the row shows; its "行业标准" cell reads "/" when the
    // industry table keeps no standard of it.
    const IndicatorDef* def = nullptr;
    // The fixed sheet row (1-based) that holds the same values; 0 when the ratio engine computes the row on
    // its own (an indicator beyond the topic's rows).
    int sheetRow = 0;
    // Its growth cells stay empty under a period value that is "/0" (instead of reading "/0").
    bool growthEmptyWhenInvalid = false;
};

// One amount compared with the budget of period 1: its indicator (an amount of the income statement), its
// headline row (0: none) and its fixed sheet row (0: none).
struct BudgetItem {
    const IndicatorDef* def = nullptr;
    int headline = 0;
    int sheetRow = 0;
};

struct CombinedSectionRecipe {
    TopicId topic = TopicId::Profit;
    // The topic's text-and-chart recipe: the sheet's fixed rows and which of them carry a standard.
    const TextChartRecipe* sheet = nullptr;
    QList<HeadlineRow> headlines;
    // Empty: the section has no budget comparison.
    QList<BudgetItem> budget;
};

// The recipe of a topic's section.
const CombinedSectionRecipe& combinedSectionRecipe(TopicId topic);

// The rows of the text-and-chart report's Word table: the recipe's headline indicators, each its sheet row.
QList<HeadlineRow> headlineRows(const TextChartRecipe& recipe);
// The figures the text-and-chart report compares with the budget: its budget rows, on the sheet only.
QList<BudgetItem> budgetItems(const TextChartRecipe& recipe);
