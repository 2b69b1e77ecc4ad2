// The overall evaluation: its industry comparison, safety-margin and growth verdicts read from
// comprehensive values given by hand (every other read value "/0"), the profit base from stored receivables,
// and the section written into a report on the demonstration data.
#include "support/QtPrinters.h"
#include "common/AnalysisDataCheck.h"
#include "common/RunState.h"
#include "model/StatementStore.h"
#include "office/Document.h"
#include "office/DocumentText.h"
#include "reports/comprehensive/ComprehensiveLayout.h"
#include "reports/run/ReportContext.h"
#include "reports/indicators/IndicatorCatalogue.h"
#include "reports/indicators/ReportFixture.h"
#include "reports/text/ConclusionRun.h"
#include "reports/text/EvaluationValues.h"
#include "reports/text/OverallEvaluation.h"
#include "reports/text/GivenValue.h"
#include "reports/text/OverallVerdicts.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

struct Named {
    TopicId topic;
    const char16_t* name;
};

// Every cell the evaluation reads.
const Named readCells[] = {
    {TopicId::Profit, u"利润总额"},
    {TopicId::Solvency, u"资产负债率"},
    {TopicId::Solvency, u"流动比率"},
    {TopicId::Operations, u"存货周转天数"},
    {TopicId::Operations, u"应收账款周转天数"},
    {TopicId::AssetStructure, u"流动资产占总资产比例"},
    {TopicId::CapitalStructure, u"产权比例"},
    {TopicId::Income, u"营业收入"},
    {TopicId::CashFlow, u"现金流动负债保障系数"},
    {TopicId::Risk, u"盈亏平衡点营业收入"},
    {TopicId::Risk, u"经营安全系数"},
    {TopicId::Growth, u"市场规模增长率"},
    {TopicId::Growth, u"总资产规模增长率"},
    {TopicId::Growth, u"资本规模增长率"},
};

// Comprehensive values of two periods with the standard column: "/0" and no standard in every read row.
struct HandValues {
    // More than one unit also switches the layout to its group form. The cash-flow flag decides
    // whether that topic takes up rows, which moves the topics behind it.
    HandValues(bool cashFlow = true, int units = 1)
        : layout(cashFlow, 0, IndicatorLayout{0, units, units > 1, 2, true}), matrix(layout.grid(), {}, {}),
          values(matrix, layout) {}
    int row(TopicId topic, const char16_t* name, int unit) const {
        // The name has to be one the catalogue lists under this topic, since the definition found
        // is dereferenced at once.
        const IndicatorDef* def = IndicatorCatalogue::find(topic, QString::fromUtf16(name));
        return layout.row(def->topic, def->numberInTopic, unit);
    }
    // Period 1's value and the standard as stored.
    void set(TopicId topic, const char16_t* name, const Given& current, const QString& standard = "0",
             int unit = 1) {
        // The layout turns the catalogue definition into the number by which the matrix is
        // addressed, so a value lands in the right place with or without the cash-flow topic.
        const int n = layout.number(*IndicatorCatalogue::find(topic, QString::fromUtf16(name)));
        matrix.setValue(n, unit, 1, current.value);
        // The standard is handed over as text. The default "0" counts as having no standard, so a
        // value set without one takes no part in the industry comparison.
        matrix.setStandard(n, unit, StandardValue::text(standard));
    }

    // The declaration order matters: the matrix is sized from the layout, and the values are built
    // from both, so each member must come after those it uses.
    ComprehensiveLayout layout;
    ValueMatrix matrix;
    EvaluationValues values;
};

// Shared ground for the tests on hand-made values: a logged-in demonstration program with two
// periods and the industry comparison switched on. Tests aimed at another sentence of the whole
// text switch the comparison off first, because otherwise its fallback sentence would be part of
// the result.
class Evaluation : public ::testing::Test {
  protected:
    void SetUp() override {
        p.loginDemo();
        f.analyse({"2013", "2012"});
        p.state.RefTradeIndex = true;
    }
    // The statements as they are stored when the text is written.
    QString text(const HandValues& s, int unit = 1) {
        // The store is created for each call, after the test has written its statements, so the
        // rows added by receivables() can be read.
        StatementStore statements(p.db, p.state);
        return overallEvaluationText(p.ctx, s.values, unit, statements);
    }
    // A unit "7" chosen for the run, with only its receivables of 2013 and 2012 stored.
    void receivables(double now, double before) {
        f.unit("7", QStringLiteral("测试公司"), QStringLiteral("制造业"));
        // The run has to point at the new unit, or the demonstration unit's own receivables would
        // be judged instead of these two figures.
        p.state.CorpId = "7";
        f.statement(StatementKind::BalanceSheet, "7", "2013", {{u"应收账款", now}});
        f.statement(StatementKind::BalanceSheet, "7", "2012", {{u"应收账款", before}});
    }

