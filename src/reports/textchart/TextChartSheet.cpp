/*
 * Plans the scratch sheet's grid from a recipe and builds its matrix of labels and standards,
 * ready for the values.
 */
#include "reports/textchart/TextChartSheet.h"

#include "common/AppContext.h"
#include "common/RunState.h"
#include "reports/indicators/IndustryStandards.h"
#include "reports/textchart/TextChartRecipes.h"

TopicIndicatorGrid textChartGrid(ReportContext& rc, const TextChartRecipe& recipe) {
    TopicIndicatorGrid grid = TopicIndicatorGrid::plan(rc, recipe.topic, recipe.fixed);
    // Set before a matrix is made from the grid, because columnCount() includes the standard
    // column only when this is true.
    grid.layout.standard = recipe.sheetHasStandardHeader();
    return grid;
}

ValueMatrix textChartFrame(AppContext& app, const TopicIndicatorGrid& grid, const TextChartRecipe& recipe,
                           IndustryStandards& standards) {
    const RunState& state = app.state;
    ValueMatrix matrix = grid.labelled(state);
    const int fixedCount = int(grid.fixed.size());
    if (state.RefTradeIndex)
        for (int u = 1; u <= grid.layout.units; ++u) {
            const QString& trade = grid.units.units[u - 1].trade;
            // Runs for its error even where the recipe shows no standard, as the inner loop then
            // never asks for one.
            standards.row(trade);
            for (int i = 1; i <= fixedCount; ++i)
                if (recipe.sheetHasStandard(i))
                    matrix.setStandard(
                        i, u,
                        standards.value(*grid.fixed[i - 1], trade, state.PeriodDays, state.CumulativeDays));
        }
    return matrix;
}
