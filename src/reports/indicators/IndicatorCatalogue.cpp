/*
 * Describes the fixed financial indicators as data and answers lookups on them; no value is
 * computed here. Small builders turn statement columns into terms, terms into sums and sums into
 * formulas, and build() lists the topics' rows through addTopic, which numbers them. Two further
 * lists hold indicators outside the topic rows, for beyondRows and basicIndex. Each list is built
 * once, on first use, and then only read, so callers may keep the pointers they get. reads() and
 * needsPrevious() tell from a formula which statements and periods it needs.
 */
#include "reports/indicators/IndicatorCatalogue.h"

#include "model/StatementRow.h"

#include <initializer_list>
#include <optional>

namespace {

using K = StatementKind;

// Looks the column's position up once, while the catalogue is built, so the name passed must be
// the exact column name of that statement. bs, ic and cf below fix the statement and leave the
// sign at +1 unless told otherwise.
Term term(StatementKind statement, const char16_t* column, int sign) {
    const QString name = QString::fromUtf16(column);
    return {statement, name, sign, StatementRow::columnPosition(statement, name)};
}
Term bs(const char16_t* column, int sign = 1) {
    return term(K::BalanceSheet, column, sign);
}
Term ic(const char16_t* column, int sign = 1) {
    return term(K::Income, column, sign);
}
Term cf(const char16_t* column, int sign = 1) {
    return term(K::CashFlow, column, sign);
}

ItemSum sum(std::initializer_list<Term> terms) {
    return ItemSum{QList<Term>(terms)};
}
// An empty sum stands for the constant 0. Rows built on it keep their place and number in the
// topic although no statement item feeds them.
ItemSum zero() {
    return ItemSum{};
}

Formula amount(ItemSum value) {
    Formula f;
    f.kind = FormulaKind::Amount;
    f.numerator = std::move(value);
    return f;
}

// The conditions in validWhen come on top of the zero-denominator rule, so most rows pass none.
Formula quotient(ItemSum numerator, ItemSum denominator, QList<ValidWhen> validWhen = {}) {
    Formula f;
    f.kind = FormulaKind::Quotient;
    f.numerator = std::move(numerator);
    f.denominator = std::move(denominator);
    f.validWhen = std::move(validWhen);
    return f;
}

// A flow of period k over a balance averaged over the ends of periods k and k+1.
Formula overAverage(ItemSum numerator, ItemSum balance) {
    Formula f = quotient(std::move(numerator), std::move(balance));
    f.averagedDenominator = true;
    return f;
}

// The argument is the rate's number within the same topic, counted from 1, not its running number
// in the catalogue.
Formula daysOf(int rateNumber) {
    Formula f;
    f.kind = FormulaKind::DaysOfRate;
    f.rateNumber = rateNumber;
    return f;
}

Formula growthOf(ItemSum x) {
    Formula f;
    f.kind = FormulaKind::Growth;
    f.numerator = std::move(x);
    return f;
}

// For kinds that carry no sums of their own; rateNumber stays 0 unless the kind builds on another
// row.
Formula special(FormulaKind kind, int rateNumber = 0) {
    Formula f;
    f.kind = kind;
    f.rateNumber = rateNumber;
    return f;
}

// Rejects 0 as well as negative sums, whereas notNegative lets 0 through. The two rows named
// 现金利息保障系数 differ in just this test on money funds.
ValidWhen positive(ItemSum s) {
    return {std::move(s), ValidWhen::Test::Positive};
}
ValidWhen notNegative(ItemSum s) {
    return {std::move(s), ValidWhen::Test::NotNegative};
}

// The way a standard is shown follows from the indicator's kind alone, so a new kind needs a case
// here; without one it falls through to the stored text.
StandardShown standardOf(IndicatorKind kind) {
    switch (kind) {
    case IndicatorKind::Amount:
        return StandardShown::AsStored;
    case IndicatorKind::Ratio:
        return StandardShown::Percent;
    case IndicatorKind::Multiple:
        return StandardShown::Number;
    case IndicatorKind::Days:
        return StandardShown::DaysScaled;
    }
    return StandardShown::AsStored;
}

// One line of a topic table as it is written in build(). The last field has a default, so that a
// row can leave it out.
struct Row {
    const char16_t* name;
    IndicatorKind kind;
    Formula formula;
    bool ungroupedInComprehensive = false;
};

// Numbers follow from position: the running number continues from what the list already holds,
// while the number in the topic restarts at 1. The profit topic has 6 rows, so the first
// profitability row gets 7 and 1. Moving a row or a whole call therefore renumbers what comes
// after it.
void addTopic(QList<IndicatorDef>& list, TopicId topic, std::initializer_list<Row> rows) {
    int inTopic = 0;
    for (const Row& r : rows) {
        IndicatorDef d;
        d.number = int(list.size()) + 1;
        d.numberInTopic = ++inTopic;
        d.topic = topic;
        d.name = QString::fromUtf16(r.name);
        d.kind = r.kind;
        d.formula = r.formula;
        d.tradeColumn = d.name; // every standard column is named like its indicator
        d.standard = standardOf(r.kind);
        d.ungroupedInComprehensive = r.ungroupedInComprehensive;
        list.append(d);
    }
}

// Adds the topics in the order of TopicId. Sums declared between the calls are shared by later
// topics, so a change to one of them reaches each row that uses it.
QList<IndicatorDef> build() {
    using IK = IndicatorKind;
    QList<IndicatorDef> list;

    const Term revenue = ic(u"一、营业收入");
    const Term netProfit = ic(u"四、净利润");
    const Term costOfSales = ic(u"减：营业成本");
    // Income tax counts as an expense here. The same six items are written out again in the first
    // cost-and-expense row and in buildBeyondRows, so a new definition has to be entered in all
    // three places.
    const ItemSum costAndExpense = sum({ic(u"减：营业成本"), ic(u"管理费用"), ic(u"销售费用"),
                                        ic(u"财务费用"), ic(u"营业税金及附加"), ic(u"减：所得税费用")});

    // The 减： in a column name is part of the name and has no effect on the sign; only the -1
    // subtracts. Non-operating income of 50 and expenditure of 20 give 30.
    addTopic(list, TopicId::Profit,
             {
                 {u"主营业务利润", IK::Amount, amount(zero())},
                 {u"其它业务利润", IK::Amount, amount(zero())},
                 {u"营业利润", IK::Amount, amount(sum({ic(u"二、营业利润")}))},
                 {u"营业外利润", IK::Amount, amount(sum({ic(u"加：营业外收入"), ic(u"减：营业外支出", -1)}))},
                 {u"利润总额", IK::Amount, amount(sum({ic(u"三、利润总额")}))},
                 {u"净利润", IK::Amount, amount(sum({netProfit}))},
             });

    // The first four rows divide by the revenue of the same period. The others set a whole
    // period's profit against a balance, which is averaged over two period ends: net profit 60
    // over balances of 600 and 400 gives 60 / 500 = 12%. Non-current assets are derived as total
    // less current assets.
    addTopic(
        list, TopicId::Profitability,
        {
            {u"营业净利率", IK::Ratio, quotient(sum({netProfit}), sum({revenue}))},
            {u"营业利润率", IK::Ratio, quotient(sum({ic(u"三、利润总额")}), sum({revenue}))},
            {u"主营业务利润率", IK::Ratio, quotient(zero(), sum({revenue}))},
            {u"营业毛利率", IK::Ratio, quotient(sum({revenue, ic(u"减：营业成本", -1)}), sum({revenue}))},
            {u"总资产净利率", IK::Ratio, overAverage(sum({netProfit}), sum({bs(u"资产总计")}))},
            {u"无形资产净利率", IK::Ratio, overAverage(sum({netProfit}), sum({bs(u"无形资产")}))},
            {u"固定资产净利率", IK::Ratio, overAverage(sum({netProfit}), sum({bs(u"固定资产")}))},
            {u"长期股权投资净利率", IK::Ratio, overAverage(sum({netProfit}), sum({bs(u"长期股权投资")}))},
            {u"非流动资产净利率", IK::Ratio,
             overAverage(sum({netProfit}), sum({bs(u"资产总计"), bs(u"流动资产合计", -1)}))},
            {u"流动资产净利率", IK::Ratio, overAverage(sum({netProfit}), sum({bs(u"流动资产合计")}))},
            {u"存货净利率", IK::Ratio, overAverage(sum({netProfit}), sum({bs(u"存货")}))},
            {u"应收账款净利率", IK::Ratio, overAverage(sum({netProfit}), sum({bs(u"应收账款")}))},
            {u"短期投资净利率", IK::Ratio, overAverage(sum({netProfit}), sum({bs(u"交易性金融资产")}))},
        });

    const ItemSum currentLiabilities = sum({bs(u"流动负债合计")});
    // Balances here are those of the period end, not averaged. Interest cover adds the financial
    // expenses back to the profit: profit 80 and expenses 20 give 100 / 20 = 5. A loss, or
    // expenses of 0 or below, makes it undefined. The trailing true on the first row sets
    // ungroupedInComprehensive.
    addTopic(list, TopicId::Solvency,
             {
                 {u"资产负债率", IK::Ratio, quotient(sum({bs(u"负债合计")}), sum({bs(u"资产总计")})), true},
                 {u"流动比率", IK::Multiple, quotient(sum({bs(u"流动资产合计")}), currentLiabilities)},
                 {u"速动比率", IK::Multiple,
                  quotient(sum({bs(u"流动资产合计"), bs(u"存货", -1)}), currentLiabilities)},
                 {u"现金比率", IK::Multiple,
                  quotient(sum({bs(u"货币资金"), bs(u"交易性金融资产")}), currentLiabilities)},
                 {u"利息保障系数", IK::Multiple,
                  quotient(sum({ic(u"三、利润总额"), ic(u"财务费用")}), sum({ic(u"财务费用")}),
                           {notNegative(sum({ic(u"三、利润总额")})), positive(sum({ic(u"财务费用")}))})},
             });

    // Each turnover rate is followed by its days row, and daysOf names the rate by its number in
    // this topic: daysOf(13) in row 14 points at the inventory rate in row 13. Inserting or
    // removing a row shifts these numbers, so the arguments below it must be changed too.
    // Inventory and payables turn over against cost of sales, the other rates against revenue.
    addTopic(
        list, TopicId::Operations,
        {
            {u"总资产周转率", IK::Multiple, overAverage(sum({revenue}), sum({bs(u"资产总计")}))},
            {u"总资产周转天数", IK::Days, daysOf(1)},
            {u"无形资产周转率", IK::Multiple, overAverage(sum({revenue}), sum({bs(u"无形资产")}))},
            {u"无形资产周转天数", IK::Days, daysOf(3)},
            {u"固定资产周转率", IK::Multiple, overAverage(sum({revenue}), sum({bs(u"固定资产")}))},
            {u"固定资产周转天数", IK::Days, daysOf(5)},
            {u"长期股权投资周转率", IK::Multiple, overAverage(sum({revenue}), sum({bs(u"长期股权投资")}))},
            {u"长期股权投资周转天数", IK::Days, daysOf(7)},
            {u"非流动资产周转率", IK::Multiple,
             overAverage(sum({revenue}), sum({bs(u"资产总计"), bs(u"流动资产合计", -1)}))},
            {u"非流动资产周转天数", IK::Days, daysOf(9)},
            {u"流动资产周转率", IK::Multiple, overAverage(sum({revenue}), sum({bs(u"流动资产合计")}))},
            {u"流动资产周转天数", IK::Days, daysOf(11)},
            {u"存货周转率", IK::Multiple, overAverage(sum({costOfSales}), sum({bs(u"存货")}))},
            {u"存货周转天数", IK::Days, daysOf(13)},
            {u"应收账款周转率", IK::Multiple, overAverage(sum({revenue}), sum({bs(u"应收账款")}))},
            {u"应收账款周转天数", IK::Days, daysOf(15)},
            {u"应付账款周转率", IK::Multiple, overAverage(sum({costOfSales}), sum({bs(u"应付账款")}))},
            {u"应付账款周转天数", IK::Days, daysOf(17)},
            {u"现金周转天数", IK::Days, special(FormulaKind::CashCycle)},
        });

    const ItemSum totalAssets = sum({bs(u"资产总计")});
    const ItemSum currentAssets = sum({bs(u"流动资产合计")});
    // Shares are taken from a single period end, so no previous balance sheet is needed. The first
    // two rows add up to 100%, because non-current assets are the total less the current assets.
    addTopic(list, TopicId::AssetStructure,
             {
                 {u"流动资产占总资产比例", IK::Ratio, quotient(currentAssets, totalAssets)},
                 {u"非流动资产占总资产比例", IK::Ratio,
                  quotient(sum({bs(u"资产总计"), bs(u"流动资产合计", -1)}), totalAssets)},
                 {u"货币资金占流动资产比例", IK::Ratio, quotient(sum({bs(u"货币资金")}), currentAssets)},
                 {u"应收账款占流动资产比例", IK::Ratio, quotient(sum({bs(u"应收账款")}), currentAssets)},
                 {u"存货占流动资产比例", IK::Ratio, quotient(sum({bs(u"存货")}), currentAssets)},
                 {u"固定资产占总资产比例", IK::Ratio, quotient(sum({bs(u"固定资产")}), totalAssets)},
                 {u"长期股权投资占总资产比例", IK::Ratio, quotient(sum({bs(u"长期股权投资")}), totalAssets)},
                 {u"无形资产占总资产比例", IK::Ratio, quotient(sum({bs(u"无形资产")}), totalAssets)},
             });

    const ItemSum equity = sum({bs(u"所有者权益（或股东权益）合计")});
    const ItemSum nonCurrentLiabilities = sum({bs(u"非流动负债合计")});
    // The first row is undefined when equity is 0 or negative. The three shares of equity at the
    // end carry no such condition, so negative equity still gives them a value and only 0 does
    // not. Some labels differ from the column they read, as 预收账款 does from 预收款项, so a column
    // cannot be worked out from its label.
    addTopic(
        list, TopicId::CapitalStructure,
        {
            {u"产权比例", IK::Ratio, quotient(sum({bs(u"负债合计")}), equity, {positive(equity)})},
            {u"流动负债占总负债比例", IK::Ratio, quotient(currentLiabilities, sum({bs(u"负债合计")}))},
            {u"短期银行借款占流动负债比例", IK::Ratio, quotient(sum({bs(u"短期借款")}), currentLiabilities)},
            {u"应付账款占流动负债比例", IK::Ratio, quotient(sum({bs(u"应付账款")}), currentLiabilities)},
            {u"应付票据占流动负债比例", IK::Ratio, quotient(sum({bs(u"应付票据")}), currentLiabilities)},
            {u"预收账款占流动负债比例", IK::Ratio, quotient(sum({bs(u"预收款项")}), currentLiabilities)},
            {u"应付工资及福利费用占流动负债比例", IK::Ratio,
             quotient(sum({bs(u"应付职工薪酬")}), currentLiabilities)},
            {u"应交税金占流动负债比例", IK::Ratio, quotient(sum({bs(u"应交税费")}), currentLiabilities)},
            {u"长期借款占长期负债比例", IK::Ratio, quotient(sum({bs(u"长期借款")}), nonCurrentLiabilities)},
            {u"应付债券占长期负债比例", IK::Ratio, quotient(sum({bs(u"应付债券")}), nonCurrentLiabilities)},
            {u"实收资本占所有者权益比例", IK::Ratio, quotient(sum({bs(u"实收资本（或股本）")}), equity)},
            {u"资本公积占所有者权益比例", IK::Ratio, quotient(sum({bs(u"资本公积")}), equity)},
            {u"未分配利润占所有者权益比例", IK::Ratio, quotient(sum({bs(u"未分配利润")}), equity)},
        });

    // 其他业务利润 is a constant 0 that holds its row. The other rows each show one income statement
    // item unchanged.
    addTopic(list, TopicId::Income,
             {
                 {u"营业收入", IK::Amount, amount(sum({revenue}))},
                 {u"其他业务利润", IK::Amount, amount(zero())},
                 {u"营业外收入", IK::Amount, amount(sum({ic(u"加：营业外收入")}))},
                 {u"投资收益", IK::Amount, amount(sum({ic(u"投资收益")}))},
             });

    addTopic(list, TopicId::CostExpense,
             {
                 {u"成本费用", IK::Amount,
                  amount(sum({ic(u"减：营业成本"), ic(u"管理费用"), ic(u"销售费用"), ic(u"财务费用"),
                              ic(u"营业税金及附加"), ic(u"减：所得税费用")}))},
                 {u"营业成本", IK::Amount, amount(sum({costOfSales}))},
                 {u"营业外支出", IK::Amount, amount(sum({ic(u"减：营业外支出")}))},
                 {u"营业费用", IK::Amount, amount(sum({ic(u"销售费用")}))},
                 {u"管理费用", IK::Amount, amount(sum({ic(u"管理费用")}))},
                 {u"财务费用", IK::Amount, amount(sum({ic(u"财务费用")}))},
             });

    // Inflow and outflow subtotals of operating, investing and financing activities, named once
    // because the amount rows and the ratio rows both use them.
    const Term oi = cf(u"经营活动现金流入小计"), oo = cf(u"经营活动现金流出小计");
    const Term ii = cf(u"投资活动现金流入小计"), io = cf(u"投资活动现金流出小计");
    const Term fi = cf(u"筹资活动现金流入小计"), fo = cf(u"筹资活动现金流出小计");
    const ItemSum cash = sum({bs(u"货币资金")});
    // The net flows are read from their own statement items, not worked out from the subtotals.
    // The overall ratio adds before it divides: inflows of 100, 20 and 30 over outflows of 80, 20
    // and 20 give 150 / 120 = 1.25. The cover rows take money funds from the balance sheet, and
    // the last one takes its divisor from the income statement, so this topic reads all three
    // statements.
    addTopic(list, TopicId::CashFlow,
             {
                 {u"净现金流量", IK::Amount, amount(sum({cf(u"现金及现金等价物净增加额")}))},
                 {u"经营活动现金净流量", IK::Amount, amount(sum({cf(u"经营活动产生的现金流量净额")}))},
                 {u"经营活动现金流入", IK::Amount, amount(sum({oi}))},
                 {u"经营活动现金流出", IK::Amount, amount(sum({oo}))},
                 {u"投资活动现金净流量", IK::Amount, amount(sum({cf(u"投资活动产生的现金流量净额")}))},
                 {u"投资活动现金流入", IK::Amount, amount(sum({ii}))},
                 {u"投资活动现金流出", IK::Amount, amount(sum({io}))},
                 {u"筹资活动现金净流量", IK::Amount, amount(sum({cf(u"筹资活动产生的现金流量净额")}))},
                 {u"筹资活动现金流入", IK::Amount, amount(sum({fi}))},
                 {u"筹资活动现金流出", IK::Amount, amount(sum({fo}))},
                 {u"总现金流入流出比", IK::Multiple, quotient(sum({oi, ii, fi}), sum({oo, io, fo}))},
                 {u"经营活动现金流入流出比", IK::Multiple, quotient(sum({oi}), sum({oo}))},
                 {u"投资活动现金流入流出比", IK::Multiple, quotient(sum({ii}), sum({io}))},
                 {u"筹资活动现金流入流出比", IK::Multiple, quotient(sum({fi}), sum({fo}))},
                 {u"现金流动负债保障系数", IK::Multiple, quotient(cash, currentLiabilities)},
                 {u"现金长期负债保障系数", IK::Multiple, quotient(cash, nonCurrentLiabilities)},
                 {u"现金总负债保障系数", IK::Multiple, quotient(cash, sum({bs(u"负债合计")}))},
                 {u"现金短期借款保障系数", IK::Multiple, quotient(cash, sum({bs(u"短期借款")}))},
                 {u"现金工资福利保障系数", IK::Multiple, quotient(cash, sum({bs(u"应付职工薪酬")}))},
                 {u"现金应付账款保障系数", IK::Multiple, quotient(cash, sum({bs(u"应付账款")}))},
                 {u"现金应付票据保障系数", IK::Multiple, quotient(cash, sum({bs(u"应付票据")}))},
                 {u"现金利息保障系数", IK::Multiple,
                  quotient(cash, sum({ic(u"财务费用")}), {positive(cash), positive(sum({ic(u"财务费用")}))})},
             });

    // E: operating profit before financial expenses, without the cost-split adjustments.
    const ItemSum beforeFinance =
        sum({revenue, ic(u"减：营业成本", -1), ic(u"销售费用", -1), ic(u"管理费用", -1)});
    // A copy, so that appending the financial expenses leaves beforeFinance as it is for the rows
    // below.
    ItemSum afterFinance = beforeFinance;
    afterFinance.terms.append(ic(u"财务费用", -1));
    // The safety margin names row 1, the break-even revenue, which must therefore stay first. With
    // revenue 1000, cost 600, selling and administrative expenses of 100 each and financial
    // expenses of 50, beforeFinance is 200 and afterFinance 150, so operating leverage is 400 /
    // 200 = 2 and financial leverage 200 / 150 = 1.33.
    addTopic(
        list, TopicId::Risk,
        {
            {u"盈亏平衡点营业收入", IK::Amount, special(FormulaKind::BreakEven)},
            {u"经营安全系数", IK::Multiple, special(FormulaKind::SafetyMargin, 1)},
            {u"经营杠杆系数", IK::Multiple, quotient(sum({revenue, ic(u"减：营业成本", -1)}), beforeFinance)},
            {u"财务杠杆系数", IK::Multiple, quotient(beforeFinance, afterFinance)},
        });

    // Growth divides by the absolute value of the older figure, so the sign shows the direction
    // even from a negative base: equity going from -50 to 100 gives 150 / 50 = 300%.
    addTopic(list, TopicId::Growth,
             {
                 {u"市场规模增长率", IK::Ratio, growthOf(sum({revenue}))},
                 {u"总资产规模增长率", IK::Ratio, growthOf(totalAssets)},
                 {u"资本规模增长率", IK::Ratio, growthOf(equity)},
                 {u"成本费用规模增长率", IK::Ratio, growthOf(costAndExpense)},
             });
    return list;
}

// An empty sum reads no statement, so constant rows do not cause one to be loaded on their
// account.
bool sumReads(const ItemSum& s, StatementKind statement) {
    for (const Term& t : s.terms)
        if (t.statement == statement) return true;
    return false;
}

// The indices of the index calculator that no topic shows, numbered 0 (outside the 104).
QList<IndicatorDef> buildOwnBasicIndices() {
    using IK = IndicatorKind;
    const ItemSum netProfit = sum({ic(u"四、净利润")});
    const ItemSum equity = sum({bs(u"所有者权益（或股东权益）合计")});
    const ItemSum cash = sum({bs(u"货币资金")});
    const ItemSum financialExpenses = sum({ic(u"财务费用")});
    const Row rows[] = {
        // Unlike the cash-flow topic's cover, money funds of 0 still give a value (0.00).
        {u"现金利息保障系数", IK::Multiple,
         quotient(cash, financialExpenses, {notNegative(cash), positive(financialExpenses)})},
        {u"权益报酬率", IK::Ratio, quotient(netProfit, equity)},
        {u"净收益营运指数", IK::Multiple, quotient(sum({ic(u"二、营业利润")}), sum({ic(u"三、利润总额")}))},
        {u"权益乘数", IK::Multiple, quotient(sum({bs(u"资产总计")}), equity)},
        {u"负债净利率", IK::Ratio, quotient(netProfit, sum({bs(u"负债合计")}))},
    };
    QList<IndicatorDef> list;
    for (const Row& r : rows) {
        // Number and standard column are left at their defaults, 0 and empty. The topic also stays
        // at its default, Profit, and means nothing for these entries: basicIndex finds them by
        // name alone.
        IndicatorDef d;
        d.name = QString::fromUtf16(r.name);
        d.kind = r.kind;
        d.formula = r.formula;
        list.append(d);
    }
    return list;
}

// Indicators of the profitability and growth topics outside their rows, numbered 0, without a standard.
QList<IndicatorDef> buildBeyondRows() {
    const ItemSum costAndExpense = sum({ic(u"减：营业成本"), ic(u"管理费用"), ic(u"销售费用"),
                                        ic(u"财务费用"), ic(u"营业税金及附加"), ic(u"减：所得税费用")});
    // Filled in by hand because no builder above makes this kind; the previous period's figure
    // comes from the same numerator.
    Formula overPrevious;
    overPrevious.kind = FormulaKind::OverPrevious;
    overPrevious.numerator = sum({bs(u"所有者权益（或股东权益）合计")});
    const struct {
        TopicId topic;
        Row row;
    } rows[] = {
        // Income tax is among the costs and expenses here.
        {TopicId::Profitability,
         {u"成本费用净利率", IndicatorKind::Ratio, quotient(sum({ic(u"四、净利润")}), costAndExpense)}},
        // Equity of the period over equity of the period before.
        {TopicId::Growth, {u"资本保值增值率", IndicatorKind::Ratio, overPrevious}},
    };
    QList<IndicatorDef> list;
    for (const auto& r : rows) {
        // The topic is set here because beyondRows selects by it, while addTopic is bypassed so
        // that these entries take no number.
        IndicatorDef d;
        d.topic = r.topic;
        d.name = QString::fromUtf16(r.row.name);
        d.kind = r.row.kind;
        d.formula = r.row.formula;
        list.append(d);
    }
    return list;
}

// The fifteen basic indices in their table order: the topic whose row computes the index, or none for the
// calculator's own rows.
struct BasicIndex {
    const char16_t* name;
    std::optional<TopicId> topic;
};
// Names that carry a topic must match the name of a row in that topic exactly, as find() compares
// whole names. 现金利息保障系数 is also a cash-flow row; leaving its topic empty is what selects the
// calculator's own formula.
const BasicIndex BasicIndices[] = {
    {u"营业净利率", TopicId::Profitability},
    {u"总资产净利率", TopicId::Profitability},
    {u"总资产周转率", TopicId::Operations},
    {u"流动资产周转率", TopicId::Operations},
    {u"存货周转率", TopicId::Operations},
    {u"应收账款周转率", TopicId::Operations},
    {u"非流动资产占总资产比例", TopicId::AssetStructure},
    {u"存货占流动资产比例", TopicId::AssetStructure},
    {u"产权比例", TopicId::CapitalStructure},
    {u"现金流动负债保障系数", TopicId::CashFlow},
    {u"现金利息保障系数", std::nullopt},
    {u"权益报酬率", std::nullopt},
    {u"净收益营运指数", std::nullopt},
    {u"权益乘数", std::nullopt},
    {u"负债净利率", std::nullopt},
};

} // namespace

