// The indicator table and the scratch sheet of the user-defined tables' analyses are built whole as typed
// cells before anything is written: the Word table shows each cell, the sheet keeps it typed.
#include "common/RunState.h"
#include "numbers/NumberFormat.h"
#include "usertables/UserTableChecks.h"
#include "usertables/UserTableLayout.h"
#include "usertables/UserTableSheet.h"
#include "usertables/UserTableTable.h"
#include "usertables/UserTableValues.h"

#include <gtest/gtest.h>

namespace {

// A group of two units, one item, two periods: the second unit's older value is zero and it has no budget
// row, the first one's budget is zero.
struct GroupCase {
    RunState state;
    UserTableLayout layout;
    UserTableSubject subject;
    UserTableValues values;

    GroupCase() {
        state.PeriodTable[0] = {"2013", "12", "31", {}, {}};
        state.PeriodTable[1] = {"2012", "6", "30", {}, {}};
        layout.periods = 2;
        layout.units = 2;
        layout.group = layout.subtotal = layout.growth = layout.budget = true;
        subject.items = {QStringLiteral("销量")};
        subject.units.units = {{"1", QStringLiteral("甲"), {}}, {"2", QStringLiteral("乙"), {}}};
        subject.units.isGroup = true;
        values.items = 1;
        values.units = 2;
        values.periods = 2;
        values.values = {1234.5, 1000, 0.005, 0}; // item, unit, period
        values.budgets = {UnitBudget{true, {0}, {10}}, UnitBudget{}};
    }
};

TEST(UserTableCells, TheTableShowsEveryCellOfTheLayout) {
    const GroupCase g;
    const CellTable frame = userTableFrame(g.state, g.layout, g.subject);
    const CellTable cells = userTableValueCells(g.layout, g.values);
    // Columns: name, unit, period 1, its growth pair, period 2, the budget triple. Rows: the header, the
    // units, the subtotal.
    const struct {
        const CellTable& table;
        int row, column;
        QString shown;
    } cases[] = {
        {frame, 1, 3, "2013年12月31日"},
        {frame, 1, 4, "增长额"},
        {frame, 1, 6, "2012年6月30日"},
        {frame, 1, 7, "本期预算"},
        {frame, 4, 1, "销量"},
        {frame, 3, 2, "乙"},
        {frame, 4, 2, "小计"},
        {cells, 2, 3, "1,234.50"},
        {cells, 2, 4, "234.50"},
        {cells, 2, 5, "23.45%"},
        {cells, 3, 5, "/0"},      // growth over a zero base
        {cells, 4, 3, "1234.51"}, // the sum of the shown values, as a plain number
        {cells, 4, 4, "234.51"},
        {cells, 2, 7, "0"}, // a zero budget
        {cells, 2, 8, "10.00"},
        {cells, 2, 9, "/0"},
        {cells, 3, 7, "/0"}, // no budget row
        {cells, 4, 7, "/0"}, // so no budget subtotal
    };
    for (const auto& c : cases) {
        const TableCell* cell = c.table.cell(c.row, c.column);
        ASSERT_NE(cell, nullptr) << c.row << "," << c.column;
        EXPECT_EQ(cell->shown(), c.shown) << c.row << "," << c.column;
    }
    EXPECT_EQ(frame.cell(2, 1), nullptr) << "a group's item name stands on its block's last row only";
    // Values are kept as numbers for a sink that keeps them typed.
    EXPECT_EQ(cells.cell(4, 3)->sheetCell(), numberCell(1234.51));
    EXPECT_EQ(cells.cell(2, 3)->sheetCell(), numberCell(1234.5, CellNumberFormat::GroupedDecimal));
}

TEST(UserTableCells, TheSheetKeepsTheValuesToItsDecimalsAndTheComparisonAsComputed) {
    const GroupCase g;
    UserTableSheetForm form;
    form.decimals = 4;
    form.budget = true;
    const CellTable sheet = userTableSheetCells(g.state, g.layout, g.subject, g.values, form);
    EXPECT_EQ(sheet.cell(1, 1)->sheetCell(), CellValue{});
    EXPECT_EQ(sheet.cell(1, 3)->shown(), "2013年12月31日");
    EXPECT_EQ(sheet.cell(3, 1)->shown(), "销量") << "the item's name on every row of its block";
    EXPECT_EQ(sheet.cell(3, 2)->shown(), "乙");
    EXPECT_EQ(sheet.cell(3, 3)->sheetCell(), numberCell(0.005));
    EXPECT_EQ(sheet.cell(2, 4)->sheetCell(), numberCell(1000, CellNumberFormat::GroupedDecimal));
    // The budget columns lie where the table has them, after the growth pair.
    EXPECT_EQ(sheet.cell(2, 7)->sheetCell(), numberCell(0));
    EXPECT_EQ(sheet.cell(2, 8)->sheetCell(), numberCell(10));
    EXPECT_EQ(sheet.cell(2, 9)->sheetCell(), textCell(InvalidValueMark));
    EXPECT_EQ(sheet.cell(3, 7)->sheetCell(), textCell(InvalidValueMark));
    EXPECT_EQ(sheet.rowCount(), 3) << "the sheet has no subtotal rows";
}

} // namespace
