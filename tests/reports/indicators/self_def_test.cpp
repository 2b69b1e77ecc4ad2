// Self-defined indices: numerator over denominator of the period's statements, and where they show "/0".
#include "FixtureSource.h"
#include "common/Database.h"
#include "reports/run/SelfDefIndices.h"
#include "reports/indicators/SelfDefIndex.h"
#include "support/QtPrinters.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

// Evaluates the index and formats it as a ratio, so a quotient of -0.125 is returned as "-12.50%".
// Passing false for cashFlow stands for a period without cash-flow statements.
QString shown(const SelfDefIndex& index, FixtureSource& source, bool cashFlow = true) {
    return matrixValueOf(IndicatorKind::Ratio, evaluateSelfDefIndex(index, source, cashFlow)).shown();
}

// The name plays no part in the value and is therefore fixed. Each side is a statement's table
// name followed by a column of that statement.
SelfDefIndex index(const char* numeTable, const char* numeAcct, const char* denoTable, const char* denoAcct) {
    return {"自定义", numeTable, numeAcct, denoTable, denoAcct};
}

TEST(SelfDefValue, DividesItemsOfAnyTwoStatements) {
    FixtureSource s;
    // Whole amounts, chosen so that 1000 as divisor gives easy results: 80000 / 1000 = 80 shows as
    // 8,000.00%. The zero revenue shows 0.00% as numerator and "/0" as denominator.
    s.bs({{u"货币资金", -125}, {u"资产总计", 1000}})
        .ic({{u"一、营业收入", 0}, {u"财务费用", 80000}})
        .cf({{u"经营活动现金流入小计", 500}});
    EXPECT_EQ(shown(index("资产负债表", "货币资金", "资产负债表", "资产总计"), s), "-12.50%");
    EXPECT_EQ(shown(index("利润表", "一、营业收入", "资产负债表", "资产总计"), s), "0.00%");
    EXPECT_EQ(shown(index("利润表", "财务费用", "资产负债表", "资产总计"), s), "8,000.00%");
    EXPECT_EQ(shown(index("现金流量表", "经营活动现金流入小计", "资产负债表", "资产总计"), s), "50.00%");
    EXPECT_EQ(shown(index("资产负债表", "资产总计", "利润表", "一、营业收入"), s), "/0");
}

TEST(SelfDefValue, ShowsInvalidWithoutCashFlowOrAStatement) {
    FixtureSource s;
    s.bs({{u"资产总计", 1000}}).cf({{u"经营活动现金流入小计", 500}});
    // Without cash-flow statements the index shows "/0" whichever side uses them, even though the
    // fixture holds a figure. The reads list then proves that the source was not asked for the
    // statement at all.
    EXPECT_EQ(shown(index("现金流量表", "经营活动现金流入小计", "资产负债表", "资产总计"), s, false), "/0");
    EXPECT_EQ(shown(index("资产负债表", "资产总计", "现金流量表", "经营活动现金流入小计"), s, false), "/0");
    EXPECT_FALSE(s.reads.contains(int(StatementKind::CashFlow)));
    // A table name that is none of the statements gives "/0", unlike an unknown column, which
    // throws.
    EXPECT_EQ(shown(index("融资分析表", "资产总计", "资产负债表", "资产总计"), s), "/0");
    EXPECT_EQ(shown(index("资产负债表", "资产总计", "", "资产总计"), s), "/0");
}

// Column names are checked against the statement they are asked of. Text with a quote in it
// matches no column, and 资产总计 belongs to the balance sheet but not to the income statement; both
// raise DbError.
TEST(SelfDefValue, RefusesAColumnTheStatementDoesNotHave) {
    FixtureSource s;
    s.bs({{u"资产总计", 1000}});
    EXPECT_THROW(shown(index("资产负债表", "资产总计\" or 1=1 --", "资产负债表", "资产总计"), s), DbError);
    EXPECT_THROW(shown(index("资产负债表", "资产总计", "利润表", "资产总计"), s), DbError);
}

TEST(SelfDefRows, LoadsTheTopicsIndicesInStoredOrder) {
    TestProgram p;
    const QString insert = "INSERT INTO selfdefindex (index_name, index_type, nume_table_type, nume_acct, "
                           "deno_table_type, deno_acct, isselfdef) VALUES (?, ?, ?, ?, ?, ?, ?)";
    // 乙 is stored before 甲, so the list below shows stored order. The last value is the isselfdef
    // flag: the row with 0 must be missing from the topic's list and from all().
    p.db.exec(insert, {"乙", "偿债分析", "资产负债表", "货币资金", "资产负债表", "资产总计", 1});
    p.db.exec(insert, {"甲", "偿债分析", "利润表", "财务费用", "资产负债表", "资产总计", 1});
    p.db.exec(insert, {"丙", "利润分析", "利润表", "财务费用", "资产负债表", "资产总计", 1});
    p.db.exec(insert, {"内置", "偿债分析", "利润表", "财务费用", "资产负债表", "资产总计", 0});
    RunSelfDefIndices run(p.db);
    const QList<SelfDefIndex> list = run.ofTopic("偿债分析");
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].name, "乙");
    EXPECT_EQ(list[1].name, "甲");
    EXPECT_EQ(list[1].numeAcct, "财务费用");
    EXPECT_TRUE(run.ofTopic("风险分析").isEmpty());
    ASSERT_EQ(run.all().size(), 3);
    EXPECT_EQ(run.all()[2].name, "丙");
    // Read once for the run: a row stored later is not seen by it.
    p.db.exec(insert, {"丁", "风险分析", "利润表", "财务费用", "资产负债表", "资产总计", 1});
    EXPECT_TRUE(run.ofTopic("风险分析").isEmpty());
    // A new object reads the table again and finds the row that the earlier one does not see.
    EXPECT_EQ(RunSelfDefIndices(p.db).ofTopic("风险分析").size(), 1);
}

} // namespace
