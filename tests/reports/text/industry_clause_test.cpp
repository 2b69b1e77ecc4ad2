/*
 * Checks the wording that industryClause builds from a current reading, an industry standard and
 * the IndustryRow that industryRowOf finds for a topic and an indicator number. One parameterized
 * test runs the table of cases and compares the whole clause, so a changed comma or rounding fails
 * it. Two plain tests cover which indicators have a row and what remains when the verdict is
 * withheld. The figures are passed in directly, so no database or login is needed.
 */
#include "support/QtPrinters.h"
#include "reports/text/IndustryClause.h"

#include <gtest/gtest.h>

namespace {

struct IndustryCase {
    const char* name;
    TopicId topic;
    int indicator;
    CellReading current;
    // Given in the unit the clause converts from: 0.10 is written as 10.00% in a share row, 100 as
    // 100.00天 in a days row.
    double standard;
    const char16_t* expected;
};

// googletest finds this overload through the type's namespace; without it a failing case would be
// printed as raw bytes.
void PrintTo(const IndustryCase& c, std::ostream* os) {
    *os << c.name;
}

CellReading n(double v) {
    return CellReading::of(v);
}

const IndustryCase Cases[] = {
    {"margin_level", TopicId::Profitability, 1, n(0.10), 0.10,
     u"，行业标准值为10.00%，与行业标准值持平，说明营业获利能力达到行业平均水平"},
    {"margin_stronger", TopicId::Profitability, 1, n(0.12), 0.10,
     u"，行业标准值为10.00%，比行业标准值高了2.00个百分点，与行业水平对比，营业获利能力较强"},
    {"margin_much_weaker", TopicId::Profitability, 1, n(0.05), 0.10,
     u"，行业标准值为10.00%，比行业标准值低了5.00个百分点，与行业水平对比，营业获利能力很弱"},
    {"zero_standard", TopicId::Profitability, 5, n(0.05), 0, u"，行业标准值为0.00%，无法进行行业比较"},
    {"invalid_current", TopicId::Solvency, 2, CellReading::mark(), 2, u"，行业标准值为2.00"},
    {"debt_ratio_higher_is_weaker", TopicId::Solvency, 1, n(0.6), 0.5,
     u"，行业标准值为50.00%，比行业标准值高了10.00个百分点，与行业水平对比，长期偿债能力较弱"},
    {"current_ratio_number", TopicId::Solvency, 2, n(1.5), 2,
     u"，行业标准值为2.00，比行业标准值低了0.50，与行业水平对比，短期偿债能力较弱"},
    {"turnover_days", TopicId::Operations, 2, n(300), 100,
     u"，行业标准值为100.00天，比行业标准值高了200.00天，与行业水平对比，总资产周转能力很弱"},
    {"inventory_half_exact", TopicId::Operations, 14, n(150), 100,
     u"，行业标准值为100.00天，比行业标准值高了50."
     u"00天，与行业水平对比，存货周转能力很弱，应采取措施，清理积压存货，"
     u"加速存货周转"},
    {"inventory_above_half", TopicId::Operations, 14, n(150.01), 100,
     u"，行业标准值为100.00天，比行业标准值高了50."
     u"01天，与行业水平对比，存货周转能力很弱，应采取断然措施，清理积压存货，"
     u"加速存货周转，迅速扭转局面"},
    {"inventory_slightly_slow", TopicId::Operations, 14, n(107), 100,
     u"，行业标准值为100.00天，比行业标准值高了7.00天，与行业水平对比，存货周转能力较弱，应关注存货积压问题"},
    {"receivables_faster", TopicId::Operations, 16, n(40), 100,
     u"，行业标准值为100.00天，比行业标准值低了60.00天，与行业水平对比，应收账款周转能力很强"},
    {"liquidity_weak_advice", TopicId::AssetStructure, 1, n(0.4), 0.5,
     u"，行业标准值为50.00%，比行业标准值低了10."
     u"00个百分点，与行业水平对比，企业整体资产流动性较弱，应采取措施，提高资产流动性"},
    {"non_current_share_has_no_verdict", TopicId::AssetStructure, 2, n(0.6), 0.5,
     u"，行业标准值为50.00%，比行业标准值高了10.00个百分点"},
    {"equity_ratio_below_says_gap_only", TopicId::CapitalStructure, 1, n(0.4), 0.5,
     u"，行业标准值为50.00%，比行业标准值低了10.00个百分点"},
    {"cash_cover_level", TopicId::CashFlow, 17, n(0.3), 0.3,
     u"，行业标准值为0.30，与行业标准值持平，与行业水平对比，现金对总负债保障能力处于行业平均水平"},
    {"tiny_standard_flat_gap_graded", TopicId::Profitability, 1, n(0.00003), 0.00001,
     u"，行业标准值为0.00%，与行业标准值持平，与行业水平对比，营业获利能力很强"},
};

class Industry : public ::testing::TestWithParam<IndustryCase> {};

TEST_P(Industry, ClauseAndVerdict) {
    const IndustryCase& c = GetParam();
    const IndustryRow* row = industryRowOf(c.topic, c.indicator);
    // An assertion that stops the test, because the row is dereferenced next.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(industryClause(c.current, c.standard, *row), QString::fromUtf16(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, Industry, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The lookup answers null for an indicator without an industry clause, so callers have to test the
// result before using it.
TEST(IndustryRows, OnlyTheKeyRatioRowsHaveAClause) {
    EXPECT_EQ(industryRowOf(TopicId::Profit, 5), nullptr);
    EXPECT_EQ(industryRowOf(TopicId::CashFlow, 1), nullptr);
    EXPECT_EQ(industryRowOf(TopicId::CashFlow, 2), nullptr);
    EXPECT_EQ(industryRowOf(TopicId::Income, 1), nullptr);
    EXPECT_EQ(industryRowOf(TopicId::Profitability, 2), nullptr);
    EXPECT_NE(industryRowOf(TopicId::CashFlow, 15), nullptr);
}

TEST(IndustryRows, AWithheldVerdictLeavesTheGap) {
    const IndustryRow* row = industryRowOf(TopicId::CapitalStructure, 1);
    ASSERT_NE(row, nullptr);
    // The last argument withholds the verdict: 0.8 less 0.5 leaves 30.00 percentage points, and
    // the clause ends there.
    EXPECT_EQ(industryClause(CellReading::of(0.8), 0.5, *row, false),
              QStringLiteral("，行业标准值为50.00%，比行业标准值高了30.00个百分点"));
}

} // namespace
