#pragma once

#include "reports/values/CellTable.h"

class Table;
struct RunState;
struct UserTableLayout;
struct UserTableSubject;
struct UserTableValues;

// The indicator table of a user-defined table's analyses in the layout of UserTableLayout, built whole before
// it is written into the report's Word table: values, growth amounts and cumulative figures "#,##0.00",
// growth rates as percentages, "/0" where a divisor is zero or a row is missing; a group's subtotal rows add
// the shown (rounded) unit values and show the sums as plain numbers.

// The header row (the period headers with their day), the item names, a group's unit names and "小计"
// labels. The budget heading reads "全年预算" when the full-year budget is compared, else "本期预算".
CellTable userTableFrame(const RunState& state, const UserTableLayout& layout,
                         const UserTableSubject& subject);

// Every value cell: periods, growth, forecast, budget comparison, cumulative pair and subtotal rows. The
// values must hold the budgets and cumulative rows when the layout shows them.
CellTable userTableValueCells(const UserTableLayout& layout, const UserTableValues& values);

// A group's item blocks: column 1 of each block merged into one cell with the item's name.
void mergeItemBlocks(Table& table, const UserTableLayout& layout, int items);
