// The indices the rule clauses compare are the numbers the index calculator computes from the unit's
// statement objects, unrounded: whether the topic's values show the index (read from them) or not (evaluated
// from the run's statements), for one unit and for a group's second unit, with two and three periods, and
// for zero, negative and "/0" bases.
#include "model/PeriodStatements.h"
#include "model/StatementStore.h"
#include "reports/run/ReportContext.h"
#include "reports/indicators/ReportFixture.h"
#include "reports/indicators/TopicIndicatorGrid.h"
#include "reports/indicators/clsIndex.h"
#include "reports/text/ConclusionRun.h"
#include "reports/text/RuleClauses.h"
#include "reports/text/TextTopics.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using K = StatementKind;

// The change as the calculator computed it from the statement objects of periods 1 to 3.
IndexChange calculatorChange(Database& db, const PeriodStatements& s, const QString& name) {
    clsIndex i1, i2;
    i1.CalculateIndexValue(db, name, s.bs(1), s.income(1), s.cashflow(1), s.bs(2), s.income(2),
                           s.cashflow(2));
    i2.CalculateIndexValue(db, name, s.bs(2), s.income(2), s.cashflow(2), s.bs(3), s.income(3),
                           s.cashflow(3));
    IndexChange c;
    if (!i1.hasValue() || !i2.hasValue() || i2.ActValue == 0) return c;
    c.valid = true;
    c.current = i1.ActValue;
    c.previous = i2.ActValue;
    c.direction = directionOf((c.current - c.previous) / std::fabs(c.previous));
    return c;
}

// Balances whose indices hit every edge: no inventory and no receivables before (a zero base), no money funds
// now (the calculator's cash cover of interest is 0.00 where the cash-flow topic shows "/0"), negative equity
// before ("/0"), and a financial expense of 0 now.
void edgeStatements(ReportFixture& f) {
    f.unit("91", QStringLiteral("甲公司"), QStringLiteral("工业"));
    f.statement(K::BalanceSheet, "91", "2013",
                {{u"资产总计", 1000},
                 {u"流动资产合计", 600},
                 {u"存货", 150},
                 {u"应收账款", 90},
                 {u"负债合计", 700},
                 {u"流动负债合计", 300},
                 {u"所有者权益（或股东权益）合计", 300}});
    f.statement(K::BalanceSheet, "91", "2012",
                {{u"资产总计", 900},
                 {u"流动资产合计", 500},
                 {u"货币资金", 80},
                 {u"负债合计", 950},
                 {u"流动负债合计", 400},
                 {u"所有者权益（或股东权益）合计", -50}});
    f.statement(K::Income, "91", "2013",
                {{u"一、营业收入", 1200},
                 {u"减：营业成本", 700},
                 {u"二、营业利润", 90},
                 {u"三、利润总额", 100},
                 {u"四、净利润", 75}});
    f.statement(K::Income, "91", "2012",
                {{u"一、营业收入", 1000},
                 {u"减：营业成本", 650},
                 {u"二、营业利润", 0},
                 {u"三、利润总额", 0},
                 {u"四、净利润", -10},
                 {u"财务费用", 20}});
    for (const char* year : {"2013", "2012"})
        f.statement(K::CashFlow, "91", QString::fromLatin1(year));
    f.analyse({"2013", "2012"});
    f.p.state.CorpId = "91";
}

struct Case {
    const char* name;
    std::function<void(ReportFixture&)> prepare;
    int unit; // the unit's place in the values
    QString corpId;
    bool someUndefined = false; // some index has no value or a zero base
};

// A case is named in test names and messages by its name, which stays the same from build to build.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const Case Cases[] = {
    {"demo_three_periods", [](ReportFixture&) {}, 1, "1"},
    {"demo_two_periods",
     [](ReportFixture& f) {
         f.analyse({"2013", "2012"});
     },
     1, "1"},
    {"group_second_unit", [](ReportFixture& f) { f.testGroup(); }, 2, "2"},
    {"group_second_unit_two_periods",
     [](ReportFixture& f) {
         f.testGroup();
         f.analyse({"2013", "2012"});
     },
     2, "2"},
    {"zero_negative_and_undefined_bases", edgeStatements, 1, "91", true},
};

class ClauseIndicesTest : public DemoReportTest<::testing::TestWithParam<Case>> {};

TEST_P(ClauseIndicesTest, EveryTopicComparesWhatTheCalculatorComputed) {
    const Case& c = GetParam();
    c.prepare(f);
    StatementStore statements(p.db, p.state);
    const PeriodStatements& objects = LoadPeriodStatements(statements, c.corpId);
    int valid = 0, invalid = 0;
    ReportContext rc(p.ctx);
    for (const AnalysisTopic& topic : AnalysisTopics::all()) {
        // The topic's values as its text report computes them.
        const TopicIndicatorGrid grid =
            TopicIndicatorGrid::plan(rc, topic.id, topicTextSubject(topic.id).recipe->valueIndicators());
        ValueMatrix values = grid.frame(p.ctx);
        grid.computeValues(p.ctx, values, {}, 0, &statements);
        const ClauseIndices indices(values, topic.id, c.unit, statements, c.corpId);
        for (const QString& name : IndicatorCatalogue::basicIndexNames()) {
            SCOPED_TRACE(topic.text.toStdString() + " " + name.toStdString());
            const IndexChange expected = calculatorChange(p.db, objects, name);
            const IndexChange actual = indices.change(*IndicatorCatalogue::basicIndex(name));
            ASSERT_EQ(actual.valid, expected.valid);
            (expected.valid ? valid : invalid)++;
            if (!expected.valid) continue;
            // The very numbers, not only the same rounding.
            EXPECT_EQ(actual.current, expected.current);
            EXPECT_EQ(actual.previous, expected.previous);
            EXPECT_EQ(actual.direction, expected.direction);
        }
    }
    EXPECT_GT(valid, 0);
    if (c.someUndefined) {
        EXPECT_GT(invalid, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ClauseIndicesTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClauseIndices, ATopicRowTheValuesLackStopsTheClause) {
    TestProgram p;
    p.loginDemo();
    StatementStore statements(p.db, p.state);
    const ValueMatrix none;
    const ClauseIndices indices(none, TopicId::CapitalStructure, 1, statements, "1");
    EXPECT_THROW(indices.change(*IndicatorCatalogue::basicIndex(QStringLiteral("产权比例"))),
                 ConclusionError);
}

} // namespace
