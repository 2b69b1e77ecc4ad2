// Worked examples of the one-text decision models: the results are the textbook computations of the same
// figures done by hand (noted beside each case), the texts are the solution as the reader gets it.
#include "DecisionTestSupport.h"
#include "decisions/TextModels.h"

#include <gtest/gtest.h>

namespace {

// An unknown name throws instead of yielding null, so a misspelt model fails its own test with the
// name in the message.
const TextModel& model(const char* name) {
    const TextModel* m = findTextModel(QString::fromLatin1(name));
    if (!m) throw std::runtime_error(name);
    return *m;
}

// A braced list of literals picks this overload; the vector one below serves the figures kept in
// the case structs.
QStringList boxes(std::initializer_list<const char*> texts) {
    return utf8Lines(texts);
}

QStringList boxes(const std::vector<const char*>& texts) {
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

// A missing solution is recorded as a failure and gives an empty list. EXPECT is needed because
// ASSERT returns without a value, which a function with a result does not allow. Callers that take
// the last line must first check that there is one.
QStringList compose(const char* name, const QStringList& typed) {
    const std::optional<QString> text = composeTextSolution(model(name), typed);
    EXPECT_TRUE(text.has_value()) << name;
    return text ? solutionLines(*text) : QStringList{};
}

} // namespace

// In the expected lists adjacent literals join into one line, and only a comma starts the next. A
// comma lost or added there shifts all the lines after it. The term of 5 years appears in the
// sentence but not in the cost.
TEST(SingleCapitalCost, LongTermLoanWorkedSolution) {
    // I(1-T)/L(1-F) = 1000 x 10% x 0.67 / (1000 x 0.995) = 67 / 995 = 0.067337 -> 6.73%
    EXPECT_EQ(compose("longloan", boxes({"1000", "10", "5", "0.5", "33"})),
              utf8Lines({"已知条件：",
                         "某企业取得长期借款1000万元，年利率10%，期限5年，每年付息一次，到期一次还本。"
                         "筹措这笔借款的费用率为0.5%，企业所得税率为33%。问这笔长期借款的成本是多少？",
                         "解：", "长期借款成本计算公式如下：", "C = I ( 1 - T ) / L ( 1 - F )", "式中：",
                         "C ------ 长期借款成本", "I ------ 长期借款年利息", "T ------ 企业所得税税率",
                         "L ------ 长期借款筹资额", "F ------ 长期借款筹资费用率", "C = 6.73%"}));
}

// Interest is taken on the face value of 500, while the fee and the divisor go by the price of
// 600. Swapping the first two boxes would therefore change the result.
TEST(SingleCapitalCost, BondWorkedSolution) {
    // 500 x 10% x 0.75 / (600 x 0.98) = 37.5 / 588 = 0.063776 -> 6.38%
    EXPECT_EQ(
        compose("coupon", boxes({"500", "600", "10", "2", "25"})),
        utf8Lines({"已知条件：",
                   "某公司发行总面额为500万元的债券，总价格600万元，票面利率10%，发行费用占发行价格的2%，"
                   "企业所得税率为25%。问这债券的成本是多少？",
                   "解：", "债券成本计算公式如下：", "C = I ( 1 - T ) / L ( 1 - F )", "式中：",
                   "C ------ 债券成本", "I ------ 债券年利息", "T ------ 企业所得税税率",
                   "L ------ 债券筹资额", "F ------ 债券筹资费用率", "C = 6.38%"}));
}

// The dividend is 12% of the face value 100, and the divisor is the price 120 less its 4% fee. No
// tax factor enters, unlike the loan and the bond.
TEST(SingleCapitalCost, PreferredStockWorkedSolution) {
    // 100 x 12% / (120 x 0.96) = 12 / 115.2 = 0.104167 -> 10.42%
    EXPECT_EQ(compose("previlige", boxes({"100", "120", "4", "12"})),
              utf8Lines({"已知条件：",
                         "某公司发行优先股总面额为100万元，总价格为120万元，筹资费为率4%，规定年股利率为12%。"
                         "问优先股成本是多少？",
                         "解：", "优先股成本计算公式如下：", "C = D / P ( 1 - F )", "式中：",
                         "C ------ 优先股成本", "D ------ 优先股年股利", "P ------ 优先股筹资额",
                         "F ------ 优先股筹资费用率", "C = 10.42%"}));
}

TEST(SingleCapitalCost, CommonStockWorkedSolution) {
    // 1000 x 10% / (1000 x 0.95) + 3% = 0.105263 + 0.03 = 0.135263 -> 13.53%
    EXPECT_EQ(compose("commonstock", boxes({"1000", "5", "10", "3"})),
              utf8Lines({"已知条件：",
                         "某公司发行普通股总价格为1000万元，筹资费为率5%，第一年股利率为10%，以后每年增长3%。"
                         "问普通股成本是多少？",
                         "解：", "普通股成本计算公式如下：", "C = D / P ( 1 - F )\u3000+ G", "式中：",
                         "C ------ 普通股成本", "D ------ 普通股第一年股利", "P ------ 普通股筹资额",
                         "F ------ 普通股筹资费用率", "G ------ 普通股股利年增长率", "C = 13.53%"}));
}

// No fee box here, so the amount cancels in the result: 10% + 3% for any amount other than 0. It
// is still divided by, which is why an amount of 0 is among the failures further down.
TEST(SingleCapitalCost, RetainedProfitWorkedSolution) {
    // 200 x 10% / 200 + 3% = 0.13 -> 13.00%
    EXPECT_EQ(
        compose("remainedprofit", boxes({"200", "10", "3"})),
        utf8Lines({"已知条件：",
                   "某公司留用利润总金额为200万元，第一年股利率为10%，以后每年增长3%。问留用利润成本是多少？",
                   "解：", "留用利润成本计算公式如下：", "C = D / P \u3000+ G", "式中：",
                   "C ------ 留用利润成本", "D ------ 普通股第一年股利", "P ------ 普通股筹资额",
                   "G ------ 普通股股利年增长率", "C = 13.00%"}));
}

// The cost line alone for more figures: the name, the boxes and the percentage computed by hand.
struct CostCase {
    // Becomes the suffix of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* model;
    std::vector<const char*> typed;
    const char* lastLine;
};

void PrintTo(const CostCase& c, std::ostream* os) {
    *os << c.name;
}

class CostLine : public ::testing::TestWithParam<CostCase> {};

TEST_P(CostLine, EndsWithTheCost) {
    const CostCase& c = GetParam();
    const QStringList lines = compose(c.model, boxes(c.typed));
    // compose gives an empty list when there is no solution, and last() may not be called on one.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QString::fromUtf8(c.lastLine));
}

// The rows for remainedprofit are easy to work out, since the amount cancels and the cost is rate
// plus growth: 12345 and 0 give 12,345.00%. All percentages keep two decimals, even 0.00%.
INSTANTIATE_TEST_SUITE_P(
    DecisionModels, CostLine,
    ::testing::Values(
        // The term enters nothing: 5 years or 30 give the same 6.73%.
        CostCase{"LoanTermDoesNotMatter", "longloan", {"1000", "10", "30", "0.5", "33"}, "C = 6.73%"},
        // A growth of 0 leaves the plain dividend yield: 100 / 950 = 0.105263.
        CostCase{"CommonStockWithoutGrowth", "commonstock", {"1000", "5", "10", "0"}, "C = 10.53%"},
        // 100 x 0.1% / 100 = 0.001: a leading zero before the point.
        CostCase{"BelowOnePercent", "previlige", {"100", "100", "0", "0.1"}, "C = 0.10%"},
        // A negative dividend rate is used as typed: -5% + 0.
        CostCase{"NegativeCost", "remainedprofit", {"200", "-5", "0"}, "C = -5.00%"},
        // "." and "-" alone count as zero: 0 + 0.
        CostCase{"LoneSignsAreZero", "remainedprofit", {"200", ".", "-"}, "C = 0.00%"},
        // 1 x 12345% / 1 = 123.45, grouped as percentages are.
        CostCase{"LargeCostGrouped", "remainedprofit", {"1", "12345", "0"}, "C = 12,345.00%"},
        // Blanks around an accepted figure stay in the sentence; the figure is its number.
        CostCase{"BlanksAroundFigure", "remainedprofit", {" 200 ", "10", "3"}, "C = 13.00%"}),
    [](const auto& info) { return std::string(info.param.name); });

// The boxes are the total, then five amounts, then five rates in the same order. Box 2 thus pairs
// with box 7, 200 at 6%, and box 6 with box 11, 100 at 11%. The blanks that indent the lines for
// Ci and Wi are compared as well.
TEST(WeightedAverageCost, WorkedSolution) {
    // 6%x0.2 + 8%x0.3 + 10%x0.1 + 12%x0.3 + 11%x0.1 = 1.2% + 2.4% + 1% + 3.6% + 1.1% = 9.30%
    EXPECT_EQ(
        compose("comprehensivecost",
                boxes({"1000", "200", "300", "100", "300", "100", "6", "8", "10", "12", "11"})),
        utf8Lines({"已知条件：",
                   "某公司共有长期资本（帐面价值）1000万元，其中长期借款200万元、债券300万元、优先股100万元、"
                   "普通股300万元、留用利润100万元，其成本分别为6%、8%、10%、12%、11%"
                   "。该公司的综合资金成本为多少？",
                   "综合资金成本计算公式如下：", "Cw = ΣCiWi", "式中： Cw ------- 加权平均资本成本；",
                   "       Ci ------- 第i种个别资本成本；",
                   "       Wi ------- 第i种个别资本占全部资本的比重（权数）。",
                   "加权平均资本成本 = 6% * 200/1000 + 8% * 300/1000 + 10% * 100/1000 + 12% * 300/1000 + "
                   "11% * 100/1000 = 9.30%"}));
}

TEST(WeightedAverageCost, TotalOtherThanTheSumStillWeighs) {
    // Weights over 2000 although the amounts add up to 1000: half of 9.30% = 4.65%.
    const QStringList lines = compose(
        "comprehensivecost", boxes({"2000", "200", "300", "100", "300", "100", "6", "8", "10", "12", "11"}));
    ASSERT_FALSE(lines.isEmpty());
    // Over 2000 the terms are 0.6 + 1.2 + 0.5 + 1.8 + 0.55 = 4.65. Only the end is compared, as
    // the rest of the line repeats the typed figures.
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral(" = 4.65%"))) << lines.last().toStdString();
}

