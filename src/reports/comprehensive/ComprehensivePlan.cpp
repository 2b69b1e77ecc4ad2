/*
 * One call gathers the units, the self-defined indices and the layout from the run state; the
 * other writes everything but the computed values at the places that layout gives, to whatever
 * target the cell writer serves.
 */
#include "reports/comprehensive/ComprehensivePlan.h"

#include "common/AppContext.h"
#include "common/RunState.h"
#include "reports/indicators/IndustryStandards.h"

ComprehensivePlan ComprehensivePlan::make(AppContext& app, bool standardColumn) {
    const RunState& state = app.state;
    ComprehensivePlan plan;
    plan.units = reportUnits(state);
    // The one read of the self-defined indices in a comprehensive run.
    plan.selfDefs = RunSelfDefIndices(app.db).all();
    IndicatorLayout grid;
    grid.units = plan.units.count();
    grid.group = plan.units.isGroup;
    grid.periods = state.periodCount();
    grid.standard = standardColumn;
    // The grid's indicator count is left to the constructor: with 3 self-defined indices it
    // becomes 107 in state 0 and 85 in every other state.
    plan.layout = ComprehensiveLayout(state.DataCheckState == 0, int(plan.selfDefs.size()), grid);
    return plan;
}

void ComprehensivePlan::writeFrame(AppContext& app, const CellWriter& write) const {
    const RunState& state = app.state;
    writeComprehensiveHeader(state, layout, write);
    IndustryStandards standards(app.db);
    if (units.isGroup)
        ZB_ZH_GenReportStructure_Group(standards, state, units, layout, write);
    else
        ZB_ZH_GenReportStructure_Single(standards, state, units.units.value(0).trade, layout, write);
    writeSelfDefLabels(selfDefs, layout, write);
    writeUnitNames(units, layout, write);
}