// Tells whether the formula takes items from the given statement. Kinds without sums are answered
// by case, the rest by searching numerator, denominator and conditions. A new kind that reads
// statements by other means than its sums needs its own case, or it falls to the default and
// reports none.
bool IndicatorDef::reads(StatementKind statement) const {
    switch (formula.kind) {
    case FormulaKind::DaysOfRate:
    case FormulaKind::SafetyMargin:
        // Built on another indicator of the topic, which names its own statements.
        return false;
    case FormulaKind::BreakEven:
    case FormulaKind::PlainBreakEven:
        return statement == StatementKind::Income;
    case FormulaKind::CashCycle:
        return statement == StatementKind::Income || statement == StatementKind::BalanceSheet;
    default:
        break;
    }
    if (sumReads(formula.numerator, statement) || sumReads(formula.denominator, statement)) return true;
    // Conditions count too, because their sums must be readable before the value can be judged,
    // even where the quotient itself does not use the statement.
    for (const ValidWhen& v : formula.validWhen)
        if (sumReads(v.value, statement)) return true;
    return false;
}

// True for formulas that compare with, or average over, the next older period. A days row answers
// false even when its rate is averaged: in the operations topic row 14 says false and row 13,
// which it builds on, says true. Ask the rate's row as well.
bool IndicatorDef::needsPrevious() const {
    return formula.averagedDenominator || formula.kind == FormulaKind::Growth ||
           formula.kind == FormulaKind::CashCycle || formula.kind == FormulaKind::OverPrevious;
}