// The two variances add up to the whole difference: 1050 x 2.1 = 2205 spent against 100 x 20 =
// 2000 allowed, and 105 + 100 = 205. The standard cost of 20 in box 4 is only quoted in the
// sentence. The closing empty string stands for the paragraph mark that ends the variance texts.
TEST(CostVariance, MaterialWorkedSolution) {
    // price 1050 x (2.1 - 2) = 105; quantity (1050 - 10 x 100) x 2 = 100
    EXPECT_EQ(
        compose("material", boxes({"100", "1050", "2.1", "20", "10", "2"})),
        utf8Lines(
            {"已知条件：",
             "本月生产产品100件，使用材料1050千克，材料单价为2.1元/千克；直接材料的单位产品标准成本为20元，"
             "即每件产品耗用10千克直接材料，每千克材料的标准价格为2元。问直接材料量差和价差是多少？",
             "量差、价差公式如下：", "材料价格差异 = 实际数量 * （实际价格 - 标准价格 ）",
             "材料数量差异 = （实际数量 - 标准数量）* 标准价格 ",
             "直接材料价格差异 = 1050 * ( 2.1 - 2) = 105", "直接材料数量差异 = ( 1050 - 10 * 100 ) * 2 = 100",
             ""}));
}

// The actual wage rate is not typed but derived, 5610/1100 = 5.1, and is shown as the unworked
// quotient. The hours are therefore a divisor and may not be 0. Check: 5610 paid less 100 x 50 =
// 5000 allowed is 610 = 110 + 500.
TEST(CostVariance, LabourWorkedSolution) {
    // wage rate 1100 x (5610/1100 - 5) = 1100 x 0.1 = 110; efficiency (1100 - 10 x 100) x 5 = 500
    EXPECT_EQ(
        compose("salary", boxes({"100", "1100", "5610", "50", "10", "5"})),
        utf8Lines(
            {"已知条件：",
             "本月生产产品100件，实际使用工时1100小时，支付工资5610元；直接人工的标准成本为50元/件，"
             "即每件产品标准工时为10小时，标准工资率为5元/小时。问直接人工工资率差和人工效率差异是多少？",
             "工资率差异、人工效率差异公式如下：", "工资率差异 = 实际工时 * （实际工资率 - 标准工资率 ）",
             "人工效率差异 = （实际工时 - 标准工时）* 标准工资率 ",
             "工资率差异 = 1100 * ( 5610/1100 - 5) = 110", "人工效率差异 = ( 1100 - 10 * 100 ) * 5 = 500",
             ""}));
}

