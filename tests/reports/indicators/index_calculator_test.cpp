/*
 * Checks the calculation of the fifteen basic financial indices by clsIndex: the shown text, the
 * numeric value and whether there is a value at all. Most tests describe their cases as IndexCase
 * rows, and runCases applies each one to a fresh copy of a small round-figure fixture before
 * comparing the outcome. Three outcomes are kept apart: a formatted number, the mark "/0" for a
 * divisor the formula refuses, and an empty text when a statement or the index name is missing.
 * The later tests call clsIndex directly to cover the name lookup in the basicindex table, the
 * reset of a reused object, and the demonstration unit's stored statements.
 */
#include "support/QtPrinters.h"
#include "model/clsBS.h"
#include "model/clsIncome.h"
#include "numbers/NumberFormat.h"
#include "reports/indicators/clsIndex.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

// Turns an ASCII literal into an Amount. The parse result is dereferenced unchecked, so the text
// must be a valid amount.
Amount a(const char* text) {
    return *Amount::parse(QString::fromLatin1(text));
}

// A small current/previous pair with round figures, so every expected value below is easy to check.
clsBS currentBS() {
    clsBS bs;
    bs.Hbzj = a("500");
    bs.Yingszk = a("200");
    bs.Ch = a("300");
    bs.Ldzchj = a("1000");
    bs.Zczj = a("4000");
    bs.Ldfzhj = a("800");
    bs.Fzhj = a("2500");
    bs.Gdqyhj = a("1500");
    return bs;
}

// The earlier sheet gives round averages with currentBS: inventory (300 + 100) / 2 = 200,
// receivables 150, current assets 800 and total assets 3000. Gdqyhj is an odd 999 so that
// averaging it by mistake would show: return on equity is 315 / 1500 = 21.00%, while the average
// 1249.5 would give 25.21%.
clsBS previousBS() {
    clsBS bs;
    bs.Yingszk = a("100");
    bs.Ch = a("100");
    bs.Ldzchj = a("600");
    bs.Zczj = a("2000");
    bs.Gdqyhj = a("999");
    return bs;
}

// Income figures that divide evenly by the fixture's balances, for example 3000 / 150 = 20.00 for
// receivables turnover and 1800 / 200 = 9.00 for inventory turnover, which uses cost instead of
// revenue.
clsIncome currentIncome() {
    clsIncome ic;
    ic.Zyywsr = a("3000");
    ic.Zyywcb = a("1800");
    ic.Cwfy = a("50");
    ic.Yylr = a("400");
    ic.Lrze = a("420");
    ic.Jlr = a("315");
    return ic;
}

// One expected result. The defaults stand for a complete set of statements, and what names the
// case in a failure message.
struct IndexCase {
    const char* what;
    QString name;
    std::function<void(clsBS&, clsIncome&, clsBS&)> edit; // changes to the fixture, may be empty
    // A false flag passes a null pointer for that statement, which differs from passing a
    // statement whose amounts are all zero.
    bool withBS = true;
    bool withIncome = true;
    bool withPrevious = true;
    // Empty means no value could be computed and "/0" means the divisor was refused; in both cases
    // value is ignored and ActValue must be 0.
    QString shown;
    double value = 0; // checked when shown is a value
};

// Runs the cases against one database but builds the three statements anew for each, so an edit
// made by one case cannot leak into the next.
void runCases(const std::vector<IndexCase>& cases) {
    TestProgram p;
    for (const IndexCase& c : cases) {
        clsBS bs = currentBS();
        clsIncome ic = currentIncome();
        clsBS pre = previousBS();
        // Cases written with {} carry an empty std::function, and calling that would throw
        // std::bad_function_call.
        if (c.edit) c.edit(bs, ic, pre);
        clsIndex index;
        // The other three statement arguments are always null here: none of the fifteen formulas
        // needs them to give its value.
        index.CalculateIndexValue(p.db, c.name, c.withBS ? &bs : nullptr, c.withIncome ? &ic : nullptr,
                                  nullptr, c.withPrevious ? &pre : nullptr, nullptr, nullptr);
        EXPECT_EQ(index.DisValue, c.shown) << c.what;
        const bool none = c.shown.isEmpty() || c.shown == InvalidValueMark;
        EXPECT_EQ(index.hasValue(), !none) << c.what;
        // Without a value the number must be exactly 0. Otherwise the tolerance is relative above
        // 1 and absolute below it: 9e18 may be off by about 9e6, while 0.105 may be off by 1e-12.
        if (none)
            EXPECT_EQ(index.ActValue, 0.0) << c.what;
        else
            EXPECT_NEAR(index.ActValue, c.value, 1e-12 * std::max(1.0, std::abs(c.value))) << c.what;
    }
}

