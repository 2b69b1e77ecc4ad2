#include "ImportTestSupport.h"
#include "statements/ImportCheck.h"
#include "statements/ImportClick.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>
#include <optional>

using namespace ImportTest;

namespace {

// How the check and the import end on one workbook: the amount stored, or the last message of a refusal.
struct Answer {
    std::optional<Amount> stored;
    QString refusal;
    bool operator==(const Answer&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Answer& a) {
    return out << (a.stored ? "stored " + a.stored->toPlainString().toStdString()
                            : "refused \"" + a.refusal.toStdString() + "\"");
}

// Imports the balance sheet from the given sheet, with the income and cash-flow statements, into a new
// program; on a refusal, no statement row may be stored.
Answer importBalanceSheet(const QString& file, const QString& sheet) {
    TestProgram p;
    addUnit(p.db);
    const auto wb = openWorkbook(file);
    ImportConditions c = threeStatements();
    c.targets[static_cast<int>(ImportTarget::BalanceSheet)].sheet = sheet;
    const ImportCheckResult check = checkImport(p.db, wb.get(), c);
    if (!check.ready) {
        for (const char* table : {"资产负债表", "利润表", "现金流量表"})
            EXPECT_EQ(rowsOfUnit(p.db, table), 0) << table;
        return {std::nullopt, check.messages.isEmpty() ? QString() : check.messages.last().text};
    }
    const ImportClickOutcome out = runImportClick(p.db, p.messages, true, c, check.plan, true, {});
    if (!out.imported) return {std::nullopt, p.messages.empty() ? QString() : p.messages.last().text};
    EXPECT_EQ(stored(p.db, StatementKind::BalanceSheet, 2, "2005"), Amount::fromDouble(fixtureAmount(2, 1)));
    return {stored(p.db, StatementKind::BalanceSheet, 1, "2005"), {}};
}

} // namespace

// A formula's result in an Excel 97-2003 workbook is read with its kind and its cell's number format, so
// that each gets the answer its twin in an .xlsx gets. Both files were written by a spreadsheet program
// from one source (tests/fixtures/make_formula_results.py); each sheet holds one formula at B1, the
// first amount of the balance sheet. An .xls saved without a calculation, where the writer put 0 for a
// text result, gets the same answers: its formulas of constants are calculated as a spreadsheet program
// calculates them on opening.
TEST(FormulaResults, AnXlsGetsTheAnswerOfItsXlsxTwin) {
    const QString notAnAmount = "Excel文件的表格“%1”第B列，第1行位置的数据不是有效的金额表示格式，导入失败！";
    const QString tooLarge = "Excel文件的表格“%1”第B列，第1行位置的金额超出了系统能够汇总计算的范围"
                             "（绝对值不能大于10,000,000,000,000.00），导入失败！";
    const QString blank = "Excel文件的表格“%1”第B列，第1行位置没有找到期望数据，导入失败！";
    const QString failed = "对导入条件和数据源进行合法性检查失败！"; // an error value, as for any cell
    struct Case {
        QString sheet;
        std::optional<qint64> storedUnits; // nothing: refused with the message
        QString refusal;
    };
    const QList<Case> cases = {
        {"日期", std::nullopt, notAnAmount},      // =DATE(2023,12,31), formatted as a date
        {"时间", std::nullopt, notAnAmount},      // =0.5 formatted as a time of day
        {"日期格式的大数", std::nullopt, tooLarge}, // =1E+300 formatted as a date: no date, a number
        {"数", 1235000, {}},                      // =100+23.5
        {"千分位数", 12345000, {}},               // =1234.5 formatted #,##0.00: a number, no date
        {"文字数字", 1230000, {}},                // ="123"
        {"文字指数", std::nullopt, notAnAmount},  // ="1e-10"
        {"条件文字", std::nullopt, notAnAmount},  // =IF(1>0,"n/a",5)
        {"空文字", std::nullopt, blank},          // =""
        {"真值", std::nullopt, notAnAmount},      // =1>0
        {"错误", std::nullopt, failed},           // =1/0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet.toStdString());
        const Answer expected = c.storedUnits ? Answer{Amount::fromUnits(*c.storedUnits), {}}
                                              : Answer{std::nullopt, c.refusal.contains("%1") ? c.refusal.arg(c.sheet)
                                                                                              : c.refusal};
        const Answer xlsx = importBalanceSheet(FA_FIXTURES_DIR "/formula_results.xlsx", c.sheet);
        const Answer xls = importBalanceSheet(FA_FIXTURES_DIR "/formula_results.xls", c.sheet);
        const Answer uncalculated = importBalanceSheet(FA_FIXTURES_DIR "/formula_results_uncalculated.xls", c.sheet);
        EXPECT_EQ(xlsx, expected);
        EXPECT_EQ(xls, xlsx);
        EXPECT_EQ(uncalculated, xlsx);
    }
}