// Built like the labour case with the actual rate 3520/1100 = 3.2. Check: 3520 less 100 x 30 =
// 3000 is 520 = 220 + 300.
TEST(CostVariance, VariableOverheadWorkedSolution) {
    // spending 1100 x (3520/1100 - 3) = 1100 x 0.2 = 220; efficiency (1100 - 10 x 100) x 3 = 300
    EXPECT_EQ(compose("varymanu", boxes({"100", "1100", "3520", "30", "10", "3"})),
              utf8Lines({"已知条件：",
                         "本月生产产品100件，实际使用工时1100小时，实际发生变动制造费用3520元；变动制造费用标"
                         "准成本为30元/件，"
                         "即每件产品标准工时为10小时，标准的变动制造费用分配率为3元/"
                         "小时。问变动制造费用耗费差异和效率差异是多少？",
                         "变动费用耗费差异、变动费用效率差异公式如下：",
                         "变动费用耗费差异 = 实际工时 * （变动费用实际分配率 - 变动费用标准工资率 ）",
                         "变动费用效率差异 = （实际工时 - 标准工时）* 变动费用标准工资率 ",
                         "变动费用耗费差异 = 1100 * ( 3520/1100 - 3) = 220",
                         "变动费用效率差异 = ( 1100 - 10 * 100 ) * 3 = 300", ""}));
}