// With a previous sheet, total assets, current assets, inventory and receivables enter as
// averages: 315 / 3000 = 10.50% and 3000 / 800 = 3.75. The other divisors are taken from the
// current statements alone. 500 / 800 is exactly 0.625, so it fixes the rounding of a half to
// 0.63.
TEST(IndexCalculator, FifteenIndicesOnTheFixture) {
    runCases({
        {"net margin", "营业净利率", {}, true, true, true, "10.50%", 0.105},
        {"return on average assets", "总资产净利率", {}, true, true, true, "10.50%", 0.105},
        {"asset turnover on the average", "总资产周转率", {}, true, true, true, "1.00", 1.0},
        {"current asset turnover", "流动资产周转率", {}, true, true, true, "3.75", 3.75},
        {"inventory turnover on cost", "存货周转率", {}, true, true, true, "9.00", 9.0},
        {"receivables turnover", "应收账款周转率", {}, true, true, true, "20.00", 20.0},
        {"non-current share", "非流动资产占总资产比例", {}, true, true, true, "75.00%", 0.75},
        {"inventory share", "存货占流动资产比例", {}, true, true, true, "30.00%", 0.3},
        {"debt to equity", "产权比例", {}, true, true, true, "166.67%", 2500.0 / 1500.0},
        {"cash to current debt, half rounds away",
         "现金流动负债保障系数",
         {},
         true,
         true,
         true,
         "0.63",
         0.625},
        {"cash interest cover", "现金利息保障系数", {}, true, true, true, "10.00", 10.0},
        {"return on equity", "权益报酬率", {}, true, true, true, "21.00%", 0.21},
        {"operating index", "净收益营运指数", {}, true, true, true, "0.95", 400.0 / 420.0},
        {"equity multiplier", "权益乘数", {}, true, true, true, "2.67", 4000.0 / 1500.0},
        {"profit on debt", "负债净利率", {}, true, true, true, "12.60%", 0.126},
    });
}

// A missing previous sheet does not count as zeros, which would halve the divisor. Inventory
// turnover is 1800 / 300 = 6.00, not 1800 / 150 = 12.00.
TEST(IndexCalculator, WithoutAPreviousBalanceSheetTheAveragesAreTheCurrentValues) {
    runCases({
        {"return on assets, 7.875 shows 7.88",
         "总资产净利率",
         {},
         true,
         true,
         false,
         "7.88%",
         315.0 / 4000.0},
        {"asset turnover", "总资产周转率", {}, true, true, false, "0.75", 0.75},
        {"current asset turnover", "流动资产周转率", {}, true, true, false, "3.00", 3.0},
        {"inventory turnover", "存货周转率", {}, true, true, false, "6.00", 6.0},
        {"receivables turnover", "应收账款周转率", {}, true, true, false, "15.00", 15.0},
        {"zero current value", "存货周转率", [](clsBS& b, clsIncome&, clsBS&) { b.Ch = Amount(); }, true,
         true, false, "/0"},
        {"indices without averages ignore it", "产权比例", {}, true, true, false, "166.67%", 2500.0 / 1500.0},
    });
}

