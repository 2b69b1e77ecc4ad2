/*
 * Runs the check for analysis data over tables of cases and compares the returned state, the
 * stored state and the messages. A case's setup fills a fresh database and run state, and runCases
 * plays it twice, counting rows directly and through a StatementStore; both must agree. State 0
 * means complete data, 1 no cash flow, -2 cash flow for part of the periods or units, and -1 a
 * balance sheet or income statement not found exactly once, or a failed query. The probe tests
 * expect an exception instead of a message.
 */
#include "StatementFixture.h"
#include "common/AnalysisDataCheck.h"
#include "model/StatementStore.h"
#include "support/QtPrinters.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Icon = MessageService::Icon;
const QStringList Years = {"2013", "2012", "2011"}; // the three analysis periods, newest first

// A unit with a balance sheet and an income statement for each of the three years, and cash-flow
// statements for the years named.
void addUnit(Database& db, const QString& id, const QStringList& cashFlowYears) {
    for (const QString& y : Years) {
        insertStatement(db, StatementKind::BalanceSheet, keyOf(id, y), {{"资产总计", amt("100")}});
        insertStatement(db, StatementKind::Income, keyOf(id, y), {{"一、营业收入", amt("50")}});
    }
    // A year listed twice gets two rows, which is how a case makes a duplicate; a year left out
    // gets none.
    for (const QString& y : cashFlowYears)
        insertStatement(db, StatementKind::CashFlow, keyOf(id, y));
}

// Fills three periods whatever count says, so a case can lower PeriodCount afterwards. Month 12
// and day 31 match the rows keyOf describes; PeriodType and Ysorsj are left alone, and some cases
// change them later.
void setPeriods(RunState& s, int count) {
    s.PeriodCount = QString::number(count);
    for (int i = 0; i < 3; ++i) {
        AnalysisPeriod& p = s.PeriodTable[i];
        p.ZcfzYear = p.SXYear = Years[i];
        p.ZcfzMonth = p.SXMonth = "12";
        p.ZcfzDate = "31";
    }
}

void single(RunState& s, const QString& id) {
    s.CorpId = id;
    // A count of 0 means there is no group, and the check looks at CorpId.
    s.GroupCorpCount = 0;
    setPeriods(s, 3);
}

void group(RunState& s, const std::vector<std::pair<QString, QString>>& units) {
    s.applyMainWindowStart(); // makes the group list's entries, as the main window does
    // CorpId points at unit 1, whose data is complete, so a check that read it instead of the
    // group list would miss the gaps planted in units 7 and 8.
    s.CorpId = "1";
    s.GroupCorpCount = static_cast<int>(units.size());
    for (size_t j = 0; j < units.size(); ++j) {
        s.GroupCorps[j].CorpId = units[j].first;
        s.GroupCorps[j].CorpName = units[j].second;
    }
    setPeriods(s, 3);
}

struct Shown {
    Icon icon;
    QString text;
};

// state is expected both as the return value and in RunState; an empty messages list demands
// silence.
struct CheckCase {
    const char* what;
    std::function<void(Database&, RunState&)> setup;
    int state;
    std::vector<Shown> messages;
};

// The check counting the rows itself, or asking a report's statements (which then keep the rows).
const bool Ways[] = {false, true};

int check(TestProgram& p, bool throughStore) {
    if (!throughStore) return CheckAnalysisDataExists(p.ctx);
    // A new store for each call: the rows it keeps cannot hide a change made to the database
    // between two checks, such as the dropped table further down.
    StatementStore store(p.db, p.state);
    return CheckAnalysisDataExists(p.ctx, store.presence());
}

void probe(TestProgram& p, bool throughStore) {
    if (!throughStore) return ProbeAnalysisData(p.ctx);
    StatementStore store(p.db, p.state);
    ProbeAnalysisData(p.ctx, store.presence());
}

