#pragma once

struct RunState;

// Where the cells of a user-defined table's indicator table lie. Column 1 holds the item names, a group's
// column 2 the unit names and "小计"; then the periods newest first, each but the oldest followed by its
// growth columns when growth is shown; then the three budget columns; then the cumulative pair, or the
// forecast column. Row 1 is the header; one row per item for one unit, a block per item for a group (one
// row per unit, and the subtotal row last when subtotals are shown). Rows, columns, items, units and
// periods count from 1. The scratch sheet of the analyses puts its budget columns at the same place.
struct UserTableLayout {
    int periods = 0;
    int units = 1;
    bool group = false;
    bool subtotal = false;   // a group's "小计" rows
    bool growth = false;     // "增长额", "增长率" after every period but the oldest
    bool cumulative = false; // "本年累计", "去年同期累计"
    bool forecast = false;   // "预测数"
    bool budget = false;     // the budget, "实际-预算", "实际/预算"

    // The layout the options give, growth before cumulative before forecast: growth leaves out the
    // cumulative and forecast columns, the cumulative pair the forecast; a group with subtotals and a
    // budget comparison have no forecast.
    static UserTableLayout of(const RunState& state, int units, bool group, bool budget);

    int labelColumns() const { return group ? 2 : 1; }
    int rowsPerItem() const { return group ? units + (subtotal ? 1 : 0) : 1; }
    int rowCount(int items) const { return 1 + items * rowsPerItem(); }
    int row(int item, int unit = 1) const { return 1 + (item - 1) * rowsPerItem() + (group ? unit : 1); }
    int subtotalRow(int item) const { return 1 + item * rowsPerItem(); }

    int periodColumn(int period) const {
        return growth ? labelColumns() + 3 * period - 2 : labelColumns() + period;
    }
    // "增长额" of a period but the oldest; "增长率" is the next column.
    int growthColumn(int period) const { return periodColumn(period) + 1; }
    int lastPeriodColumn() const { return periodColumn(periods); }
    int budgetColumn() const { return lastPeriodColumn() + 1; }
    int cumulativeColumn() const { return lastPeriodColumn() + 1 + (budget ? 3 : 0); }
    int forecastColumn() const { return lastPeriodColumn() + 1; }
    int columnCount() const {
        return lastPeriodColumn() + (budget ? 3 : 0) + (cumulative ? 2 : 0) + (forecast ? 1 : 0);
    }
};