// Averages are refused when they come to zero, as with assets of 4000 and -4000. A negative
// divisor is treated differently from index to index: 产权比例 and 现金利息保障系数 show "/0", while 权益乘数 and
// 权益报酬率 compute a negative result. 现金利息保障系数 also refuses a negative numerator but accepts zero,
// which shows 0.00.
TEST(IndexCalculator, DivisorRules) {
    // Builds an edit that sets equity to the given amount. The lambda keeps just the pointer,
    // which is fine for string literals because they live as long as the program.
    const auto equity = [](const char* v) { return [v](clsBS& b, clsIncome&, clsBS&) { b.Gdqyhj = a(v); }; };
    runCases({
        {"no revenue", "营业净利率", [](clsBS&, clsIncome& i, clsBS&) { i.Zyywsr = Amount(); }, true, true,
         true, "/0"},
        {"previous assets cancel the current ones", "总资产周转率",
         [](clsBS&, clsIncome&, clsBS& p) { p.Zczj = a("-4000"); }, true, true, true, "/0"},
        {"previous receivables cancel", "应收账款周转率",
         [](clsBS&, clsIncome&, clsBS& p) { p.Yingszk = a("-200"); }, true, true, true, "/0"},
        {"previous current assets cancel", "流动资产周转率",
         [](clsBS&, clsIncome&, clsBS& p) { p.Ldzchj = a("-1000"); }, true, true, true, "/0"},
        {"previous assets cancel for the return", "总资产净利率",
         [](clsBS&, clsIncome&, clsBS& p) { p.Zczj = a("-4000"); }, true, true, true, "/0"},
        {"no assets", "非流动资产占总资产比例", [](clsBS& b, clsIncome&, clsBS&) { b.Zczj = Amount(); }, true,
         true, true, "/0"},
        {"no current assets", "存货占流动资产比例", [](clsBS& b, clsIncome&, clsBS&) { b.Ldzchj = Amount(); },
         true, true, true, "/0"},
        {"negative equity: debt ratio has none", "产权比例", equity("-1500"), true, true, true, "/0"},
        {"negative equity: multiplier computes", "权益乘数", equity("-1500"), true, true, true, "-2.67",
         -4000.0 / 1500.0},
        {"negative equity: return computes", "权益报酬率", equity("-1500"), true, true, true, "-21.00%",
         -0.21},
        {"zero equity: debt ratio", "产权比例", equity("0"), true, true, true, "/0"},
        {"zero equity: multiplier", "权益乘数", equity("0"), true, true, true, "/0"},
        {"zero equity: return", "权益报酬率", equity("0"), true, true, true, "/0"},
        {"no current debt", "现金流动负债保障系数", [](clsBS& b, clsIncome&, clsBS&) { b.Ldfzhj = Amount(); },
         true, true, true, "/0"},
        {"negative financial expenses", "现金利息保障系数",
         [](clsBS&, clsIncome& i, clsBS&) { i.Cwfy = a("-50"); }, true, true, true, "/0"},
        {"zero financial expenses", "现金利息保障系数",
         [](clsBS&, clsIncome& i, clsBS&) { i.Cwfy = Amount(); }, true, true, true, "/0"},
        {"negative money funds", "现金利息保障系数",
         [](clsBS& b, clsIncome&, clsBS&) { b.Hbzj = a("-0.0001"); }, true, true, true, "/0"},
        {"zero money funds still cover", "现金利息保障系数",
         [](clsBS& b, clsIncome&, clsBS&) { b.Hbzj = Amount(); }, true, true, true, "0.00", 0.0},
        {"no total profit", "净收益营运指数", [](clsBS&, clsIncome& i, clsBS&) { i.Lrze = Amount(); }, true,
         true, true, "/0"},
        {"no debt", "负债净利率", [](clsBS& b, clsIncome&, clsBS&) { b.Fzhj = Amount(); }, true, true, true,
         "/0"},
    });
}

// A null statement leaves the text empty, but only for an index that uses it: 营业净利率 still computes
// without a balance sheet. A default-constructed statement counts as zeros, giving "/0" as divisor
// and 0.00% as numerator.
TEST(IndexCalculator, MissingStatementsGiveNoValueButResetOnesAreZeros) {
    runCases({
        {"no income statement", "营业净利率", {}, true, false, true, ""},
        {"net margin needs no balance sheet", "营业净利率", {}, false, true, true, "10.50%", 0.105},
        {"no balance sheet", "总资产净利率", {}, false, true, true, ""},
        {"no income statement for a turnover", "存货周转率", {}, true, false, true, ""},
        {"shares need no income statement", "非流动资产占总资产比例", {}, true, false, true, "75.00%", 0.75},
        {"no balance sheet for the cover", "现金利息保障系数", {}, false, true, true, ""},
        {"no income statement for the cover", "现金利息保障系数", {}, true, false, true, ""},
        {"operating index needs no balance sheet",
         "净收益营运指数",
         {},
         false,
         true,
         true,
         "0.95",
         400.0 / 420.0},
        {"reset balance sheet as divisor", "存货占流动资产比例",
         [](clsBS& b, clsIncome&, clsBS&) { b = clsBS(); }, true, true, true, "/0"},
        {"reset income statement as numerator", "负债净利率",
         [](clsBS&, clsIncome& i, clsBS&) { i = clsIncome(); }, true, true, true, "0.00%", 0.0},
    });
}