void runCases(const std::vector<CheckCase>& cases) {
    for (const CheckCase& c : cases)
        for (bool throughStore : Ways) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(throughStore ? "through the run's statements" : "counted");
            // A new program for each case and way keeps inserted rows apart; a second run in the
            // same database would find duplicates.
            TestProgram p;
            p.state.DataCheckState = 99; // nothing of an earlier check survives
            c.setup(p.db, p.state);
            EXPECT_EQ(check(p, throughStore), c.state);
            EXPECT_EQ(p.state.DataCheckState, c.state);
            // Stops here on a wrong count, because the loop below indexes the recorded messages by
            // the expected ones.
            ASSERT_EQ(p.messages.messages.size(), static_cast<qsizetype>(c.messages.size()));
            for (size_t i = 0; i < c.messages.size(); ++i) {
                EXPECT_EQ(p.messages.messages[i].icon, c.messages[i].icon);
                EXPECT_EQ(p.messages.messages[i].text, c.messages[i].text);
                EXPECT_EQ(p.messages.messages[i].title, "检索数据");
            }
        }
}

const QString PartialCashFlow = "由于缺少个别时间的现金流量表数据，分析失败！";

TEST(AnalysisDataCheck, OneUnit) {
    runCases({
        {"the demonstration unit has everything", [](Database&, RunState& s) { single(s, "1"); }, 0, {}},
        {"no cash flow at all is silent",
         [](Database& db, RunState& s) {
             // The three balance sheets and income statements are found, and the cash-flow counts
             // are 0, 0 and 0. A single unit gets state 1 without a message, whereas a group gets
             // a warning.
             addUnit(db, "7", {});
             single(s, "7");
         },
         1,
         {}},
        {"cash flow for periods 1 and 2 only",
         [](Database& db, RunState& s) {
             addUnit(db, "7", {"2013", "2012"});
             single(s, "7");
         },
         -2,
         {{Icon::Error, PartialCashFlow}}},
        {"cash flow stored twice counts as missing",
         [](Database& db, RunState& s) {
             // The counts are 1, 1 and 2. A period is covered by exactly one row, so the double
             // one makes the cash flow partial.
             addUnit(db, "7", {"2013", "2012", "2011", "2011"});
             single(s, "7");
         },
         -2,
         {{Icon::Error, PartialCashFlow}}},
        {"budget cash flow is not actual",
         [](Database& db, RunState& s) {
             addUnit(db, "7", {"2013", "2012"});
             StatementKey budget = keyOf("7", "2011");
             budget.ysorsj = "预算数";
             insertStatement(db, StatementKind::CashFlow, budget);
             single(s, "7");
         },
         -2,
         {{Icon::Error, PartialCashFlow}}},
        {"balance sheet stored twice for period 2",
         [](Database& db, RunState& s) {
             addUnit(db, "7", {"2013", "2012", "2011"});
             // addUnit has already stored 2012, so this is its second row; 2012 is Years[1], which
             // the message calls period 2.
             insertStatement(db, StatementKind::BalanceSheet, keyOf("7", "2012"));
             single(s, "7");
         },
         -1,
         {{Icon::Error, "没有找到唯一的第2个分析时间的资产负债表数据，分析失败！"}}},
        {"income statement of period 3 missing",
         [](Database& db, RunState& s) {
             addUnit(db, "7", {"2013", "2012", "2011"});
             db.exec("DELETE FROM 利润表 WHERE corp_id = 7 AND sy_year = '2011'");
             single(s, "7");
         },
         -1,
         {{Icon::Error, "没有找到唯一的第3个分析时间的利润表数据，分析失败！"}}},
        {"the balance sheet is checked before the income statement",
         [](Database& db, RunState& s) {
             // Both statements of period 1 are missing, yet one message is expected: the first
             // failure ends the check.
             addUnit(db, "7", {});
             db.exec("DELETE FROM 资产负债表 WHERE corp_id = 7 AND zcfz_year = '2013'");
             db.exec("DELETE FROM 利润表 WHERE corp_id = 7 AND sy_year = '2013'");
             single(s, "7");
         },
         -1,
         {{Icon::Error, "没有找到唯一的第1个分析时间的资产负债表数据，分析失败！"}}},
        {"another period kind is another row",
         [](Database&, RunState& s) {
             single(s, "1");
             s.PeriodType = "月";
         },
         -1,
         {{Icon::Error, "没有找到唯一的第1个分析时间的资产负债表数据，分析失败！"}}},
        {"no periods: nothing is counted",
         [](Database&, RunState& s) {
             // Unit 7 has no rows here, but with a count of 0 no period is looked at, so nothing
             // can be missing and the absent cash flow gives 1.
             single(s, "7");
             s.PeriodCount = "0";
         },
         1,
         {}},
        {"periods sharing a key each find its rows",
         [](Database& db, RunState& s) {
             // Periods 1 and 2 both mean 2013, period 3 means 2011. The single 2013 row must count
             // for both periods; comparing two rows found with three periods would wrongly report
             // a gap.
             addUnit(db, "7", {"2013", "2011"});
             single(s, "7");
             s.PeriodTable[1] = s.PeriodTable[0];
         },
         0,
         {}},
        {"a period of budget figures counts the budget rows",
         [](Database& db, RunState& s) {
             addUnit(db, "7", {});
             StatementKey budget = keyOf("7", "2011");
             budget.ysorsj = "预算数";
             insertStatement(db, StatementKind::BalanceSheet, budget);
             insertStatement(db, StatementKind::Income, budget);
             // With the actual balance sheet gone, period 3 can be met by the budget row alone.
             // Its income statement exists in both kinds, so a count that ignored Ysorsj would
             // find two and fail.
             db.exec("DELETE FROM 资产负债表 WHERE corp_id = 7 AND zcfz_year = '2011' AND ysorsj = '实际数'");
             single(s, "7");
             s.PeriodTable[2].Ysorsj = "预算数";
         },
         1,
         {}},
        {"a group of one is its one unit, named in no message",
         [](Database& db, RunState& s) {
             addUnit(db, "7", {"2013"});
             group(s, {{"7", "乙公司"}});
         },
         -2,
         {{Icon::Error, PartialCashFlow}}},
    });
}