namespace IndicatorCatalogue {

// The list must not change after it is built, since ofTopic and find hand out pointers into it.
const QList<IndicatorDef>& all() {
    static const QList<IndicatorDef> list = build();
    return list;
}

// Keeps catalogue order, so the row with number n in the topic is at index n - 1; budgetIndicators
// relies on this.
QList<const IndicatorDef*> ofTopic(TopicId topic) {
    QList<const IndicatorDef*> out;
    for (const IndicatorDef& d : all())
        if (d.topic == topic) out.append(&d);
    return out;
}

int countOfTopic(TopicId topic) {
    return int(ofTopic(topic).size());
}

// The topic is part of the key because a name alone need not tell which formula is meant. The
// comparison is exact, prefix characters included.
const IndicatorDef* find(TopicId topic, const QString& name) {
    for (const IndicatorDef& d : all())
        if (d.topic == topic && d.name == name) return &d;
    return nullptr;
}

// Filters a separate list, so these entries do not show up in all(), ofTopic or find. Topics other
// than profitability and growth get an empty list.
QList<const IndicatorDef*> beyondRows(TopicId topic) {
    static const QList<IndicatorDef> beyond = buildBeyondRows();
    QList<const IndicatorDef*> out;
    for (const IndicatorDef& d : beyond)
        if (d.topic == topic) out.append(&d);
    return out;
}

// The name must first be in the table of basic indices; a topic row that is not listed there gives
// nullptr. A listed name then goes to its topic's row, so both places share one formula, or to the
// calculator's own list.
const IndicatorDef* basicIndex(const QString& name) {
    static const QList<IndicatorDef> own = buildOwnBasicIndices();
    for (const BasicIndex& b : BasicIndices) {
        if (name != QStringView(b.name)) continue;
        if (b.topic) return find(*b.topic, name);
        for (const IndicatorDef& d : own)
            if (d.name == name) return &d;
    }
    return nullptr;
}

// Taken from the same table that basicIndex searches, so each name returned here is one it
// accepts.
QStringList basicIndexNames() {
    QStringList names;
    for (const BasicIndex& b : BasicIndices)
        names << QString::fromUtf16(b.name);
    return names;
}

} // namespace IndicatorCatalogue
