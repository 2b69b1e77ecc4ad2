/*
 * Holds the text-solution models as data and runs them all through the same few functions. The
 * models are built once into a static vector, from which findTextModel picks one by name.
 * checkTextModelInputs applies the kind of check the model asks for, and composeTextSolution turns
 * the typed texts into figures, computes the formatted results and fills the solution lines. It
 * does not run the check itself, so the check has to come first. Placeholder {n} is f[n - 1] in a
 * model's lambda and {rn} is the n-th result, so sentence, solution lines, box count and lambda
 * must change together.
 */
#include "decisions/TextModels.h"

#include "numbers/NumberFormat.h"
#include "decisions/DecisionMath.h"
#include "decisions/SolutionText.h"
#include "decisions/WeightedCost.h"

namespace {

using Figures = std::vector<double>;

// Shared by singleCost() and variance(), which copy it into their models. These strings are set up
// during static initialisation, so textModels() must not be called first from another file's
// static initialiser.
const CheckMessages RecordMessages{QStringLiteral("数据不能为空，请重录"),
                                   QStringLiteral("数据格式不合法，请重录"), QStringLiteral("数据录入")};
const QString AnalysisFailure = QStringLiteral("分析过程出现异常，请重试");
const QString AnalysisFailureTitle = QStringLiteral("分析过程异常");
const QString ExitWide = QStringLiteral("退    出");
const QString ExitNarrow = QStringLiteral("退   出");

// Percent figures enter the formulas as fractions.
double pct(double typed) {
    // A typed 6 for 6% becomes 0.06. Apply it once per figure, and not to amounts, hours or
    // prices.
    return typed / 100;
}

// A cost of capital as the last line shows it: a percentage with two decimals.
QStringList costResult(double value) {
    // The list has one entry, so the solution lines of a cost model can refer to {r1} only. The
    // value is a fraction here, not a typed percentage.
    return {formatGroupedPercent(finiteOrFail(value))};
}

QStringList varianceResults(std::initializer_list<double> values) {
    // The order of the values fixes their numbers: the first becomes {r1}, the second {r2}. One
    // value that is not finite ends the whole list by an exception, so no partial results come
    // back.
    QStringList out;
    for (double v : values)
        out << formatVariance(finiteOrFail(v));
    return out;
}

// The single-cost windows share their first and last lines: the data, "解：", the heading and formula,
// the legend after "式中：" and the cost.
TextModel singleCost(DecisionModel model, const char* name, const char* caption, const char* sentence,
                     int boxes, const QString& exitCaption, const QString& failureText, const char* problem,
                     const char* heading, const char* formula, QStringList legend,
                     std::function<double(const Figures&)> cost) {
    // The char pointers are read as UTF-8 and copied into QStrings, so the model keeps no pointer
    // to the arguments.
    TextModel m;
    m.name = QString::fromUtf8(name);
    m.caption = QString::fromUtf8(caption);
    m.model = model;
    m.sentence = QString::fromUtf8(sentence);
    m.boxCount = boxes;
    m.exitCaption = exitCaption;
    m.check = TextModel::Check::AllEmptyFirst;
    m.messages = RecordMessages;
    m.failureText = failureText;
    m.failureTitle = AnalysisFailureTitle;
    // This is the paragraph order of the document. The box placeholders stand in the problem line;
    // the legend may have as many entries as the formula has symbols.
    m.solution << QStringLiteral("已知条件：") << QString::fromUtf8(problem) << QStringLiteral("解：")
               << QString::fromUtf8(heading) << QString::fromUtf8(formula) << QStringLiteral("式中：")
               << legend << QStringLiteral("C = {r1}");
    // The computation is moved into the closure, so the model owns it and stays usable after this
    // function returns. The wrapper turns the bare number into the formatted {r1}, and a failure
    // in either step leaves through the same exception.
    m.results = [cost = std::move(cost)](const Figures& f) { return costResult(cost(f)); };
    return m;
}

// The variance windows: the data, the heading, the formulas and one result line per variance, every line
// ended by a carriage return.
TextModel variance(DecisionModel model, const char* name, const char* caption, const char* sentence,
                   int boxes, const QString& exitCaption, const char* problem, const char* heading,
                   QStringList formulas, QStringList resultLines,
                   std::function<QStringList(const Figures&)> results) {
    // The formulas are plain wording without placeholders, while each result line repeats its
    // formula with the typed figures and ends in its own {rn}.
    TextModel m;
    m.name = QString::fromUtf8(name);
    m.caption = QString::fromUtf8(caption);
    m.model = model;
    m.sentence = QString::fromUtf8(sentence);
    m.boxCount = boxes;
    m.exitCaption = exitCaption;
    m.check = TextModel::Check::AllEmptyFirst;
    m.messages = RecordMessages;
    m.failureText = AnalysisFailure;
    m.failureTitle = AnalysisFailureTitle;
    // Both lists are spliced in whole, so two or three variances need no other change here,
    // provided that the lambda returns as many values as the result lines name.
    m.solution << QStringLiteral("已知条件：") << QString::fromUtf8(problem) << QString::fromUtf8(heading)
               << formulas << resultLines;
    m.breakAfterLast = true;
    // Stored without a wrapper, unlike a single cost, because these lambdas already return
    // formatted strings.
    m.results = std::move(results);
    return m;
}

// Built by hand because it fits neither helper: the boxes are checked one by one with messages of
// its own, and the result stands at the end of the line that shows the calculation. For a total of
// 100 with amounts 40, 30, 10, 15, 5 and costs 5, 6, 10, 12, 11 percent, the terms are 2 + 1.8 + 1
// + 1.8 + 0.55, which gives 7.15%.
TextModel comprehensiveCost() {
    TextModel m;
    m.name = QStringLiteral("comprehensivecost");
    m.caption = QStringLiteral("综合资金成本");
    m.model = DecisionModel::WeightedCapitalCost;
    m.sentence = QStringLiteral("某公司共有长期资本（帐面价值）{1}万元，其中长期借款{2}万元、\n"
                                "债券{3}万元、优先股{4}万元、普通股{5}万元、留用\n"
                                "利润{6}万元，其成本分别为{7}%、{8}%、{9}%、\n"
                                "{10}%、{11}%。该公司的综合资金成本为多少？");
    m.boxCount = 11;
    m.exitCaption = ExitNarrow;
    m.check = TextModel::Check::BoxByBox;
    m.messages = {QStringLiteral("数据不能为空，请录入"), QStringLiteral("数据格式不合法，请重新录入"),
                  QStringLiteral("录入数据")};
    m.failureText = AnalysisFailure;
    m.failureTitle = QStringLiteral("分析异常");
    m.solution << QStringLiteral("已知条件：")
               << QStringLiteral(
                      "某公司共有长期资本（帐面价值）{1}万元，其中长期借款{2}万元、债券{3}万元、"
                      "优先股{4}万元、普通股{5}万元、留用利润{6}万元，其成本分别为{7}%、{8}%、{9}%、"
                      "{10}%、{11}%。该公司的综合资金成本为多少？")
               << QStringLiteral("综合资金成本计算公式如下：") << QStringLiteral("Cw = ΣCiWi")
               << QStringLiteral("式中： Cw ------- 加权平均资本成本；")
               << QStringLiteral("       Ci ------- 第i种个别资本成本；")
               << QStringLiteral("       Wi ------- 第i种个别资本占全部资本的比重（权数）。")
               << QStringLiteral("加权平均资本成本 = {7}% * {2}/{1} + {8}% * {3}/{1} + {9}% * {4}/{1} + "
                                 "{10}% * {5}/{1} + {11}% * {6}/{1} = {r1}");
    // f[1] to f[5] are the amounts and f[6] to f[10] their costs in the same order of sources. The
    // costs go in as typed: weightedAverageCost divides by 100 itself, so pct() here would scale
    // them twice.
    m.results = [](const Figures& f) {
        return costResult(
            weightedAverageCost(f[0], {f[1], f[2], f[3], f[4], f[5]}, {f[6], f[7], f[8], f[9], f[10]}));
    };
    return m;
}

// Shared by the two-factor and three-factor models. It ends in a line break so that the question
// each of them appends starts on a new line of the window.
const char* const FixedOverheadSentence =
    "本月实际产量{1}件，发生固定制造成本{2}元，实际工时为{3}小时；\n"
    "企业生产能量为{4}件，生产能量工时{5}小时；每件产品固定制造费用标准成本为\n"
    "{6}元/件，即每件产品标准工时为{7}小时，标准分配率为{8}元/小时。\n";

// The names given here are the lookup keys. findTextModel returns the first match, so a repeated
// name would hide the later model.
std::vector<TextModel> buildModels() {
    std::vector<TextModel> models;
    // An amount of 100 at 8% with a fee of 1% and a tax rate of 25% costs 100 * 0.08 * 0.75 / (100
    // * 0.99) = 6 / 99, or 6.06%. The term in box 3 appears in the text but does not enter the
    // cost, since the interest is taken per year.
    models.push_back(singleCost(
        DecisionModel::LongLoanCost, "longloan", "长期借款成本分析一",
        "某企业取得长期借款{1}万元，年利率{2}%，期限{3}年，每年付息一次，到期一次还\n"
        "本。筹措这笔借款的费用率为{4}%，企业所得税率为{5}%。这笔长期借款的成本是多少？",
        5, ExitNarrow, AnalysisFailure,
        "某企业取得长期借款{1}万元，年利率{2}%，期限{3}年，每年付息一次，到期一次还本。筹措这笔借款的费用率为"
        "{4}%，企业所得税率为{5}%。问这笔长期借款的成本是多少？",
        "长期借款成本计算公式如下：", "C = I ( 1 - T ) / L ( 1 - F )",
        {QStringLiteral("C ------ 长期借款成本"), QStringLiteral("I ------ 长期借款年利息"),
         QStringLiteral("T ------ 企业所得税税率"), QStringLiteral("L ------ 长期借款筹资额"),
         QStringLiteral("F ------ 长期借款筹资费用率")},
        // The amount stands on both sides and is not cancelled: a zero amount is an error, not a cost.
        [](const Figures& f) { return divide(f[0] * pct(f[1]) * (1 - pct(f[4])), f[0] * (1 - pct(f[3]))); }));
    // Interest is earned on the face value in box 1, but the money raised is the issue price in
    // box 2, so the amounts do not cancel. Face 100, price 110, coupon 10%, fee 2% and tax 25%
    // give 7.5 / 107.8, or 6.96%.
    models.push_back(singleCost(
        DecisionModel::BondCost, "coupon", "债券成本分析一",
        "某公司发行总面额为{1}万元的债券，总价格为{2}万元，票面利率{3}%，\n"
        "发行费用占发行价格的{4}%，公司所得税税率为{5}%，债券成本是多少？",
        5, ExitNarrow, QStringLiteral("分析过程异常，请重试"),
        "某公司发行总面额为{1}万元的债券，总价格{2}万元，票面利率{3}%，发行费用占发行价格的{4}%"
        "，企业所得税率为"
        "{5}%。问这债券的成本是多少？",
        "债券成本计算公式如下：", "C = I ( 1 - T ) / L ( 1 - F )",
        {QStringLiteral("C ------ 债券成本"), QStringLiteral("I ------ 债券年利息"),
         QStringLiteral("T ------ 企业所得税税率"), QStringLiteral("L ------ 债券筹资额"),
         QStringLiteral("F ------ 债券筹资费用率")},
        [](const Figures& f) { return divide(f[0] * pct(f[2]) * (1 - pct(f[4])), f[1] * (1 - pct(f[3]))); }));
    // Here the fee is box 3 and the dividend rate box 4, the reverse of the bond model. There is
    // no tax factor, because preferred dividends are paid from profit after tax. Par 100, price
    // 120, fee 5% and rate 10% give 10 / 114, or 8.77%.
    models.push_back(
        singleCost(DecisionModel::PreferredStockCost, "previlige", "优先股成本分析一",
                   "某公司发行优先股总面额为{1}万元，总价为{2}万元，筹资费用率为{3}%，\n"
                   "规定年股利率为{4}%。优先股成本为多少？",
                   4, ExitWide, AnalysisFailure,
                   "某公司发行优先股总面额为{1}万元，总价格为{2}万元，筹资费为率{3}%，规定年股利率为{4}%"
                   "。问优先股成本是多少？",
                   "优先股成本计算公式如下：", "C = D / P ( 1 - F )",
                   {QStringLiteral("C ------ 优先股成本"), QStringLiteral("D ------ 优先股年股利"),
                    QStringLiteral("P ------ 优先股筹资额"), QStringLiteral("F ------ 优先股筹资费用率")},
                   [](const Figures& f) { return divide(f[0] * pct(f[3]), f[1] * (1 - pct(f[2]))); }));
    // Growth is added after the division, so the fee does not scale it. An amount of 100 with a
    // fee of 4%, a first dividend of 12% and growth of 5% gives 12 / 96 + 0.05, or 17.5%.
    models.push_back(singleCost(
        DecisionModel::CommonStockCost, "commonstock", "普通股成本分析一",
        "某公司发行普通股总价格为{1}万元，筹资费用率为{2}%，第一年股利率为{3}%\n"
        "以后每年增长{4}%。普通股成本为多少？",
        4, ExitWide, AnalysisFailure,
        "某公司发行普通股总价格为{1}万元，筹资费为率{2}%，第一年股利率为{3}%，以后每年增长{4}%"
        "。问普通股成本是多少？",
        "普通股成本计算公式如下：", "C = D / P ( 1 - F )\u3000+ G",
        {QStringLiteral("C ------ 普通股成本"), QStringLiteral("D ------ 普通股第一年股利"),
         QStringLiteral("P ------ 普通股筹资额"), QStringLiteral("F ------ 普通股筹资费用率"),
         QStringLiteral("G ------ 普通股股利年增长率")},
        [](const Figures& f) { return divide(f[0] * pct(f[2]), f[0] * (1 - pct(f[1]))) + pct(f[3]); }));
    // Retained profit is not issued, so there is no fee in the divisor. The amount is still
    // divided by itself, which makes an amount of zero fail instead of yielding a cost. For 50
    // with 10% and 4% the result is 5 / 50 + 0.04, or 14%.
    models.push_back(singleCost(
        DecisionModel::RetainedProfitCost, "remainedprofit", "留用利润成本分析一",
        "某公司留用利润总金额为{1}万元，第一年股利率为{2}%，以后每年增长{3}%\n"
        "，留用利润资金成本为多少？",
        3, ExitWide, AnalysisFailure,
        "某公司留用利润总金额为{1}万元，第一年股利率为{2}%，以后每年增长{3}%。问留用利润成本是多少？",
        "留用利润成本计算公式如下：", "C = D / P \u3000+ G",
        {QStringLiteral("C ------ 留用利润成本"), QStringLiteral("D ------ 普通股第一年股利"),
         QStringLiteral("P ------ 普通股筹资额"), QStringLiteral("G ------ 普通股股利年增长率")},
        [](const Figures& f) { return divide(f[0] * pct(f[1]), f[0]) + pct(f[2]); }));
    models.push_back(comprehensiveCost());

    // The standard cost per product in box 4 is only shown in the text; the variances use its two
    // factors, boxes 5 and 6.
    models.push_back(variance(
        DecisionModel::MaterialVariance, "material", "直接材料差异分析",
        "本月生产产品{1}件，使用材料{2}千克，材料单价为{3}元/千克；\n"
        "直接材料的单位产品标准成本为{4}元，即每件产品耗用{5}千克直接材料，\n"
        "每千克材料的标准价格为{6}元。直接材料价差和量差是多少？",
        6, ExitNarrow,
        "本月生产产品{1}件，使用材料{2}千克，材料单价为{3}元/千克；直接材料的单位产品标准成本为{4}元，"
        "即每件产品耗用{5}千克直接材料，每千克材料的标准价格为{6}元。问直接材料量差和价差是多少？",
        "量差、价差公式如下：",
        {QStringLiteral("材料价格差异 = 实际数量 * （实际价格 - 标准价格 ）"),
         QStringLiteral("材料数量差异 = （实际数量 - 标准数量）* 标准价格 ")},
        {QStringLiteral("直接材料价格差异 = {2} * ( {3} - {6}) = {r1}"),
         QStringLiteral("直接材料数量差异 = ( {2} - {5} * {1} ) * {6} = {r2}")},
        [](const Figures& f) {
            // The price variance is taken at the actual quantity and the quantity variance at the
            // standard price, so together they make up actual cost less standard cost. For 100
            // products, 620 kg at 5, and a standard of 6 kg at 4, they are 620 * (5 - 4) = 620 and
            // (620 - 600) * 4 = 80.
            return varianceResults({f[1] * (f[2] - f[5]), (f[1] - f[4] * f[0]) * f[5]});
        }));
    // Box 3 holds the wages in total, not a rate, so the result line has to print {3}/{2} where
    // the material model prints a price.
    models.push_back(variance(
        DecisionModel::LabourVariance, "salary", "直接人工差异分析",
        "本月生产产品{1}件，实际使用工时{2}小时，支付工资{3}元；\n"
        "直接人工的标准成本为{4}元/件，即每件产品标准工时为{5}小时，\n"
        "标准工资率为{6}元/小时。直接人工工资率差异和人工效率差异是多少？",
        6, ExitNarrow,
        "本月生产产品{1}件，实际使用工时{2}小时，支付工资{3}元；直接人工的标准成本为{4}元/件，"
        "即每件产品标准工时为{5}小时，标准工资率为{6}元/小时。问直接人工工资率差和人工效率差异是多少？",
        "工资率差异、人工效率差异公式如下：",
        {QStringLiteral("工资率差异 = 实际工时 * （实际工资率 - 标准工资率 ）"),
         QStringLiteral("人工效率差异 = （实际工时 - 标准工时）* 标准工资率 ")},
        {QStringLiteral("工资率差异 = {2} * ( {3}/{2} - {6}) = {r1}"),
         QStringLiteral("人工效率差异 = ( {2} - {5} * {1} ) * {6} = {r2}")},
        // The actual wage rate is the wages over the actual hours.
        [](const Figures& f) {
            // Zero actual hours leave no wage rate, and that fails the whole solution, the
            // efficiency variance included. For 100 products, 210 hours, wages of 2310, and a
            // standard of 2 hours at 10, the results are 210 * (11 - 10) = 210 and (210 - 200) *
            // 10 = 100.
            return varianceResults({f[1] * (divide(f[2], f[1]) - f[5]), (f[1] - f[4] * f[0]) * f[5]});
        }));
    models.push_back(variance(
        DecisionModel::VariableOverheadVariance, "varymanu", "变动制造费用差异分析",
        "本月生产产品{1}件，实际使用工时{2}小时，实际发生变动制造费用{3}元；\n"
        "变动制造费用标准成本为{4}元/件，即每件产品标准工时为{5}小时，标准的变动\n"
        "制造费用分配率为{6}元/小时。变动制造费用耗费差异和效率差异是多少？",
        6, ExitNarrow,
        "本月生产产品{1}件，实际使用工时{2}小时，实际发生变动制造费用{3}元；变动制造费用标准成本为{4}元/件，"
        "即每件产品标准工时为{5}小时，标准的变动制造费用分配率为{6}元/"
        "小时。问变动制造费用耗费差异和效率差异是多少？",
        "变动费用耗费差异、变动费用效率差异公式如下：",
        {QStringLiteral("变动费用耗费差异 = 实际工时 * （变动费用实际分配率 - 变动费用标准工资率 ）"),
         QStringLiteral("变动费用效率差异 = （实际工时 - 标准工时）* 变动费用标准工资率 ")},
        {QStringLiteral("变动费用耗费差异 = {2} * ( {3}/{2} - {6}) = {r1}"),
         QStringLiteral("变动费用效率差异 = ( {2} - {5} * {1} ) * {6} = {r2}")},
        [](const Figures& f) {
            // The same arithmetic as for labour, with the overhead spent in place of the wages.
            // For 50 products, 120 hours, 600 spent, and a standard of 2 hours at 4, the results
            // are 120 * (5 - 4) = 120 and (120 - 100) * 4 = 80.
            return varianceResults({f[1] * (divide(f[2], f[1]) - f[5]), (f[1] - f[4] * f[0]) * f[5]});
        }));
    // The joined QByteArray is a temporary that lives to the end of this statement. That is long
    // enough, because variance() copies its bytes into a QString before returning.
    models.push_back(variance(
        DecisionModel::TwoFactorVariance, "twofactors", "二因素分析法",
        (QByteArray(FixedOverheadSentence) + "固定制造费用耗费差异、能量差异是多少？").constData(), 8,
        ExitWide,
        "本月实际产量{1}件，发生固定制造成本{2}元，实际工时为{3}小时；企业生产能量为{4}件，生产能量工时为{5}"
        "小时；"
        "每件产品固定制造费用标准成本为{6}元/件，即每件产品标准工时为{7}小时，标准分配率为{8}元/小时。"
        "问固定制造费用耗费差异、能量差异是多少？",
        "固定制造费用耗费差异、固定制造费用能量差异公式如下：",
        {QStringLiteral("固定制造费用耗费差异 = 固定制造费用实际数 - 固定制造费用预算数"),
         QStringLiteral(
             "固定制造费用能量差异 = （生产能量工时 - 实际产量标准工时）* 固定制造费用标准分配率 ")},
        {QStringLiteral("固定制造费用耗费差异 = {2} - {5} * {8} = {r1}"),
         QStringLiteral("固定制造费用能量差异 = ( {5} - {7} * {1} ) * {8} = {r2}")},
        // The budget is the hours at capacity times the standard rate.
        [](const Figures& f) {
            // Actual hours, box 3, play no part here. For 400 units, 1600 spent, 1000 hours at
            // capacity, 2 standard hours per unit and a rate of 1.5, the results are 1600 - 1500 =
            // 100 and (1000 - 800) * 1.5 = 300.
            return varianceResults({f[1] - f[4] * f[7], (f[4] - f[6] * f[0]) * f[7]});
        }));
    models.push_back(variance(
        DecisionModel::ThreeFactorVariance, "threefactors", "三因素分析法",
        (QByteArray(FixedOverheadSentence) + "固定制造费用耗费差异、闲置能量差异、效率差异是多少？")
            .constData(),
        8, ExitWide,
        "本月实际产量{1}件，发生固定制造成本{2}元，实际工时为{3}小时；企业生产能量为{4}件，生产能量工时为{5}"
        "小时；"
        "每件产品固定制造费用标准成本为{6}元/件，即每件产品标准工时为{7}小时，标准分配率为{8}元/小时。"
        "问固定制造费用耗费差异、闲置能量差异、效率差异是多少？",
        "固定制造费用耗费差异、固定制造费用能量差异公式如下：",
        {QStringLiteral("固定制造费用耗费差异 = 固定制造费用实际数 - 固定制造费用预算数"),
         QStringLiteral("固定制造费用闲置能量差异 = （生产能量工时 - 实际工时）* 固定制造费用标准分配率 "),
         QStringLiteral("固定制造费用效率差异 = （实际工时 - 实际产量标准工时） * 固定制造费用标准分配率")},
        {QStringLiteral("固定制造费用耗费差异 = {2} - {5} * {8} = {r1}"),
         QStringLiteral("固定制造费用闲置能量差异 = ( {5} - {3} ) * {8} = {r2}"),
         QStringLiteral("固定制造费用效率差异 = ( {3} - {7} * {1} ) * {8} = {r3}")},
        [](const Figures& f) {
            // The capacity variance of the two-factor model is split at the actual hours, so the
            // second and third results add up to it. With the figures of that example and 900
            // actual hours they are (1000 - 900) * 1.5 = 150 and (900 - 800) * 1.5 = 150.
            return varianceResults({f[1] - f[4] * f[7], (f[4] - f[2]) * f[7], (f[2] - f[6] * f[0]) * f[7]});
        }));
    return models;
}

} // namespace