// The actual hours, 3800, stand in the sentence but enter neither variance; the volume variance
// sets capacity hours against standard hours. Check: 5600 less 400 x 12 = 4800 is 800 = -400 +
// 1200.
TEST(CostVariance, FixedOverheadTwoFactorsWorkedSolution) {
    // spending 5600 - 5000 x 1.2 = -400; volume (5000 - 10 x 400) x 1.2 = 1200
    EXPECT_EQ(
        compose("twofactors", boxes({"400", "5600", "3800", "500", "5000", "12", "10", "1.2"})),
        utf8Lines(
            {"已知条件：",
             "本月实际产量400件，发生固定制造成本5600元，实际工时为3800小时；企业生产能量为500件，"
             "生产能量工时为5000小时；每件产品固定制造费用标准成本为12元/件，即每件产品标准工时为10小时，"
             "标准分配率为1.2元/小时。问固定制造费用耗费差异、能量差异是多少？",
             "固定制造费用耗费差异、固定制造费用能量差异公式如下：",
             "固定制造费用耗费差异 = 固定制造费用实际数 - 固定制造费用预算数",
             "固定制造费用能量差异 = （生产能量工时 - 实际产量标准工时）* 固定制造费用标准分配率 ",
             "固定制造费用耗费差异 = 5600 - 5000 * 1.2 = -400",
             "固定制造费用能量差异 = ( 5000 - 10 * 400 ) * 1.2 = 1200", ""}));
}

// Takes the same eight figures as the two-factor case. Here the actual hours do count: they split
// the span from 5000 capacity hours to 4000 standard hours at 3800, and so may give parts of
// opposite sign.
TEST(CostVariance, FixedOverheadThreeFactorsWorkedSolution) {
    // spending -400; idle capacity (5000 - 3800) x 1.2 = 1440; efficiency (3800 - 4000) x 1.2 = -240;
    // 1440 - 240 = 1200, the two-factor volume variance
    EXPECT_EQ(
        compose("threefactors", boxes({"400", "5600", "3800", "500", "5000", "12", "10", "1.2"})),
        utf8Lines(
            {"已知条件：",
             "本月实际产量400件，发生固定制造成本5600元，实际工时为3800小时；企业生产能量为500件，"
             "生产能量工时为5000小时；每件产品固定制造费用标准成本为12元/件，即每件产品标准工时为10小时，"
             "标准分配率为1.2元/小时。问固定制造费用耗费差异、闲置能量差异、效率差异是多少？",
             "固定制造费用耗费差异、固定制造费用能量差异公式如下：",
             "固定制造费用耗费差异 = 固定制造费用实际数 - 固定制造费用预算数",
             "固定制造费用闲置能量差异 = （生产能量工时 - 实际工时）* 固定制造费用标准分配率 ",
             "固定制造费用效率差异 = （实际工时 - 实际产量标准工时） * 固定制造费用标准分配率",
             "固定制造费用耗费差异 = 5600 - 5000 * 1.2 = -400",
             "固定制造费用闲置能量差异 = ( 5000 - 3800 ) * 1.2 = 1440",
             "固定制造费用效率差异 = ( 3800 - 10 * 400 ) * 1.2 = -240", ""}));
}

