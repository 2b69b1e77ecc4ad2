#pragma once

#include "numbers/Amount.h"
#include "statements/Workbook.h"

#include <QString>
#include <QVector>
#include <array>
#include <optional>

// The rules by which a statement workbook is read: where its account names stand, what its value cells
// must hold, and where an account's row is.

// The rows of column A that are read: from the first name to the row above the first run of three blank
// cells. firstRow is 0 when column A holds no name above such a run.
struct AccountBlock {
    int firstRow = 0;
    int lastRow = 0;
    bool found() const { return firstRow > 0; }
};

// One pass down column A of a sheet. Throws WorkbookError when a cell it passes holds an error value.
AccountBlock findAccountBlock(const Workbook& workbook, int sheet);

// The cells A to F of a sheet's account block, copied when the import is checked so that the import
// writes exactly what the check saw.
struct SheetBlock {
    QString sheetName;
    int firstRow = 0;
    int lastRow = 0;
    QVector<std::array<WorkbookCell, 6>> rows; // rows firstRow..lastRow, columns A..F

    const WorkbookCell& cell(int row, int column) const { return rows[row - firstRow][column - 1]; }
    // Column A of a block row as text with blanks removed at both ends (throws WorkbookError on an error).
    QString accountText(int row) const { return cell(row, 1).valueText().trimmed(); }
};
SheetBlock readSheetBlock(const Workbook& workbook, int sheet, const AccountBlock& block);

// Why a row of a value column was refused.
struct RowRefusal {
    enum class Reason {
        Blank,       // no value
        NotAnAmount, // a value that is not an amount
        TooLarge,    // an amount beyond Amount::LargestUnits, which the sums could not hold
    };
    int row = 0;
    Reason reason = Reason::Blank;
};
// An amount as the statements store it: a plain signed decimal number (ValidateNumberText) that is a
// number at all ("." and "-" alone are not).
bool isAmountText(const QString& text);

// The amount a statement's value cell holds, or why it holds none. A number cell is taken by its value:
// tested against the largest amount before any rounding, then at its 15 significant digits rounded to the
// stored four decimals, so a formula's residue such as 5.55e-17 is 0 and an ordinary cell keeps the amount
// its general text gives. Any other cell is taken by its text, which must be a plain decimal number.
// Throws WorkbookError for an error value.
struct CellAmount {
    std::optional<Amount> amount;
    RowRefusal::Reason refusal = RowRefusal::Reason::NotAnAmount; // why, when there is no amount
};
CellAmount cellAmount(const WorkbookCell& cell);

// Tests the value column (2 for B .. 6 for F) of every named row of the block, top to bottom; the first
// refusal is returned. Amounts (their form and size) are tested for statements only. Throws WorkbookError
// on an error value.
std::optional<RowRefusal> testValueColumn(const SheetBlock& block, int column, bool amounts);

// The messages of the layout rules, titled "导入数据".
QString noAccountNamesMessage(const QString& sheet);
QString rowRefusalMessage(const QString& sheet, const QString& columnLetter, const RowRefusal& refusal);

// The first row of the block whose trimmed column A equals the account text; 0 when none does.
int findAccountRow(const SheetBlock& block, const QString& accountText);
