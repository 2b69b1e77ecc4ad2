/*
 * Checks the rules that decide which rows and columns of a sheet can be imported, using workbooks
 * built in memory. The order of calls matters: findAccountBlock finds the range of names in column
 * A, readSheetBlock reads that range, and testValueColumn and findAccountRow work on the block
 * read. Rows and columns count from 1, which leaves 0 free to mean "none", while sheets count from
 * 0. An empty result from testValueColumn means the column is accepted; otherwise it holds the row
 * and reason from which the message is made.
 */
#include "MemoryWorkbook.h"
#include "statements/ImportRules.h"

#include <gtest/gtest.h>

namespace {

// Column A from row 1 down: "" is a blank cell, " " a cell of blanks, anything else a name.
MemoryWorkbook columnA(const QStringList& cells) {
    MemoryWorkbook wb;
    const int s = wb.addSheet("表");
    // An empty string writes no cell at all, while " " writes one, so the two kinds of blank can
    // be tested apart.
    for (int i = 0; i < cells.size(); ++i)
        if (!cells[i].isEmpty()) wb.text(s, i + 1, 1, cells[i]);
    return wb;
}

} // namespace

TEST(AccountBlock, RunsFromTheFirstNameToTheFirstGapOfThreeBlankCells) {
    struct Case {
        const char* what;
        QStringList cells;
        int first, last;
    };
    // In the gap of two, rows 2 and 3 are blank and the block runs on to row 4. In the gap of
    // three, rows 3 to 5 are blank, so it ends at row 2 and "c" and "d" are left out. The same
    // limit holds at the top: after three blank rows, a name in row 4 is not found.
    const QList<Case> cases = {
        {"names from row 1", {"a", "b", "c"}, 1, 3},
        {"first name in row 3", {"", "", "a", "b"}, 3, 4},
        {"blank and blank-only cells above", {" ", "", "a"}, 3, 3},
        {"three blanks at the top: no names", {"", "", "", "a", "b"}, 0, 0},
        {"a gap of one", {"a", "", "b"}, 1, 3},
        {"a gap of two", {"a", "", "", "b"}, 1, 4},
        {"a gap of three ends the block", {"a", "b", "", "", "", "c", "d"}, 1, 2},
        {"a gap of blank-only cells ends it too", {"a", " ", "  ", "", "c"}, 1, 1},
        {"an empty column", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MemoryWorkbook wb = columnA(c.cells);
        const AccountBlock block = findAccountBlock(wb, 0);
        EXPECT_EQ(block.firstRow, c.first);
        EXPECT_EQ(block.lastRow, c.last);
        // A first row of 0 is what "not found" means.
        EXPECT_EQ(block.found(), c.first > 0);
    }
}

TEST(AccountBlock, AnErrorValueInColumnAIsAFailure) {
    MemoryWorkbook wb;
    wb.addSheet("表");
    wb.text(0, 1, 1, "a");
    // The error follows a name directly, so it lies inside the range searched; it counts neither
    // as a blank nor as a name.
    wb.set(0, 2, 1, WorkbookCell::fromError("#DIV/0!"));
    EXPECT_THROW(findAccountBlock(wb, 0), WorkbookError);
}

TEST(AmountText, OnlyPlainSignedDecimalNumbersAreAmounts) {
    // A digit is needed on at least one side of the point: "12." and "-.5" pass, "." and "-." do
    // not. The one sign taken is a leading minus, and outer blanks are not trimmed away first.
    const QList<QPair<QString, bool>> cases = {
        {"1234.5", true},      {"-3", true},     {"0", true},    {"12.", true},    {"-.5", true},
        {".", false},          {"-", false},     {"-.", false},  {"1,000", false}, {" 12", false},
        {"12 ", false},        {"1 2", false},   {"+1", false},  {"(12)", false},  {"12-", false},
        {"1.2.3", false},      {"1e+15", false}, {"¥12", false}, {"12%", false},   {"", false},
        {"2013-12-31", false}, {"True", false},
    };
    for (const auto& [text, ok] : cases)
        EXPECT_EQ(isAmountText(text), ok) << text.toStdString();
}

TEST(ValueColumn, EveryNamedRowNeedsAValueAndStatementsNeedAmounts) {
    MemoryWorkbook wb;
    // Rows 1 and 3 carry names and row 2 is a gap of one, so the block spans all three rows. Each
    // of columns 2 to 6 holds its own mix of values for the two named rows.
    const int s = wb.addSheet("资产负债表");
    wb.text(s, 1, 1, "货币资金");
    wb.number(s, 1, 2, 1234567.5); // a number shown with grouping is stored without it
    wb.text(s, 1, 3, "1,234");
    wb.text(s, 1, 4, "甲");
    wb.text(s, 2, 1, "  "); // a blank row: its values are never tested
    wb.text(s, 3, 1, "存货");
    wb.text(s, 3, 2, "-12.5");
    wb.text(s, 3, 3, "7");
    wb.text(s, 3, 4, "  ");
    wb.set(s, 3, 5, WorkbookCell::fromDate(41639, "2013-12-31"));
    wb.set(s, 1, 5, WorkbookCell::fromBoolean(true));
    // The text form of this number is "1e+15", which is no amount text; the 1 in row 3 is fine, so
    // the refusal must name row 1.
    wb.number(s, 1, 6, 1e15);
    wb.number(s, 3, 6, 1);
    const SheetBlock block = readSheetBlock(wb, s, findAccountBlock(wb, s));
    ASSERT_EQ(block.firstRow, 1);
    ASSERT_EQ(block.lastRow, 3);

    EXPECT_FALSE(testValueColumn(block, 2, true));
    const auto grouped = testValueColumn(block, 3, true);
    ASSERT_TRUE(grouped);
    EXPECT_EQ(grouped->row, 1);
    EXPECT_EQ(grouped->reason, RowRefusal::Reason::NotAnAmount);
    EXPECT_FALSE(testValueColumn(block, 3, false)); // a user-defined table takes any text

    // Text is allowed here, so "甲" in row 1 passes, but a cell of blanks beside a name is refused
    // even for a user-defined table.
    const auto blank = testValueColumn(block, 4, false);
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->row, 3);
    EXPECT_EQ(blank->reason, RowRefusal::Reason::Blank);
    EXPECT_EQ(testValueColumn(block, 5, true)->row, 1); // a truth value is no amount, nor a date
    EXPECT_EQ(testValueColumn(block, 6, true)->row, 1); // nor a number in exponent form

    // The refusal carries the row only; the caller supplies the sheet name and the column letter,
    // here D for column 4.
    EXPECT_EQ(rowRefusalMessage("资产负债表", "D", *blank),
              "Excel文件的表格“资产负债表”第D列，第3行位置没有找到期望数据，导入失败！");
    EXPECT_EQ(rowRefusalMessage("资产负债表", "C", *grouped),
              "Excel文件的表格“资产负债表”第C列，第1行位置的数据不是有效的金额表示格式，导入失败！");
    EXPECT_EQ(noAccountNamesMessage("表1"),
              "在Excel文件的表格表1的起始列即A列的预期范围内，没有发现任何会计科目名称，数据源不合法！");
}