    // Must stay declared before the fixture, which is constructed from it.
    TestProgram p;
    ReportFixture f{p};
};

// ---- industry comparison

struct ComparisonCase {
    const char* label;
    TopicId topic;
    const char16_t* name;
    Given current;
    // Stored form of the standard, a plain fraction for shares: "0.5" is the level that
    // percent(50.00) meets exactly.
    const char* standard;
    const char16_t* clause; // after "与行业水平对比，", before "。"
};

void PrintTo(const ComparisonCase& c, std::ostream* os) {
    *os << c.label;
}

// The parameter comes in through WithParamInterface because Evaluation already derives from Test;
// TestWithParam would bring in a second Test base.
class Comparison : public Evaluation, public ::testing::WithParamInterface<ComparisonCase> {};

TEST_P(Comparison, GivesTheClauseOfItsBand) {
    const ComparisonCase& c = GetParam();
    HandValues s;
    s.set(c.topic, c.name, c.current, c.standard);
    // Comparing the whole text also proves that the profit base, safety and growth sentences stay
    // silent while their cells are unset.
    EXPECT_EQ(text(s),
              QStringLiteral("与行业水平对比，") + QString::fromUtf16(c.clause) + QStringLiteral("。"));
}

// The gap is taken relative to the standard. For inventory days against 60, 62 only gets the
// verdict, 63 (5% above) adds a warning, 66 (10%) calls for measures, and 90 (50%) turns 较弱 into
// 很弱. The drastic wording needs more than one half, as with 150.02 against 100. A difference of
// 0.005 still counts as level. With the negative standard, -1.5 lies 0.5 above -2, which is 25% of
// its absolute value, so the verdict is 较强; dividing by the signed standard would turn it round.
const ComparisonCase comparisonCases[] = {
    {"debt_equal", TopicId::Solvency, u"资产负债率", percent(50.00), "0.5", u"长期偿债能力处于行业平均水平"},
    {"debt_within_half_a_hundredth", TopicId::Solvency, u"资产负债率", figure(100.005, 3), "100",
     u"长期偿债能力处于行业平均水平"},
    {"debt_above", TopicId::Solvency, u"资产负债率", percent(60.00), "0.5", u"长期偿债能力较弱"},
    {"debt_half_above", TopicId::Solvency, u"资产负债率", percent(75.00), "0.5", u"长期偿债能力很弱"},
    {"debt_below", TopicId::Solvency, u"资产负债率", percent(40.00), "0.5", u"长期偿债能力较强"},
    {"debt_half_below", TopicId::Solvency, u"资产负债率", percent(25.00), "0.5", u"长期偿债能力很强"},
    // The first clause written drops its comma: never "，，".
    {"current_above", TopicId::Solvency, u"流动比率", 2.5, "2", u"短期偿债能力较强"},
    {"current_far_above", TopicId::Solvency, u"流动比率", 3.0, "2", u"短期偿债能力很强"},
    {"current_below", TopicId::Solvency, u"流动比率", 1.5, "2", u"短期偿债能力较弱"},
    {"current_far_below", TopicId::Solvency, u"流动比率", 1.0, "2", u"短期偿债能力很弱"},
    {"current_equal", TopicId::Solvency, u"流动比率", 2.0, "2", u"短期偿债能力处于行业平均水平"},
    {"equity_ratio_equal", TopicId::CapitalStructure, u"产权比例", 0.8, "0.8",
     u"总体资本结构与行业结构相似"},
    {"equity_ratio_above", TopicId::CapitalStructure, u"产权比例", 1.0, "0.8", u"债务风险较大"},
    {"equity_ratio_far_above", TopicId::CapitalStructure, u"产权比例", 1.2, "0.8", u"债务风险很大"},
    {"inventory_just_above", TopicId::Operations, u"存货周转天数", 62.0, "60", u"存货周转能力较弱"},
    {"inventory_five_percent_above", TopicId::Operations, u"存货周转天数", 63.0, "60",
     u"存货周转能力较弱，应关注存货积压问题"},
    {"inventory_ten_percent_above", TopicId::Operations, u"存货周转天数", 66.0, "60",
     u"存货周转能力较弱，应采取措施，清理积压存货，加速存货周转"},
    {"inventory_half_above", TopicId::Operations, u"存货周转天数", 90.0, "60",
     u"存货周转能力很弱，应采取措施，清理积压存货，加速存货周转"},
    {"inventory_past_half_above", TopicId::Operations, u"存货周转天数", 150.02, "100",
     u"存货周转能力很弱，应采取断然措施，清理积压存货，加速存货周转，迅速扭转局面"},
    {"inventory_below", TopicId::Operations, u"存货周转天数", 40.0, "60", u"存货周转能力较强"},
    {"inventory_half_below", TopicId::Operations, u"存货周转天数", 30.0, "60", u"存货周转能力很强"},
    {"receivables_equal", TopicId::Operations, u"应收账款周转天数", 45.0, "45",
     u"应收账款周转能力处于行业平均水平"},
    {"receivables_just_above", TopicId::Operations, u"应收账款周转天数", 46.0, "45", u"应收账款周转能力较弱"},
    {"receivables_five_percent_above", TopicId::Operations, u"应收账款周转天数", 105.0, "100",
     u"应收账款周转能力较弱，应关注欠款催收问题"},
    {"receivables_ten_percent_above", TopicId::Operations, u"应收账款周转天数", 110.0, "100",
     u"应收账款周转能力较弱，应采取措施，分析账龄，专人负责，催收欠款"},
    {"receivables_half_above", TopicId::Operations, u"应收账款周转天数", 150.0, "100",
     u"应收账款周转能力很弱，应采取措施，分析账龄，专人负责，催收欠款"},
    {"receivables_past_half_above", TopicId::Operations, u"应收账款周转天数", 200.0, "100",
     u"应收账款周转能力很弱，应采取果断措施，分析账龄，专人负责，催缴欠款，迅速扭转局面"},
    {"receivables_half_below", TopicId::Operations, u"应收账款周转天数", 50.0, "100",
     u"应收账款周转能力很强"},
    {"liquidity_above", TopicId::AssetStructure, u"流动资产占总资产比例", percent(55.00), "0.5",
     u"企业整体资产流动性较强"},
    {"liquidity_far_above", TopicId::AssetStructure, u"流动资产占总资产比例", percent(80.00), "0.5",
     u"企业整体资产流动性很强"},
    {"liquidity_just_below", TopicId::AssetStructure, u"流动资产占总资产比例", percent(49.00), "0.5",
     u"企业整体资产流动性较弱"},
    {"liquidity_five_percent_below", TopicId::AssetStructure, u"流动资产占总资产比例", percent(47.50), "0.5",
     u"企业整体资产流动性较弱，应关注资产流动性"},
    {"liquidity_ten_percent_below", TopicId::AssetStructure, u"流动资产占总资产比例", percent(45.00), "0.5",
     u"企业整体资产流动性较弱，应采取措施，提高资产流动性"},
    {"liquidity_half_below", TopicId::AssetStructure, u"流动资产占总资产比例", percent(25.00), "0.5",
     u"企业整体资产流动性很弱，应采取措施，提高资产流动性"},
    {"cash_cover_above", TopicId::CashFlow, u"现金流动负债保障系数", 0.35, "0.3",
     u"现金对流动负债保障能力较强"},
    {"cash_cover_below", TopicId::CashFlow, u"现金流动负债保障系数", 0.1, "0.3",
     u"现金对流动负债保障能力很弱"},
    {"negative_standard", TopicId::Solvency, u"流动比率", -1.5, "-2", u"短期偿债能力较强"},
};

