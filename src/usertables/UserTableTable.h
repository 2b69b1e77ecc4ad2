#pragma once

#include <QString>
#include <QStringList>

class Table;
struct RunState;
struct UserTableLayout;
struct UserTableSubject;
struct UserTableValues;

// The indicator table of a user-defined table's analyses, written into the report's Word table in the
// layout of UserTableLayout: values, growth amounts and cumulative figures with two decimals and digit
// grouping, growth rates as percentages, "/0" where a divisor is zero or a row is missing; a group's
// subtotal rows add the shown (rounded) unit values and show the sums as plain number text.

// The header of period k's column: its balance-sheet year, month and day ("2013年12月31日").
QString periodHeaderWithDay(const RunState& state, int period);

// The header row, the item names, a group's unit names and "小计" labels. The budget heading reads
// "全年预算" when the full-year budget is compared, else "本期预算".
void writeUserTableFrame(Table& table, const UserTableLayout& layout, const UserTableSubject& subject,
                         const QStringList& periodHeaders, bool fullYearBudget);

// Every value cell: periods, growth, forecast, budget comparison, cumulative pair and subtotal rows. The
// values must hold the budgets and cumulative rows when the layout shows them.
void writeUserTableValues(Table& table, const UserTableLayout& layout, const UserTableValues& values);

// A group's item blocks: column 1 of each block merged into one cell with the item's name.
void mergeItemBlocks(Table& table, const UserTableLayout& layout, int items);
