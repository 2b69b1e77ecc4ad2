/*
 * Checks the clauses that rules add to the text reports, and the statement objects those rules
 * read. Most tests store a unit's statements, load those of the analysed periods through a store
 * and compare the resulting clause as a whole, or expect an empty string where its conditions
 * fail. The cash-flow rule takes its figures from a value matrix instead. The last test writes the
 * whole comprehensive text from sheet rows.
 */
#include "TextFixture.h"
#include "model/PeriodStatements.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/text/RuleClauses.h"
#include "reports/text/TextTopics.h"
#include "reports/text/TextWriters.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using K = StatementKind;

class Rules : public ::testing::Test {
  protected:
    void SetUp() override { x.f.unit("91", "甲公司", "工业"); }
    PeriodStatements load() {
        // The result is returned by value because the store that holds the loaded objects dies
        // with this call. A new store for each call also makes edits between two loads visible.
        StatementStore statements(x.p.db, x.p.state);
        return LoadPeriodStatements(statements, "91");
    }
    // The earnings-quality clause of the income topic, whose values do not show the index it compares.
    QString earningsQuality() {
        StatementStore statements(x.p.db, x.p.state);
        // The matrix is left empty, so whatever the clause says has to come from the statements.
        const ValueMatrix incomeValues;
        const ClauseIndices indices(incomeValues, TopicId::Income, 1, statements, "91");
        return GetEarningsQualityClause(indices, LoadPeriodStatements(statements, "91"));
    }
    TextFixture x;
};

TEST_F(Rules, StatementsOfTheRunsPeriods) {
    x.f.periods("91", {"2013", "2012", "2011"}, false);
    x.f.analyse({"2013", "2012"});
    PeriodStatements s = load();
    EXPECT_NE(s.bs(1), nullptr);
    EXPECT_NE(s.income(2), nullptr);
    EXPECT_FALSE(s.BS[2].has_value()); // two periods: no third
    EXPECT_EQ(s.cashflow(1), nullptr); // loaded, but no row

    x.f.analyse({"2013", "2012", "2011"});
    x.p.state.DataCheckState = 1; // no cash-flow statement at all: none are built
    s = load();
    EXPECT_NE(s.bs(3), nullptr);
    EXPECT_FALSE(s.Cashflow[0].has_value());

    x.f.analyse({"2014", "2013"}); // 2014 is not stored: an empty object
    s = load();
    ASSERT_TRUE(s.BS[0].has_value());
    EXPECT_FALSE(s.BS[0]->isLoaded());
    EXPECT_EQ(s.bs(1), nullptr);
    EXPECT_TRUE(s.BS[0]->BSYear.isEmpty());
}

TEST_F(Rules, ProfitSourcesLargestFirstWithAdviceForNonOperatingItems) {
    // The sources are named by size: 130 from operations, then 50 from outside operations, then 30
    // from investments.
    x.f.statement(
        K::Income, "91", "2013",
        {{u"二、营业利润", 130}, {u"投资收益", 30}, {u"加：营业外收入", 50}, {u"三、利润总额", 180}});
    x.f.periods("91", {"2012"});
    EXPECT_EQ(
        GetProfitSourceClause(load()),
        QStringLiteral("，利润主要来源于营业活动，还有一部分来源于营业外收支，还有一部分来源于投资活动"));

    // The stored row is removed first, so that the next load finds just the new 2013 income
    // statement.
    x.p.db.exec("DELETE FROM 利润表 WHERE corp_id = 91 AND sy_year = '2013'");
    // With 90 of the 100 coming from outside operations, that source leads and the advice on
    // stability follows. At 50 of 180 above it did not.
    x.f.statement(K::Income, "91", "2013",
                  {{u"二、营业利润", 10}, {u"加：营业外收入", 90}, {u"三、利润总额", 100}});
    EXPECT_EQ(GetProfitSourceClause(load()),
              QStringLiteral("，利润主要来源于营业外收支，还有一部分来源于营业活动，营业外收支对利润影响较大"
                             "，利润的稳定性需关注，"
                             "应加强主营业务的经营"));

    x.p.db.exec("DELETE FROM 利润表 WHERE corp_id = 91 AND sy_year = '2013'");
    // A loss has no sources to name, so the clause is empty.
    x.f.statement(K::Income, "91", "2013", {{u"二、营业利润", -10}, {u"三、利润总额", -10}});
    EXPECT_EQ(GetProfitSourceClause(load()), QString());
}

