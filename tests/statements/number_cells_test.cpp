#include "ImportTestSupport.h"
#include "statements/ImportRules.h"
#include "statements/ImportCheck.h"
#include "statements/ImportClick.h"
#include "support/TestProgram.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace ImportTest;

// A number cell is taken by its value: a formula's residue is stored as 0, a value in exponent form is an
// amount like any other, and the range is tested before any rounding. Each case goes through the check
// and the import of a whole workbook; on a refusal nothing is stored.
TEST(NumberCells, AreTakenByTheirValueThroughTheCheckAndTheImport) {
    struct Case {
        double value;
        std::optional<qint64> storedUnits; // nothing: refused with the message
        QString refusal;
    };
    const QString place = "Excel文件的表格“利润表”第D列，第3行位置";
    const QString tooLarge =
        place + "的金额超出了系统能够汇总计算的范围（绝对值不能大于10,000,000,000,000.00），导入失败！";
    const QList<Case> cases = {
        {1e-10, 0, {}},
        {5.55e-17, 0, {}},
        {-3e-12, 0, {}},
        {0.00005, 1, {}},            // rounds half away from zero to the stored four decimals
        {-0.00007, -1, {}},
        {1234567.89, 12345678900, {}},
        {-98765.43, -987654300, {}},
        {0.1 + 0.2, 3000, {}},       // at 15 significant digits, as an ordinary cell always was
        {9999999999999.99, 99999999999999900, {}},
        {1e13, 100000000000000000, {}},
        {10000000000000.01, std::nullopt, tooLarge},
        {-10000000000000.01, std::nullopt, tooLarge},
        {1e15, std::nullopt, tooLarge},
        {1e300, std::nullopt, tooLarge},
        {-1e300, std::nullopt, tooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::number(c.value, 'g', 17).toStdString());
        TestProgram p;
        addUnit(p.db);
        MemoryWorkbook wb = statementsWorkbook();
        wb.number(1, 3, 4, c.value); // 利润表, account 3, the third period (2007)
        const ImportCheckResult check = checkImport(p.db, &wb, threeStatements());
        if (!c.storedUnits) {
            EXPECT_FALSE(check.ready);
            ASSERT_FALSE(check.messages.isEmpty());
            EXPECT_EQ(check.messages.last().text, c.refusal);
            for (const char* table : {"资产负债表", "利润表", "现金流量表"})
                EXPECT_EQ(rowsOfUnit(p.db, table), 0);
            continue;
        }
        ASSERT_TRUE(check.ready) << (check.messages.isEmpty() ? "" : check.messages.last().text.toStdString());
        const ImportClickOutcome out =
            runImportClick(p.db, p.messages, true, threeStatements(), check.plan, true, {});
        ASSERT_TRUE(out.imported) << p.messages.last().text.toStdString();
        EXPECT_EQ(stored(p.db, StatementKind::Income, 3, "2007"), Amount::fromUnits(*c.storedUnits));
        EXPECT_EQ(stored(p.db, StatementKind::Income, 3, "2006"), Amount::fromDouble(fixtureAmount(3, 2)));
    }
}

// A text stays held to the plain decimal form: exponents and grouping are no amount, even where the same
// value as a number cell is one.
TEST(NumberCells, TextsInExponentFormStayRefused) {
    for (const char* text : {"1e-10", "5.55E-17", "1,234.00"}) {
        SCOPED_TRACE(text);
        TestProgram p;
        addUnit(p.db);
        MemoryWorkbook wb = statementsWorkbook();
        wb.text(1, 3, 4, text);
        const ImportCheckResult check = checkImport(p.db, &wb, threeStatements());
        EXPECT_FALSE(check.ready);
        ASSERT_FALSE(check.messages.isEmpty());
        EXPECT_EQ(check.messages.last().text,
                  "Excel文件的表格“利润表”第D列，第3行位置的数据不是有效的金额表示格式，导入失败！");
    }
}

// Any number cell whose general text is a plain decimal stores what that text stores: amounts with cents
// and more decimals over every magnitude up to the largest, with a fixed seed.
TEST(NumberCells, StoreWhatTheirGeneralTextStores) {
    const unsigned seed = 20261219;
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> magnitude(-4, 13);
    std::uniform_int_distribution<int> decimals(0, 6);
    for (int i = 0; i < 200'000; ++i) {
        const double scale = std::pow(10.0, magnitude(random));
        double value = std::round(scale * std::pow(10.0, decimals(random))) / std::pow(10.0, decimals(random));
        if (i % 3 == 0) value = -value;
        if (std::fabs(value) > 1e13) continue;
        const QString general = WorkbookCell::fromNumber(value).valueText();
        if (!isAmountText(general)) continue; // exponent form: no text to compare with
        const CellAmount amount = cellAmount(WorkbookCell::fromNumber(value));
        ASSERT_EQ(amount.amount, Amount::parse(general))
            << "seed " << seed << ", case " << i << ": " << QString::number(value, 'g', 17).toStdString();
    }
}
