#pragma once

#include "reports/indicators/TopicIndicatorGrid.h"

class IndustryStandards;
struct AppContext;
struct ReportContext;
struct TextChartRecipe;

// The scratch sheet of a text-and-chart report and of a combined report's section: the recipe's fixed rows,
// then the topic's self-defined indices, with the "行业标准" column where the recipe puts its header.
TopicIndicatorGrid textChartGrid(ReportContext& rc, const TextChartRecipe& recipe);

// The sheet's matrix before its values: labels, period headers, unit names and, when standards are compared,
// the standards of the fixed rows the recipe shows them on (self-defined rows none). Throws DbError when a
// unit's industry has no standards row, even when none of its standards is shown.
ValueMatrix textChartFrame(AppContext& app, const TopicIndicatorGrid& grid, const TextChartRecipe& recipe,
                           IndustryStandards& standards);
