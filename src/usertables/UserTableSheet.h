#pragma once

class Worksheet;
struct RunState;
struct UserTableLayout;
struct UserTableSubject;
struct UserTableValues;

// What an analysis puts into the scratch sheet beside the values.
struct UserTableSheetForm {
    bool headerWithDay = true; // "2013年12月31日", else "2013年12月"
    int decimals = 2;          // of the period values, with digit grouping
    enum class Budget { None, Cells, CellsWithHeaders } budget = Budget::None;
};

// The scratch sheet of a user-defined table's analyses, which the chart builders and the text writers read:
// A1 (and a group's B1) empty, the period headers in row 1 newest first from column B (a group: C), the item
// names down column A (a group: a block of one row per unit, the item's name on every row, the unit's name
// in column B), the values; then, where the form asks, the three budget cells of every item row at the
// layout's budget column: "/0" three times without a unique budget row; "0", actual less budget and "/0" for
// a zero budget; else the budget as stored, actual less budget and actual over budget, as plain numbers.
// The sheet never holds growth, cumulative, forecast or subtotal cells.
void writeUserTableSheet(Worksheet& sheet, const RunState& state, const UserTableLayout& layout,
                         const UserTableSubject& subject, const UserTableValues& values,
                         const UserTableSheetForm& form);