// An amount beyond what the sums hold is refused with its own message; the largest itself is taken, as a
// number cell or a text.
TEST(ValueColumn, AnAmountBeyondTheLargestIsRefusedAsTooLarge) {
    MemoryWorkbook wb;
    const int s = wb.addSheet("利润表");
    // The limit is 10,000,000,000,000 in either direction, compared after rounding to four
    // decimals: .00004 rounds down to the limit and is taken, .0001 is the first step beyond it.
    const QList<QPair<WorkbookCell, bool>> cases = {
        {WorkbookCell::fromNumber(1e13), false},
        {WorkbookCell::fromText("-10000000000000.0000"), false},
        {WorkbookCell::fromText("10000000000000.00004"), false}, // rounds to the largest
        {WorkbookCell::fromText("10000000000000.0001"), true},
        {WorkbookCell::fromNumber(-10000000000001), true},
        {WorkbookCell::fromNumber(900000000000000), true}, // parsed, yet two of them overflow a sum
    };
    // Gives all six rows a name and a harmless "0" in column 3, the column under test.
    for (qsizetype i = 0; i < cases.size(); ++i) {
        wb.text(s, int(i) + 1, 1, "营业收入");
        wb.set(s, int(i) + 1, 2, cases[i].first);
        wb.text(s, int(i) + 1, 3, "0");
    }
    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // One case at a time goes into column 3 and is set back to "0" at the end of the round. A
        // refusal names a single row, so a large amount left in an upper row would hide the later
        // ones. The block is read again because the cell has changed.
        wb.set(s, int(i) + 1, 3, cases[i].first);
        const SheetBlock block = readSheetBlock(wb, s, findAccountBlock(wb, s));
        const std::optional<RowRefusal> refusal = testValueColumn(block, 3, true);
        EXPECT_EQ(refusal.has_value(), cases[i].second);
        if (refusal) {
            EXPECT_EQ(refusal->row, i + 1);
            EXPECT_EQ(refusal->reason, RowRefusal::Reason::TooLarge);
            EXPECT_EQ(
                rowRefusalMessage("利润表", "C", *refusal),
                "Excel文件的表格“利润表”第C列，第" + QString::number(i + 1) +
                    "行位置的金额超出了系统能够汇总计算的范围（绝对值不能大于10,000,000,000,000.00），导入失败！");
        }
        wb.text(s, int(i) + 1, 3, "0");
    }
}

TEST(AccountRow, TheUpperRowOfATrimmedNameWins) {
    // Row 2 matches only once its blanks are trimmed, row 4 matches as it stands, and the upper
    // one is still chosen. The single blank row between them does not end the block.
    const MemoryWorkbook wb = columnA({"资产负债表", " 货币资金 ", "", "货币资金", "gjia"});
    const SheetBlock block = readSheetBlock(wb, 0, findAccountBlock(wb, 0));
    EXPECT_EQ(findAccountRow(block, "货币资金"), 2);
    EXPECT_EQ(findAccountRow(block, "固定成本加项"), 0);
    EXPECT_EQ(findAccountRow(block, "资产负债表"), 1);
}