// The labels become part of the test names, so they must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Bands, Comparison, ::testing::ValuesIn(comparisonCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Both the value and the standard are usable here, 0.4 against 0.8, yet a lower equity ratio has
// no wording of its own. As it is the only cell set, the text falls back to the sentence for
// nothing comparable.
TEST_F(Evaluation, EquityRatioBelowItsStandardGivesNoClause) {
    HandValues s;
    s.set(TopicId::CapitalStructure, u"产权比例", 0.4, "0.8");
    EXPECT_EQ(text(s),
              QStringLiteral("与行业水平对比，由于企业当期相关财务指标不存在，或者相关行业标准值均为0，"
                             "所以无法进行比较分析。"));
}

TEST_F(Evaluation, ClausesFollowInTheirOrderAfterTheLongTermOne) {
    HandValues s;
    // Set in a different order from the expected text, inventory first, to show that the
    // evaluation decides the order of the clauses and not the order of entry.
    s.set(TopicId::Operations, u"存货周转天数", 40.0, "60");
    s.set(TopicId::Solvency, u"资产负债率", percent(60.00), "0.5");
    s.set(TopicId::Solvency, u"流动比率", 2.0, "2");
    EXPECT_EQ(text(s), QStringLiteral("与行业水平对比，长期偿债能力较弱，短期偿债能力处于行业平均水平，"
                                      "存货周转能力较强。"));
}