const std::vector<TextModel>& textModels() {
    // Built on the first call and not changed afterwards, so references and pointers to its
    // elements stay valid while the program runs. Windows that keep a reference to their model
    // depend on this.
    static const std::vector<TextModel> models = buildModels();
    return models;
}

// The comparison is exact, including case. The pointer leads into the static vector, so the caller
// must not delete it.
const TextModel* findTextModel(const QString& name) {
    for (const TextModel& m : textModels())
        if (m.name == name) return &m;
    return nullptr;
}

std::optional<InputRefusal> checkTextModelInputs(const TextModel& model, const QStringList& boxes) {
    // The number of texts is not compared with boxCount here. The caller has to pass one text per
    // box, in box order, because the model lambdas index their figures without a bounds check.
    return model.check == TextModel::Check::BoxByBox ? checkBoxByBox(boxes, model.messages)
                                                     : checkAllEmptyFirst(boxes, model.messages);
}

std::optional<QString> composeTextSolution(const TextModel& model, const QStringList& boxes) {
    QStringList results;
    try {
        // All results are computed before the first line is filled, so a failure cannot leave a
        // half-written solution.
        results = model.results(figuresOf(boxes));
    } catch (const ComputationFailure&) {
        // Only a failed computation becomes an empty result; other exceptions pass on to the
        // caller.
        return std::nullopt;
    }
    QStringList lines;
    // Box texts go into the lines as typed, while the results come from the figures converted
    // above.
    for (const QString& line : model.solution)
        lines << fillSolutionLine(line, boxes, results);
    return joinSolutionLines(lines, model.breakAfterLast);
}