// Numbers are grouped in thousands, and a negative result that rounds to zero loses its minus
// sign: -0.0001 / 1000000 is -1e-10 and shows 0.00%, not -0.00%.
TEST(IndexCalculator, LargeValuesAreGroupedAndTinyNegativesShowZero) {
    runCases({
        {"large percentage", "营业净利率",
         [](clsBS&, clsIncome& i, clsBS&) {
             // 123456789 / 1000 = 123456.789, which as a percentage is 12,345,678.90%.
             i.Jlr = a("123456789");
             i.Zyywsr = a("1000");
         },
         true, true, true, "12,345,678.90%", 123456.789},
        {"large number", "总资产周转率",
         [](clsBS& b, clsIncome& i, clsBS&) {
             // This case runs without a previous sheet so that the divisor stays 0.0001. Averaged
             // with the earlier 2000 it would be about 1000, and the quotient would no longer be
             // large.
             i.Zyywsr = a("900000000000000");
             b.Zczj = a("0.0001");
         },
         true, true, false, "9,000,000,000,000,000,000.00", 9e18},
        {"negative large number", "权益乘数", [](clsBS& b, clsIncome&, clsBS&) { b.Gdqyhj = a("-0.0025"); },
         true, true, true, "-1,600,000.00", -1600000.0},
        {"tiny negative percentage", "负债净利率",
         [](clsBS& b, clsIncome& i, clsBS&) {
             i.Jlr = a("-0.0001");
             b.Fzhj = a("1000000");
         },
         true, true, true, "0.00%", -1e-10},
        {"tiny negative number", "净收益营运指数",
         [](clsBS&, clsIncome& i, clsBS&) {
             i.Yylr = a("-0.0001");
             i.Lrze = a("1000");
         },
         true, true, true, "0.00", -1e-7},
    });
}

