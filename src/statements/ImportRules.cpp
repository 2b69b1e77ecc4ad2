/*
 * Holds the rules for reading a sheet: where its account block lies, which cells count as amounts,
 * and how a refused row is reported. The block is found first and copied into a SheetBlock; the
 * value tests and the search for account names then work on that copy without the workbook.
 */
#include "statements/ImportRules.h"

#include "common/InputChecks.h"
#include "numbers/Amount.h"
#include "numbers/NumberFormat.h"

#include <cmath>

// Walks down column A until three blank rows follow each other; shorter gaps belong to the block.
// With names in rows 3, 4 and 7 the walk stops at row 8 and gives 3 to 7. If rows 1 to 3 are all
// blank, no block is found, whatever comes below.
AccountBlock findAccountBlock(const Workbook& workbook, int sheet) {
    const auto blank = [&](int row) { return workbook.cell(sheet, row, 1).isBlank(); };
    // Rows are full integers: a long sheet is read to its end, never cut at a 16-bit row number.
    AccountBlock block;
    int r = 1;
    while (true) {
        if (block.firstRow == 0 && !blank(r)) block.firstRow = r;
        if (blank(r) && blank(r + 1) && blank(r + 2)) break;
        ++r;
    }
    if (block.firstRow == 0) return {};
    block.lastRow = r - 1;
    return block;
}

SheetBlock readSheetBlock(const Workbook& workbook, int sheet, const AccountBlock& block) {
    SheetBlock copy;
    copy.sheetName = workbook.sheetNames().value(sheet);
    copy.firstRow = block.firstRow;
    copy.lastRow = block.lastRow;
    // Sheet columns count from 1 and the array from 0. A block that was not found gives a copy
    // without rows.
    for (int r = block.firstRow; block.found() && r <= block.lastRow; ++r) {
        std::array<WorkbookCell, 6> row;
        for (int c = 1; c <= 6; ++c)
            row[c - 1] = workbook.cell(sheet, r, c);
        copy.rows.append(row);
    }
    return copy;
}

bool isAmountText(const QString& text) {
    return ValidateNumberText(text) == 0 && Amount::parse(text).has_value();
}

// The reason counts only when the amount is empty; on success it is a mere filler.
CellAmount cellAmount(const WorkbookCell& cell) {
    using Reason = RowRefusal::Reason;
    if (cell.kind == WorkbookCell::Kind::Number) {
        if (!std::isfinite(cell.number)) return {std::nullopt, Reason::NotAnAmount};
        // A first screening in whole units, before the number is turned into text. The exact limit
        // is tested below on the rounded amount.
        if (std::fabs(cell.number) > double(Amount::LargestUnits / Amount::Scale))
            return {std::nullopt, Reason::TooLarge};
        // At 15 significant digits, rounded half away from zero to the stored decimals, as a text says it.
        const std::optional<Amount> amount = Amount::parse(formatPlain(cell.number, 4));
        if (!amount) return {std::nullopt, Reason::NotAnAmount};
        if (!amount->isWithinLargest()) return {std::nullopt, Reason::TooLarge};
        return {amount, Reason::NotAnAmount};
    }
    const QString text = cell.valueText();
    // Ensures that the parse below gives a value, which the dereference after it needs.
    if (!isAmountText(text)) return {std::nullopt, Reason::NotAnAmount};
    const std::optional<Amount> amount = Amount::parse(text);
    if (!amount->isWithinLargest()) return {std::nullopt, Reason::TooLarge};
    return {amount, Reason::NotAnAmount};
}

// Returns the first refused row. Rows without a name in column A are skipped, so a blank or a
// heading beside them does no harm.
std::optional<RowRefusal> testValueColumn(const SheetBlock& block, int column, bool amounts) {
    for (int r = block.firstRow; r <= block.lastRow && block.firstRow > 0; ++r) {
        if (block.cell(r, 1).isBlank()) continue;
        const WorkbookCell& value = block.cell(r, column);
        if (value.isBlank()) return RowRefusal{r, RowRefusal::Reason::Blank};
        if (!amounts) continue;
        if (const CellAmount amount = cellAmount(value); !amount.amount) return RowRefusal{r, amount.refusal};
    }
    return std::nullopt;
}

QString noAccountNamesMessage(const QString& sheet) {
    return "在Excel文件的表格" + sheet +
           "的起始列即A列的预期范围内，没有发现任何会计科目名称，数据源不合法！";
}

QString rowRefusalMessage(const QString& sheet, const QString& columnLetter, const RowRefusal& refusal) {
    const QString place =
        "Excel文件的表格“" + sheet + "”第" + columnLetter + "列，第" + QString::number(refusal.row);
    switch (refusal.reason) {
    case RowRefusal::Reason::Blank:
        return place + "行位置没有找到期望数据，导入失败！";
    case RowRefusal::Reason::NotAnAmount:
        // Leaves the switch for the return at the end, which words this reason.
        break;
    case RowRefusal::Reason::TooLarge:
        return place + "行位置的金额超出了系统能够汇总计算的范围（绝对值不能大于" +
               formatAmount(Amount::largest()) + "），导入失败！";
    }
    return place + "行位置的数据不是有效的金额表示格式，导入失败！";
}

// The text must match exactly, and the first of several equal names wins. 0 means not found, as
// rows count from 1.
int findAccountRow(const SheetBlock& block, const QString& accountText) {
    for (int r = block.firstRow; r <= block.lastRow && block.firstRow > 0; ++r)
        if (block.accountText(r) == accountText) return r;
    return 0;
}