TEST(CostVariance, VarianceShownRoundedInShortestForm) {
    struct Case {
        const char* price;
        const char* expected;
    };
    // price variance = 1 x (price - 0)
    for (const Case& c : {Case{"7.126", "7.13"}, Case{"2.50", "2.5"}, Case{"-200", "-200"},
                          Case{"0.004", "0"}, Case{"-0.004", "0"}, Case{"1234567.891", "1234567.89"}}) {
        // With quantity 1 and every standard at 0, the price variance equals the typed price, so
        // only the formatting is under test.
        const QStringList lines = compose("material", boxes({"0", "1", c.price, "0", "0", "0"}));
        ASSERT_GE(lines.size(), 2);
        // Counted from the end: the empty closing paragraph, the quantity variance, then the price
        // variance.
        EXPECT_TRUE(lines[lines.size() - 3].endsWith(QStringLiteral(" = ") + QString::fromUtf8(c.expected)))
            << c.price << " -> " << lines[lines.size() - 3].toStdString();
    }
}

// Every divisor of the models: zero, or a result too large for a number, gives no solution.
struct FailureCase {
    const char* name;
    const char* model;
    std::vector<const char*> typed;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ComputationFails : public ::testing::TestWithParam<FailureCase> {};

// Calls composeTextSolution directly, because compose would record the missing text as a failure.
TEST_P(ComputationFails, GivesNoSolution) {
    const FailureCase& c = GetParam();
    EXPECT_FALSE(composeTextSolution(model(c.model), boxes(c.typed)).has_value());
}

// Itself a valid double, 1e300, so it is accepted as a figure and only a product of two of them
// overflows.
const std::string Huge = "1" + std::string(300, '0');

// A fee of 100% makes 1 - F zero, so 1000 x (1 - 1) is a zero divisor although the amount is not.
// A lone "." counts as 0 and fails like a typed zero. The material and fixed overhead models are
// absent because they divide by nothing.
INSTANTIATE_TEST_SUITE_P(
    DecisionModels, ComputationFails,
    ::testing::Values(
        // The amount is not cancelled before dividing.
        FailureCase{"LoanAmountZero", "longloan", {"0", "10", "5", "0.5", "33"}},
        FailureCase{"LoanFeeHundredPercent", "longloan", {"1000", "10", "5", "100", "33"}},
        FailureCase{"BondPriceZero", "coupon", {"500", "0", "10", "2", "25"}},
        FailureCase{"BondFeeHundredPercent", "coupon", {"500", "600", "10", "100", "25"}},
        FailureCase{"PreferredPriceZero", "previlige", {"100", "0", "4", "12"}},
        FailureCase{"PreferredFeeHundredPercent", "previlige", {"100", "120", "100", "12"}},
        FailureCase{"CommonStockPriceZero", "commonstock", {"0", "5", "10", "3"}},
        FailureCase{"CommonStockFeeHundredPercent", "commonstock", {"1000", "100", "10", "3"}},
        FailureCase{"RetainedProfitZero", "remainedprofit", {"0", "10", "3"}},
        FailureCase{"RetainedProfitLoneDot", "remainedprofit", {".", "10", "3"}},
        FailureCase{"WeightedTotalZero",
                    "comprehensivecost",
                    {"0", "200", "300", "100", "300", "100", "6", "8", "10", "12", "11"}},
        FailureCase{"LabourHoursZero", "salary", {"100", "0", "5610", "50", "10", "5"}},
        FailureCase{"OverheadHoursZero", "varymanu", {"100", "0", "3520", "30", "10", "3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain test, so it runs under ComputationFails, while the cases above run under
// DecisionModels/ComputationFails. A filter meant for both must match both names.
TEST(ComputationFails, OverflowGivesNoSolution) {
    // 1e300 x (1e300 - 0) is beyond any number: no "inf" in the text.
    const QByteArray huge = QByteArray::fromStdString(Huge);
    EXPECT_FALSE(composeTextSolution(model("material"),
                                     boxes({"0", huge.constData(), huge.constData(), "0", "0", "0"}))
                     .has_value());
    // Boxes 5 and 8 are capacity hours and standard rate, whose product is the budget. It
    // overflows at 1e300 x 1e300, and the zeros elsewhere do not hide that.
    EXPECT_FALSE(composeTextSolution(model("twofactors"), boxes({"0", "0", "0", "0", huge.constData(), "0",
                                                                 "0", huge.constData()}))
                     .has_value());
}
