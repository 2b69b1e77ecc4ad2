/*
 * Turns the run's options into layout flags, whose order matters: cumulative reads growth, and
 * forecast reads growth, cumulative and subtotal, so those are set first.
 */
#include "usertables/UserTableLayout.h"

#include "common/RunState.h"

UserTableLayout UserTableLayout::of(const RunState& state, int units, bool group, bool budget) {
    UserTableLayout l;
    l.periods = state.periodCount();
    l.units = units;
    l.group = group;
    l.subtotal = group && state.ShowSubtotal;
    l.growth = state.ShowGrowth;
    l.cumulative = !l.growth && state.ShowAccumulated;
    l.budget = budget;
    l.forecast = !l.growth && !l.cumulative && !budget && state.ManagementForecast && !l.subtotal;
    return l;
}