TEST_F(Evaluation, NothingComparableGivesTheFallbackSentence) {
    HandValues s;
    // A value without a standard and a standard without a value.
    s.set(TopicId::Solvency, u"资产负债率", percent(60.00), "0");
    // The reverse of the pair above: the standard is there, but the current value is undefined.
    // Neither half is enough for a clause.
    s.set(TopicId::Solvency, u"流动比率", "/0", "2");
    EXPECT_EQ(text(s),
              QStringLiteral("与行业水平对比，由于企业当期相关财务指标不存在，或者相关行业标准值均为0，"
                             "所以无法进行比较分析。"));
}

TEST_F(Evaluation, WithoutTheStandardsOptionNothingIsCompared) {
    p.state.RefTradeIndex = false;
    HandValues s;
    s.set(TopicId::Solvency, u"资产负债率", percent(60.00), "0.5");
    // With the option off the comparison is left out altogether, its fallback sentence included,
    // so nothing remains when the other cells are unset.
    EXPECT_EQ(text(s), QString());
}

TEST_F(Evaluation, WithoutCashFlowTheCashCoverIsNotReadAndLaterRowsMoveUp) {
    p.state.RefTradeIndex = false;
    HandValues s(false);
    // These fixed rows pin the shorter layout. The values below are stored through the same
    // layout, so the right sentences appear only if the evaluation looks up the moved rows too.
    EXPECT_EQ(s.row(TopicId::Risk, u"盈亏平衡点营业收入", 1), 76);
    EXPECT_EQ(s.row(TopicId::Growth, u"市场规模增长率", 1), 80);
    s.set(TopicId::Income, u"营业收入", 1000.00);
    s.set(TopicId::Risk, u"盈亏平衡点营业收入", 500.00);
    s.set(TopicId::Risk, u"经营安全系数", 0.5);
    s.set(TopicId::Growth, u"市场规模增长率", percent(10.00));
    EXPECT_EQ(text(s), QStringLiteral("生产经营的安全性较好，抵抗市场风险的能力较强。市场规模在扩张。"));
}

// ---- safety margin

struct SafetyCase {
    const char* label;
    Given breakEven;
    Given revenue;
    // Entered by hand and not derived from the two revenues, so a new case must keep the three
    // consistent: a break-even of 800 on a revenue of 1000 leaves 200, a coefficient of 0.2.
    Given coefficient;
    const char16_t* verdict;
};

void PrintTo(const SafetyCase& c, std::ostream* os) {
    *os << c.label;
}

class Safety : public Evaluation, public ::testing::WithParamInterface<SafetyCase> {};

TEST_P(Safety, JudgesTheBreakEvenRevenue) {
    const SafetyCase& c = GetParam();
    HandValues s;
    s.set(TopicId::Risk, u"盈亏平衡点营业收入", c.breakEven);
    s.set(TopicId::Income, u"营业收入", c.revenue);
    s.set(TopicId::Risk, u"经营安全系数", c.coefficient);
    // The verdict function is called directly, so the industry comparison that SetUp switched on
    // cannot add its sentence here.
    EXPECT_EQ(GetSafetyMarginVerdict(s.values, 1, p.state), QString::fromUtf16(c.verdict));
}