// The index name is the key into basicindex, from which the type, the two positions and the
// absolute-value flag are taken. A formula runs only for a name that the table holds exactly once.
TEST(IndexCalculator, TheNameIsLookedUpInTheIndexTable) {
    TestProgram p;
    clsBS bs = currentBS();
    clsIncome ic = currentIncome();

    clsIndex padded;
    // Surrounding spaces are ignored for the lookup, yet NameCN keeps the name just as it was
    // passed.
    padded.CalculateIndexValue(p.db, "  存货周转率 ", &bs, &ic, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(padded.DisValue, "6.00");
    EXPECT_EQ(padded.NameCN, "  存货周转率 ");
    EXPECT_EQ(padded.IndexType, "营运分析");
    EXPECT_EQ(padded.IDInAll, 5);
    EXPECT_EQ(padded.IDInType, 13);
    EXPECT_FALSE(padded.IsAbsValue);
    EXPECT_EQ(padded.NameENG, "");
    EXPECT_TRUE(padded.hasValue());

    // A reused object that computed before is reset by a name the table lacks.
    for (const QString& name : {QString("营业利润率"), QString(""), QString("   ")}) {
        // Starting from a copy that holds a computed index shows that the failed lookup clears the
        // old fields instead of leaving them.
        clsIndex index = padded;
        index.CalculateIndexValue(p.db, name, &bs, &ic, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(index.DisValue, "") << name.toStdString();
        EXPECT_EQ(index.ActValue, 0.0);
        EXPECT_EQ(index.NameCN, "");
        EXPECT_EQ(index.IndexType, "");
        EXPECT_EQ(index.IDInAll, 0);
        EXPECT_FALSE(index.hasValue());
    }

    // One of the fifteen that the table lacks has no value; a name stored twice is not unique.
    p.db.exec("DELETE FROM basicindex WHERE index_name_cn = ?", {"权益乘数"});
    // The second row has another number but the same name. Neither row is preferred, so the index
    // ends up as empty as one the table lacks.
    p.db.exec("INSERT INTO basicindex VALUES (16, '产权比例', '资本结构分析', 0, 1)");
    for (const QString& name : {QString("权益乘数"), QString("产权比例")}) {
        clsIndex index = padded;
        index.CalculateIndexValue(p.db, name, &bs, &ic, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(index.DisValue, "") << name.toStdString();
        EXPECT_EQ(index.NameCN, "");
    }

    // A name the table holds that no formula computes keeps no earlier value.
    p.db.exec("INSERT INTO basicindex VALUES (17, '自造指标', '获利分析', -1, 20)");
    clsIndex other = padded;
    other.CalculateIndexValue(p.db, "自造指标", &bs, &ic, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(other.NameCN, "自造指标");
    EXPECT_TRUE(other.IsAbsValue);
    EXPECT_EQ(other.IDInAll, 17);
    EXPECT_EQ(other.DisValue, "");
    EXPECT_EQ(other.ActValue, 0.0);
    EXPECT_FALSE(other.hasValue());
}

// The exception reaches the caller, and the object must not keep the result of the earlier call.
// The ASSERT on hasValue makes sure there was a result to lose.
TEST(IndexCalculator, AFailedLookupThrowsAndResets) {
    TestProgram p;
    clsBS bs = currentBS();
    clsIncome ic = currentIncome();
    clsIndex index;
    index.CalculateIndexValue(p.db, "权益乘数", &bs, &ic, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(index.hasValue());
    p.db.exec("DROP TABLE basicindex");
    EXPECT_THROW(index.CalculateIndexValue(p.db, "权益乘数", &bs, &ic, nullptr, nullptr, nullptr, nullptr),
                 DbError);
    EXPECT_EQ(index.DisValue, "");
    EXPECT_EQ(index.NameCN, "");
    EXPECT_FALSE(index.hasValue());
}

// The demonstration unit's 2013 indices, against its 2013 income statement and its 2013 and 2012 balance
// sheets. The amounts are those of the demonstration rows; the shown values were worked out by hand.
TEST(IndexCalculator, DemonstrationPeriod2013) {
    TestProgram p;
    clsBS cur, pre;
    clsIncome ic;
    // Both sheets are the year-end rows of unit 1, picked by the kind "实际数" and the period "年".
    // Unit, date, kind and period together select the row, so leaving one wrong would load other
    // figures or none.
    cur.GetBSInfoFromDB(p.db, "1", "2013", "12", "31", "实际数", "年");
    pre.GetBSInfoFromDB(p.db, "1", "2012", "12", "31", "实际数", "年");
    ic.GetIncomeInfoFromDB(p.db, "1", "2013", "12", "实际数", "年");

    // The rows as the demonstration data hold them (the 2013 budget row is not the one loaded).
    const double hbzj = 82932870.54, yingszk = 115848233.71, ch = 119517350.04, ldzchj = 357353015.54,
                 zczj = 651368942.82, ldfzhj = 198240615.65, fzhj = 265107712.79, gdqyhj = 386261230.03;
    const double preYingszk = 101650240.20, preCh = 111801473.70, preLdzchj = 319732748.92,
                 preZczj = 601255737.30;
    const double zyywsr = 731260000.29, zyywcb = 543264841.70, cwfy = 8083289.18, yylr = 100942329.96,
                 lrze = 101826958.05, jlr = 77045327.20;
    // These checks stop the test early if the loaded rows differ from the constants above;
    // otherwise a change of data would look like fifteen wrong formulas.
    ASSERT_EQ(cur.Zczj, a("651368942.82"));
    ASSERT_EQ(cur.Gdqyhj, a("386261230.03"));
    ASSERT_EQ(pre.Zczj, a("601255737.3"));
    ASSERT_EQ(ic.Zyywsr, a("731260000.29"));
    ASSERT_EQ(ic.Jlr, a("77045327.2"));

    struct Expected {
        const char* name;
        const char* shown;
        double value;
    };
    // Expected quotients in double arithmetic. For 总资产净利率 the average of the two asset totals is
    // 626,312,340.06, and 77,045,327.20 over it is 0.1230, shown as 12.30%.
    const Expected expected[] = {
        {"营业净利率", "10.54%", jlr / zyywsr},
        {"总资产净利率", "12.30%", jlr / ((zczj + preZczj) / 2)},
        {"总资产周转率", "1.17", zyywsr / ((zczj + preZczj) / 2)},
        {"流动资产周转率", "2.16", zyywsr / ((ldzchj + preLdzchj) / 2)},
        {"存货周转率", "4.70", zyywcb / ((ch + preCh) / 2)},
        {"应收账款周转率", "6.72", zyywsr / ((yingszk + preYingszk) / 2)},
        {"非流动资产占总资产比例", "45.14%", (zczj - ldzchj) / zczj},
        {"存货占流动资产比例", "33.45%", ch / ldzchj},
        {"产权比例", "68.63%", fzhj / gdqyhj},
        {"现金流动负债保障系数", "0.42", hbzj / ldfzhj},
        {"现金利息保障系数", "10.26", hbzj / cwfy},
        {"权益报酬率", "19.95%", jlr / gdqyhj},
        {"净收益营运指数", "0.99", yylr / lrze},
        {"权益乘数", "1.69", zczj / gdqyhj},
        {"负债净利率", "29.06%", jlr / fzhj},
    };
    // Ties the list to clsIndex: an index added to indexNames without an expected row here fails
    // at this point.
    ASSERT_EQ(std::size(expected), static_cast<size_t>(clsIndex::indexNames().size()));
    for (const Expected& e : expected) {
        clsIndex index;
        index.CalculateIndexValue(p.db, e.name, &cur, &ic, nullptr, &pre, nullptr, nullptr);
        EXPECT_EQ(index.DisValue, QString::fromUtf8(e.shown)) << e.name;
        EXPECT_NEAR(index.ActValue, e.value, 1e-9) << e.name;
    }
}

} // namespace