const QString NoCashFlowWarning =
    "没有发现任何现金流量表数据，将无法进行现金流量分析以及对涉及到现金流量表数据的自定义指标进行分析！";

TEST(AnalysisDataCheck, GroupOfUnits) {
    runCases({
        {"every unit complete",
         [](Database& db, RunState& s) {
             addUnit(db, "7", Years);
             group(s, {{"1", "演示公司"}, {"7", "乙公司"}});
         },
         0,
         {}},
        {"no unit has cash flow: a warning",
         [](Database& db, RunState& s) {
             addUnit(db, "7", {});
             addUnit(db, "8", {});
             group(s, {{"7", "乙公司"}, {"8", "丙公司"}});
         },
         1,
         {{Icon::Warning, NoCashFlowWarning}}},
        {"one unit with all, one with none",
         [](Database& db, RunState& s) {
             // Unit 1 has cash flow for three periods of three and unit 8 for none. Neither is
             // partial by itself, so the message names no unit.
             addUnit(db, "8", {});
             group(s, {{"1", "演示公司"}, {"8", "丙公司"}});
         },
         -2,
         {{Icon::Error, "个别单位没有导入指定时间的现金流量表数据，分析失败！"}}},
        {"a unit with cash flow for some periods is named",
         [](Database& db, RunState& s) {
             // Unit 7 comes first but has no cash flow at all, which is no error by itself; unit 8
             // has one period of three and is the one named.
             addUnit(db, "7", {});
             addUnit(db, "8", {"2012"});
             group(s, {{"7", "乙公司"}, {"8", "丙公司"}});
         },
         -2,
         {{Icon::Error, "由于丙公司缺少个别时间的现金流量表数据，分析失败！"}}},
        {"the first failing unit decides",
         [](Database& db, RunState& s) {
             // Unit 7 has two balance sheets for 2012 and unit 8 no income statements; the check
             // stops at unit 7 and says nothing of unit 8.
             addUnit(db, "7", Years);
             insertStatement(db, StatementKind::BalanceSheet, keyOf("7", "2012"));
             addUnit(db, "8", Years);
             db.exec("DELETE FROM 利润表 WHERE corp_id = 8");
             group(s, {{"1", "演示公司"}, {"7", "乙公司"}, {"8", "丙公司"}});
         },
         -1,
         {{Icon::Error, "没有找到乙公司唯一的第2个分析时间的资产负债表数据，分析失败！"}}},
        {"a missing income statement names its unit",
         [](Database& db, RunState& s) {
             addUnit(db, "8", Years);
             db.exec("DELETE FROM 利润表 WHERE corp_id = 8 AND sy_year = '2011'");
             group(s, {{"1", "演示公司"}, {"8", "丙公司"}});
         },
         -1,
         {{Icon::Error, "没有找到丙公司唯一的第3个分析时间的利润表数据，分析失败！"}}},
        {"only the group's units count, an id that is no number has no rows",
         [](Database& db, RunState& s) {
             // Unit 8 is complete, so reading "x8" as 8 would return 0 instead of the expected
             // failure.
             addUnit(db, "8", Years);
             group(s, {{"1", "演示公司"}, {"x8", "丁公司"}});
         },
         -1,
         {{Icon::Error, "没有找到丁公司唯一的第1个分析时间的资产负债表数据，分析失败！"}}},
        {"no periods: the warning",
         [](Database&, RunState& s) {
             group(s, {{"1", "演示公司"}, {"7", "乙公司"}});
             s.PeriodCount = "0";
         },
         1,
         {{Icon::Warning, NoCashFlowWarning}}},
    });
}

