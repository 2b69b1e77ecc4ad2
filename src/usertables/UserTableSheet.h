#pragma once

#include "reports/values/CellTable.h"

struct RunState;
struct UserTableLayout;
struct UserTableSubject;
struct UserTableValues;

// What an analysis puts into the scratch sheet beside the values.
struct UserTableSheetForm {
    int decimals = 2;    // of the period values, with digit grouping
    bool budget = false; // the budget headers and cells
};

// The scratch sheet of a user-defined table's chart and text-and-chart analyses, which the chart builders
// read and the text-and-chart analysis delivers, built whole before it is written: A1 (and a group's B1)
// empty, the period headers with their day in row 1 newest first from column B (a group: C), the item names
// down column A (a group: a block of one row per unit, the item's name on every row, the unit's name in
// column B), the values; then, where the form asks, the budget headers ("全年预算" or "本期预算",
// "实际-预算", "实际/预算") and the three budget cells of every item row at the layout's budget column: "/0"
// three times without a unique budget row; "0", actual less budget and "/0" for a zero budget; else the
// budget as stored, actual less budget and actual over budget, as plain numbers. The sheet never holds
// growth, cumulative, forecast or subtotal cells.
CellTable userTableSheetCells(const RunState& state, const UserTableLayout& layout,
                              const UserTableSubject& subject, const UserTableValues& values,
                              const UserTableSheetForm& form);