// Both limits belong to the better grade: 0.2 is still strong and 0.1 still gets the middle
// wording, while 0.05 falls to the low one. A break-even revenue that reaches or exceeds the
// revenue has its own sentences, and above it the coefficient may even be "/0". Below the revenue
// an undefined coefficient leaves the verdict empty.
const SafetyCase safetyCases[] = {
    {"no_break_even", "/0", 1000.00, 0.5, u""},
    {"no_coefficient", 500.00, 1000.00, "/0", u""},
    {"strong", 500.00, 1000.00, 0.5, u"生产经营的安全性较好，抵抗市场风险的能力较强。"},
    {"exactly_strong_limit", 800.00, 1000.00, 0.2, u"生产经营的安全性较好，抵抗市场风险的能力较强。"},
    {"exactly_weak_limit", 900.00, 1000.00, 0.1, u"生产经营的安全性应关注，抵抗市场风险的能力不强。"},
    {"below_weak_limit", 950.00, 1000.00, 0.05, u"生产经营的安全性较低，抵抗市场风险的能力较差。"},
    {"break_even_equals_revenue", 1000.00, 1000.00, 0.0,
     u"企业发生亏损的可能性很大，抵抗市场风险的能力很低。"},
    {"break_even_above_revenue", 1200.00, 1000.00, "/0",
     u"企业抵抗市场风险的能力很低，企业应该大力开拓市场，同时有效控制支出。"},
};