TEST(AnalysisDataCheck, ADatabaseFailureStopsTheAnalysis) {
    for (bool throughStore : Ways)
        for (bool asGroup : {false, true}) {
            SCOPED_TRACE(asGroup ? "group" : "one unit");
            SCOPED_TRACE(throughStore ? "through the run's statements" : "counted");
            TestProgram p;
            p.loginDemo();
            // Unit 1 is listed twice because a group of one is handled as a single unit; two
            // entries take the group path with complete data.
            if (asGroup) group(p.state, {{"1", "演示公司"}, {"1", "演示公司"}});
            // The data must pass first, so that the -1 after the drop can come from nothing but
            // the missing table. This pass also adds no message, hence the count of one below.
            ASSERT_EQ(check(p, throughStore), 0);
            p.db.exec("DROP TABLE 现金流量表");
            EXPECT_EQ(check(p, throughStore), -1);
            EXPECT_EQ(p.state.DataCheckState, -1);
            ASSERT_EQ(p.messages.messages.size(), 1);
            EXPECT_EQ(p.messages.last().icon, Icon::Error);
            EXPECT_EQ(p.messages.last().text, "查询分析数据是否存在，数据库操作失败！");
            EXPECT_EQ(p.messages.last().title, "检索数据");
        }
}

TEST(AnalysisDataProbe, ReadsTheCheckedRowsAndChangesNothing) {
    for (bool throughStore : Ways) {
        TestProgram p;
        p.loginDemo();
        // Unit 7 has no cash flow, which the check reports as state 1; the probe must accept that
        // without throwing.
        addUnit(p.db, "7", {});
        group(p.state, {{"1", "演示公司"}, {"7", "乙公司"}});
        p.state.DataCheckState = 1;
        EXPECT_NO_THROW(probe(p, throughStore));
        EXPECT_TRUE(p.messages.empty());
        EXPECT_EQ(p.state.DataCheckState, 1);
        EXPECT_EQ(p.state.PeriodCount, "3");
    }
}

TEST(AnalysisDataProbe, AMissingRowOrAFailureIsPassedToTheReport) {
    struct Case {
        const char* what;
        const char* sql;
    };
    for (const Case& c :
         {Case{"balance sheet of another unit's period gone",
               "DELETE FROM 资产负债表 WHERE corp_id = 7 AND zcfz_year = '2011'"},
          Case{"income statement gone", "DELETE FROM 利润表 WHERE corp_id = 7 AND sy_year = '2012'"},
          Case{"table gone", "DROP TABLE 利润表"}})
        for (bool throughStore : Ways) {
            SCOPED_TRACE(c.what);
            TestProgram p;
            p.loginDemo();
            addUnit(p.db, "7", {});
            group(p.state, {{"1", "演示公司"}, {"7", "乙公司"}});
            p.db.exec(c.sql);
            // The probe uses DbError for a row that is gone as well as for a failing query, and
            // leaves telling the user to its caller.
            EXPECT_THROW(probe(p, throughStore), DbError);
            EXPECT_TRUE(p.messages.empty());
        }
}

} // namespace