TEST_F(Rules, EarningsQualityNeedsBasesThatAreNotZero) {
    const auto income = [&](const QString& year, double investment, double nonOperating, double operating) {
        x.f.statement(K::Income, "91", year,
                      {{u"投资收益", investment},
                       {u"加：营业外收入", nonOperating},
                       {u"二、营业利润", operating},
                       {u"三、利润总额", 100}});
        x.f.statement(K::BalanceSheet, "91", year, {});
    };
    income("2013", 20, 5, 90);
    // Against 2012, investment income doubles from 10 to 20 and non-operating income halves from
    // 10 to 5, while operating profit goes from 80 to 90 of an unchanged total of 100.
    income("2012", 10, 10, 80);
    EXPECT_EQ(earningsQuality(),
              QStringLiteral("，投资获益能力比上期提高，营业外收入减少，营运指数的上升，表明本期收益质量较好"
                             "，公司经营业务开展良好"));
    // One zero base is enough to drop the whole clause, not just the part that compares it.
    x.p.db.exec("UPDATE 利润表 SET \"加：营业外收入\" = 0 WHERE sy_year = '2012'");
    EXPECT_EQ(earningsQuality(), QString());
}

// The clause reads period 1's three net flows from the cash-flow topic's values it is handed.
QString cashFlowBalance(std::optional<double> operating, std::optional<double> investing,
                        std::optional<double> financing) {
    TextFixture x;
    IndicatorLayout layout;
    layout.indicators = IndicatorCatalogue::countOfTopic(TopicId::CashFlow);
    layout.periods = 2;
    ValueMatrix values(layout, {}, {});
    const RuleClauseIndices& rows = ruleClauseIndices();
    // The numbers after the row are unit 1 and period 1. An empty optional becomes a cell without
    // a number.
    values.setValue(rows.operatingFlow.numberInTopic, 1, 1, MatrixValue(operating));
    values.setValue(rows.investingFlow.numberInTopic, 1, 1, MatrixValue(investing));
    values.setValue(rows.financingFlow.numberInTopic, 1, 1, MatrixValue(financing));
    StatementStore statements(x.p.db, x.p.state);
    return GetCashFlowBalanceClause(ClauseIndices(values, TopicId::CashFlow, 1, statements, "91"));
}

TEST(CashFlowBalance, BySignsOfTheTopicsValues) {
    // The three flows add up to 30, and the sentence ends with the gap being met.
    EXPECT_EQ(
        cashFlowBalance(100, 50, -120),
        QStringLiteral(
            "。\r\n    经营活动和投资活动的现金净流量为正数，筹资活动的现金净流量为负数，企业正在偿还债务，"
            "能够满足企业还债所需的资金缺口"));
    // Here the sum is far below zero, so the ending turns into "cannot meet".
    EXPECT_EQ(cashFlowBalance(100, -300000, -120),
              QStringLiteral("。\r\n    "
                             "经营活动的现金净流量为正数，投资活动和筹资活动的现金净流量为负数，企业以经营活"
                             "动的现金支持投资和还债，"
                             "不能满足企业投资和还债所需的资金缺口"));
    // One missing flow leaves no clause at all, since its sign is unknown.
    EXPECT_EQ(cashFlowBalance(100, std::nullopt, -120), QString());
}

TEST_F(Rules, TheComprehensiveSheetIsServedWithItsReasonItems) {
    x.p.state.CorpId = "91";
    x.f.periods("91", {"2013", "2012"});
    // Indicator k goes to row k + 1 with equal values in both periods, so it reads as unchanged
    // unless a row below overwrites it.
    for (int k = 1; k <= 98; ++k)
        x.row(k + 1, QString::number(k) + QStringLiteral("、指标") + QString::number(k), 10.00, 10.00);
    // 12.00 against 10.00 is 2.00 percentage points, and 2 / 10 gives the growth rate of 20.00%.
    x.row(2, "1、主营业务利润", percent(12.00), percent(10.00));
    x.row(67, "66、营业收入", 1200.00, 1000.00);
    // The earlier value is 0, so no rate can be formed and the text quotes both values instead.
    x.row(68, "67、其它业务利润", 5.00, 0.0);
    WriteSingleTextAnalysis(x.run(), comprehensiveTextSubject(98));
    const QString text = x.body().first();
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "\t主营业务利润2013年12月31日为12.00%，2012年12月31日为10.00%，本期比上期增长了2.00个百分点，"
        "增长率为20.00%，有较大幅度增长，营业收入增长了20.00%；其他业务利润，上期为0，本期为5.00；"
        "营业外收入持平；投资收益持平；营业成本持平；营业费用持平；管理费用持平；财务费用持平；"
        "营业外支出持平；指标2")))
        << text.left(300).toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("营业外支出持平。")));
    // Each of the 98 indicators carries the full list of reason items, so its last item appears 98
    // times.
    EXPECT_EQ(text.count(QStringLiteral("营业外支出持平")), 98);
}

} // namespace