INSTANTIATE_TEST_SUITE_P(Verdicts, Safety, ::testing::ValuesIn(safetyCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Evaluation, SafetyLimitsAreTheUsers) {
    // Raising the limit from the run state above the coefficient of 0.5 moves the same figures
    // from the strong wording to the middle one, which a fixed limit in the code would not do.
    p.state.RiskResistStrongLow = 0.6;
    HandValues s;
    s.set(TopicId::Risk, u"盈亏平衡点营业收入", 500.00);
    s.set(TopicId::Income, u"营业收入", 1000.00);
    s.set(TopicId::Risk, u"经营安全系数", 0.5);
    EXPECT_EQ(GetSafetyMarginVerdict(s.values, 1, p.state),
              QStringLiteral("生产经营的安全性应关注，抵抗市场风险的能力不强。"));
}

// ---- growth

struct GrowthCase {
    const char* label;
    Given market;
    Given assets;
    Given capital;
    const char16_t* verdict;
};

void PrintTo(const GrowthCase& c, std::ostream* os) {
    *os << c.label;
}

class Growth : public Evaluation, public ::testing::WithParamInterface<GrowthCase> {};

// Market, assets and capital are judged in that order, and the wording of a later clause depends
// on the signs before it.
TEST_P(Growth, ChainsTheSigns) {
    const GrowthCase& c = GetParam();
    HandValues s;
    s.set(TopicId::Growth, u"市场规模增长率", c.market);
    s.set(TopicId::Growth, u"总资产规模增长率", c.assets);
    s.set(TopicId::Growth, u"资本规模增长率", c.capital);
    EXPECT_EQ(GetGrowthVerdict(s.values, 1), QString::fromUtf16(c.verdict));
}

// An undefined figure ends the chain: no market gives no text, unknown assets leave one clause,
// unknown capital leaves two. The closing words on funds depend on assets and capital alone:
// growing assets bring 债务性, growing capital 权益性, both together name both, and neither leaves the
// ending out. The same sign of capital reads differently by context, for example 也推动了 after two
// rises but 却 after a falling market with flat assets.
const GrowthCase growthCases[] = {
    {"no_market", "/0", percent(5.00), percent(5.00), u""},
    {"market_up_assets_unknown", percent(5.00), "/0", percent(5.00), u"市场规模在扩张。"},
    {"market_up_capital_unknown", percent(5.00), percent(5.00), "/0", u"市场规模在扩张，推动了总资产规模的扩张。"},
    {"all_up", percent(5.00), percent(5.00), percent(5.00),
     u"市场规模在扩张，推动了总资产规模的扩张，也推动了资本进一步扩张，为企业未来经营和投资，提供了相应的债务"
     u"性及"
     u"权益性资金保障。"},
    {"up_up_flat", percent(5.00), percent(5.00), percent(0.00),
     u"市场规模在扩张，推动了总资产规模的扩张，但没有推动资本进一步积累，为企业未来经营和投资，提供了相应的债"
     u"务性"
     u"资金保障。"},
    {"up_flat_down", percent(5.00), percent(0.00), percent(-5.00),
     u"市场规模在扩张，并没有推动总资产规模的扩张，资本反而在缩减。"},
    {"up_down_flat", percent(5.00), percent(-5.00), percent(0.00),
     u"市场规模在扩张，总资产规模反而在减小，且没有推动资本进一步积累。"},
    {"flat_up_down", percent(0.00), percent(5.00), percent(-5.00),
     u"市场规模与上期持平，总资产规模在扩张，资本反而在缩减，为企业未来经营和投资，提供了相应的债务性资金保障"
     u"。"},
    {"flat_flat_up", percent(0.00), percent(0.00), percent(5.00),
     u"市场规模与上期持平，总资产规模也没有扩张，但资本积累在进一步扩大，为企业未来经营和投资，提供了相应的权"
     u"益性"
     u"资金保障。"},
    {"flat_down_flat", percent(0.00), percent(-5.00), percent(0.00),
     u"市场规模与上期持平，总资产规模在减小，资本积累也没有进一步扩大。"},
    {"down_up_flat", percent(-5.00), percent(5.00), percent(0.00),
     u"市场规模在缩减，但总资产规模在扩张，而资本没有进一步积累，为企业未来经营和投资，提供了相应的债务性资金"
     u"保障。"},
    {"down_flat_up", percent(-5.00), percent(0.00), percent(5.00),
     u"市场规模在缩减，总资产规模停止扩张，资本却在进一步扩张，为企业未来经营和投资，提供了相应的权益性资金保"
     u"障。"},
    {"all_down", percent(-5.00), percent(-5.00), percent(-5.00), u"市场规模在缩减，总资产规模在减小，资本在缩减。"},
};

INSTANTIATE_TEST_SUITE_P(Verdicts, Growth, ::testing::ValuesIn(growthCases),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- group rows

TEST_F(Evaluation, AGroupUnitReadsItsOwnRowsOfEveryBlock) {
    // Switched off so that a unit without values gives an empty text, which the checks on units 1
    // and 3 rely on.
    p.state.RefTradeIndex = false;
    HandValues s(true, 3);
    // The second unit's break-even revenue is 96 blocks below its revenue, its safety coefficient one block
    // on.
    EXPECT_EQ(s.row(TopicId::Risk, u"盈亏平衡点营业收入", 2), 96 * 3 + 2 + 1);
    // In a group each indicator takes a block of three rows here, one per unit. For unit 2 the
    // revenue is in row 64 * 3 + 2 + 1 = 195 and the break-even revenue in row 96 * 3 + 2 + 1 =
    // 291.
    EXPECT_EQ(s.row(TopicId::Income, u"营业收入", 2), 64 * 3 + 2 + 1);
    // Row 294, three rows after the break-even revenue, because the next indicator starts one
    // whole block later.
    EXPECT_EQ(s.row(TopicId::Risk, u"经营安全系数", 2), 97 * 3 + 2 + 1);
    s.set(TopicId::Income, u"营业收入", 1000.00, "0", 2);
    // Equal to the revenue on purpose: this verdict needs no safety coefficient, so that cell can
    // stay unset.
    s.set(TopicId::Risk, u"盈亏平衡点营业收入", 1000.00, "0", 2);
    s.set(TopicId::Growth, u"市场规模增长率", percent(-1.00), "0", 2);
    s.set(TopicId::Growth, u"总资产规模增长率", percent(-1.00), "0", 2);
    // The neighbours of unit 2 must stay empty; a row wrongly computed by one would make its
    // sentences appear here or under unit 3.
    EXPECT_EQ(text(s, 1), QString());
    EXPECT_EQ(text(s, 2),
              QStringLiteral(
                  "企业发生亏损的可能性很大，抵抗市场风险的能力很低。市场规模在缩减，总资产规模在减小。"));
    EXPECT_EQ(text(s, 3), QString());
}

// ---- profit base

struct ProfitBaseCase {
    const char* label;
    double receivablesNow;
    double receivablesBefore;
    // Total profit of the newest period. It must be a positive figure for the sentence to appear:
    // the loss and the "/0" case both give no text.
    Given profit;
    const char16_t* sentence;
};

void PrintTo(const ProfitBaseCase& c, std::ostream* os) {
    *os << c.label;
}

class ProfitBase : public Evaluation, public ::testing::WithParamInterface<ProfitBaseCase> {};

TEST_P(ProfitBase, JudgesTheGrowthOfReceivablesAgainstRevenue) {
    const ProfitBaseCase& c = GetParam();
    // Leaves the profit base as the only sentence that the cells set here can produce.
    p.state.RefTradeIndex = false;
    receivables(c.receivablesNow, c.receivablesBefore);
    HandValues s;
    s.set(TopicId::Profit, u"利润总额", c.profit);
    s.set(TopicId::Income, u"营业收入", 1000.00);
    EXPECT_EQ(text(s), QString::fromUtf16(c.sentence));
}

// The growth of receivables is measured against the revenue of 1000. From 100 to 300 it is 200, or
// 20%, and the base is stable; to 400 it is 30% and already less stable; to 600 it is exactly 50%
// and keeps that wording; to 700 it is 60% and gets the serious warning. Receivables that fell or
// stayed the same give no sentence, whatever the profit.
const ProfitBaseCase profitBaseCases[] = {
    {"receivables_fell", 100, 150, 50.00, u""},
    {"receivables_unchanged", 100, 100, 50.00, u""},
    {"loss", 300, 100, -50.00, u""},
    {"no_profit_figure", 300, 100, "/0", u""},
    {"stable", 300, 100, 50.00, u"利润形成基础稳固。"},
    {"fairly_stable_limit", 400, 100, 50.00, u"利润形成基础不太稳固，利润真实性需关注。"},
    {"half_of_revenue", 600, 100, 50.00, u"利润形成基础不太稳固，利润真实性需关注。"},
    {"unstable", 700, 100, 50.00, u"利润形成基础很不稳固，利润真实性需严重关注。"},
};

INSTANTIATE_TEST_SUITE_P(Sentences, ProfitBase, ::testing::ValuesIn(profitBaseCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The comparison stays on here, unlike in the table above, so that both parts are written and
// their order can be seen. No standard is set, hence the fallback sentence.
TEST_F(Evaluation, TheProfitBaseSentenceComesBeforeTheComparison) {
    receivables(300, 100);
    HandValues s;
    s.set(TopicId::Profit, u"利润总额", 50.00);
    s.set(TopicId::Income, u"营业收入", 1000.00);
    EXPECT_EQ(text(s), QStringLiteral("利润形成基础稳固。与行业水平对比，由于企业当期相关财务指标不存在，"
                                      "或者相关行业标准值均为0，所以无法进行比较分析。"));
}

} // namespace

// ---- the section in a report

class EvaluationSection : public ::testing::Test {
  protected:
    void SetUp() override {
        p.loginDemo();
        CheckAnalysisDataExists(p.ctx);
        // Stands in for the report text before the section. The carriage return closes the
        // paragraph, so the document ends in an empty one when the section is written.
        rc.document.appendText(QStringLiteral("成长分析\r"));
    }
    // The values as the run computes them for the evaluation.
    std::optional<ComprehensiveValues> values() { return computeComprehensiveValues(p.ctx, &rc.statements); }
    // The fixture and the report context below are both built from this program, so it has to be
    // declared first.
    TestProgram p;
    ReportFixture f{p};
    ReportContext rc{p.ctx};
};

TEST_F(EvaluationSection, EndsTheDocumentWithHeadingTextAndPageNumber) {
    const int before = rc.document.paragraphCount();
    WriteOverallEvaluation(rc, values(), QStringLiteral("楷体_GB2312"));
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('\n').toStdString();
    // Checked with an assertion, since the lines below address paragraphs by number, counting from
    // 1: the heading is before + 1 and the body, as the last one, before + 2.
    ASSERT_EQ(rc.document.paragraphCount(), before + 2);
    const Paragraph& heading = rc.document.paragraph(before + 1);
    const Paragraph& body = rc.document.lastParagraph();
    EXPECT_EQ(heading.text(), QStringLiteral("企业整体评价"));
    EXPECT_EQ(heading.uniformFormat().fontSize, 14);
    EXPECT_EQ(heading.uniformFormat().fontName, QStringLiteral("楷体_GB2312"));
    EXPECT_TRUE(body.text().startsWith(QStringLiteral("    ")));
    // More than the four spaces of the indent, so the evaluation really wrote some text. Its
    // wording depends on the demonstration figures and is left to the other tests.
    EXPECT_GT(body.text().size(), 4);
    EXPECT_EQ(body.uniformFormat().fontSize, 12);
    EXPECT_EQ(body.alignment(), Alignment::Left);
    EXPECT_EQ(rc.document.headerPageNumber(), Alignment::Right);
}

TEST_F(EvaluationSection, AGroupGetsOnePartPerUnitEachOnItsOwnLine) {
    // The second unit gets its statements before it joins the group, so that values can be
    // computed for both units.
    copyDemoStatementsTo(p.db, "2");
    f.unit("2", QStringLiteral("第二公司"), p.state.CorpTrade);
    f.group({{p.state.CorpId, p.state.CorpName, p.state.CorpTrade, {}},
             {"2", QStringLiteral("第二公司"), p.state.CorpTrade, {}}});
    // SetUp ran this check while a single unit was chosen; it is repeated now that the run covers
    // the group.
    CheckAnalysisDataExists(p.ctx);
    const int before = rc.document.paragraphCount();
    WriteGroupOverallEvaluation(rc, values(), QString());
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('\n').toStdString();
    // Three new paragraphs: the heading and one for each of the two units.
    ASSERT_EQ(rc.document.paragraphCount(), before + 3);
    EXPECT_EQ(rc.document.paragraph(before + 1).text(), QStringLiteral("企业整体评价"));
    EXPECT_TRUE(rc.document.paragraph(before + 2)
                    .text()
                    .startsWith(QStringLiteral("    ") + p.state.CorpName + QStringLiteral("：")));
    EXPECT_TRUE(rc.document.paragraph(before + 3).text().startsWith(QStringLiteral("    第二公司：")));
    EXPECT_EQ(rc.document.headerPageNumber(), Alignment::Right);
}

TEST_F(EvaluationSection, UnfinishedValuesAreNotJudgedAndTheDocumentIsStillFinished) {
    // With the standards option on, an industry without a standards row stops the values.
    p.state.RefTradeIndex = true;
    // No standards are stored for this industry name, and with the option on that keeps the values
    // from being completed.
    p.state.CorpTrade = QStringLiteral("没有标准的行业");
    const QString before = documentPlainText(rc.document);
    WriteOverallEvaluation(rc, values(), QString());
    // Exactly one message: the failure is reported once, not again for each part that is left out.
    ASSERT_EQ(p.messages.messages.size(), 1);
    EXPECT_EQ(p.messages.last().text, QStringLiteral("辅助excel表格操作失败！"));
    EXPECT_EQ(p.messages.last().title, QStringLiteral("辅助分析"));
    // The last paragraph is the empty one behind the carriage return, so the text from SetUp is
    // the last but one.
    EXPECT_EQ(rc.document.paragraph(rc.document.paragraphCount() - 1).text(), QStringLiteral("成长分析"));
    EXPECT_FALSE(documentPlainText(rc.document).contains(QStringLiteral("企业整体评价")));
    // The page number is set even when the evaluation is skipped, because this section is also the
    // step that finishes the document.
    EXPECT_EQ(rc.document.headerPageNumber(), Alignment::Right);
}

TEST_F(EvaluationSection, ComparesTheComputedValuesWithTheStoredStandards) {
    p.state.RefTradeIndex = true;
    // The demonstration unit's debt ratio is 40.70 % and its current ratio 1.80 in the newest period.
    f.standard(p.state.CorpTrade, QStringLiteral("资产负债率"), 0.5);
    // The computed 40.70% lies 18.6% below the 50% standard, good for a debt ratio and so 较强. The
    // current ratio of 1.80 lies 10% below 2, which is short of one half and so 较弱.
    f.standard(p.state.CorpTrade, QStringLiteral("流动比率"), 2);
    WriteOverallEvaluation(rc, values(), QString());
    // Only the comparison is looked for, since the demonstration figures may add other sentences
    // around it.
    EXPECT_TRUE(p.messages.empty()) << p.messages.texts().join('\n').toStdString();
    EXPECT_TRUE(rc.document.lastParagraph().text().contains(
        QStringLiteral("与行业水平对比，长期偿债能力较强，短期偿债能力较弱。")))
        << rc.document.lastParagraph().text().toStdString();
}
