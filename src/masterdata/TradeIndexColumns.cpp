#include "masterdata/TradeIndexColumns.h"

namespace TradeIndexColumns {

namespace {
struct Entry {
    const char16_t* name;
    TradeIndexKind kind;
};

// Table order of the schema; rows are inserted by position.
const Entry Entries[] = {
    {u"主营业务利润", TradeIndexKind::Text},
    {u"其它业务利润", TradeIndexKind::Text},
    {u"营业利润", TradeIndexKind::Text},
    {u"营业外利润", TradeIndexKind::Text},
    {u"利润总额", TradeIndexKind::Text},
    {u"净利润", TradeIndexKind::Text},
    {u"营业净利率", TradeIndexKind::Percent},
    {u"营业利润率", TradeIndexKind::Percent},
    {u"主营业务利润率", TradeIndexKind::Percent},
    {u"营业毛利率", TradeIndexKind::Percent},
    {u"总资产净利率", TradeIndexKind::Percent},
    {u"无形资产净利率", TradeIndexKind::Percent},
    {u"固定资产净利率", TradeIndexKind::Percent},
    {u"长期股权投资净利率", TradeIndexKind::Percent},
    {u"非流动资产净利率", TradeIndexKind::Percent},
    {u"流动资产净利率", TradeIndexKind::Percent},
    {u"存货净利率", TradeIndexKind::Percent},
    {u"应收账款净利率", TradeIndexKind::Percent},
    {u"短期投资净利率", TradeIndexKind::Percent},
    {u"资产负债率", TradeIndexKind::Percent},
    {u"流动比率", TradeIndexKind::Number},
    {u"速动比率", TradeIndexKind::Number},
    {u"现金比率", TradeIndexKind::Number},
    {u"利息保障系数", TradeIndexKind::Number},
    {u"总资产周转率", TradeIndexKind::Number},
    {u"总资产周转天数", TradeIndexKind::Number},
    {u"无形资产周转率", TradeIndexKind::Number},
    {u"无形资产周转天数", TradeIndexKind::Number},
    {u"固定资产周转率", TradeIndexKind::Number},
    {u"固定资产周转天数", TradeIndexKind::Number},
    {u"长期股权投资周转率", TradeIndexKind::Number},
    {u"长期股权投资周转天数", TradeIndexKind::Number},
    {u"非流动资产周转率", TradeIndexKind::Number},
    {u"非流动资产周转天数", TradeIndexKind::Number},
    {u"流动资产周转率", TradeIndexKind::Number},
    {u"流动资产周转天数", TradeIndexKind::Number},
    {u"存货周转率", TradeIndexKind::Number},
    {u"存货周转天数", TradeIndexKind::Number},
    {u"应收账款周转率", TradeIndexKind::Number},
    {u"应收账款周转天数", TradeIndexKind::Number},
    {u"应付账款周转率", TradeIndexKind::Number},
    {u"应付账款周转天数", TradeIndexKind::Number},
    {u"现金周转天数", TradeIndexKind::Number},
    {u"流动资产占总资产比例", TradeIndexKind::Percent},
    {u"非流动资产占总资产比例", TradeIndexKind::Percent},
    {u"货币资金占流动资产比例", TradeIndexKind::Percent},
    {u"应收账款占流动资产比例", TradeIndexKind::Percent},
    {u"存货占流动资产比例", TradeIndexKind::Percent},
    {u"固定资产占总资产比例", TradeIndexKind::Percent},
    {u"长期股权投资占总资产比例", TradeIndexKind::Percent},
    {u"无形资产占总资产比例", TradeIndexKind::Percent},
    {u"产权比例", TradeIndexKind::Percent},
    {u"流动负债占总负债比例", TradeIndexKind::Percent},
    {u"短期银行借款占流动负债比例", TradeIndexKind::Percent},
    {u"应付账款占流动负债比例", TradeIndexKind::Percent},
    {u"应付票据占流动负债比例", TradeIndexKind::Percent},
    {u"预收账款占流动负债比例", TradeIndexKind::Percent},
    {u"应付工资及福利费用占流动负债比例", TradeIndexKind::Percent},
    {u"应交税金占流动负债比例", TradeIndexKind::Percent},
    {u"长期借款占长期负债比例", TradeIndexKind::Percent},
    {u"应付债券占长期负债比例", TradeIndexKind::Percent},
    {u"实收资本占所有者权益比例", TradeIndexKind::Percent},
    {u"资本公积占所有者权益比例", TradeIndexKind::Percent},
    {u"未分配利润占所有者权益比例", TradeIndexKind::Percent},
    {u"营业收入", TradeIndexKind::Text},
    {u"其他业务利润", TradeIndexKind::Text},
    {u"营业外收入", TradeIndexKind::Text},
    {u"投资收益", TradeIndexKind::Text},
    {u"成本费用", TradeIndexKind::Text},
    {u"营业成本", TradeIndexKind::Text},
    {u"营业外支出", TradeIndexKind::Text},
    {u"营业费用", TradeIndexKind::Text},
    {u"管理费用", TradeIndexKind::Text},
    {u"财务费用", TradeIndexKind::Text},
    {u"净现金流量", TradeIndexKind::Text},
    {u"经营活动现金净流量", TradeIndexKind::Text},
    {u"经营活动现金流入", TradeIndexKind::Text},
    {u"经营活动现金流出", TradeIndexKind::Text},
    {u"投资活动现金净流量", TradeIndexKind::Text},
    {u"投资活动现金流入", TradeIndexKind::Text},
    {u"投资活动现金流出", TradeIndexKind::Text},
    {u"筹资活动现金净流量", TradeIndexKind::Text},
    {u"筹资活动现金流入", TradeIndexKind::Text},
    {u"筹资活动现金流出", TradeIndexKind::Text},
    {u"总现金流入流出比", TradeIndexKind::Number},
    {u"经营活动现金流入流出比", TradeIndexKind::Number},
    {u"投资活动现金流入流出比", TradeIndexKind::Number},
    {u"筹资活动现金流入流出比", TradeIndexKind::Number},
    {u"现金流动负债保障系数", TradeIndexKind::Number},
    {u"现金长期负债保障系数", TradeIndexKind::Number},
    {u"现金总负债保障系数", TradeIndexKind::Number},
    {u"现金短期借款保障系数", TradeIndexKind::Number},
    {u"现金工资福利保障系数", TradeIndexKind::Number},
    {u"现金应付账款保障系数", TradeIndexKind::Number},
    {u"现金应付票据保障系数", TradeIndexKind::Number},
    {u"现金利息保障系数", TradeIndexKind::Number},
    {u"盈亏平衡点营业收入", TradeIndexKind::Text},
    {u"经营安全系数", TradeIndexKind::Number},
    {u"经营杠杆系数", TradeIndexKind::Number},
    {u"财务杠杆系数", TradeIndexKind::Number},
    {u"市场规模增长率", TradeIndexKind::Percent},
    {u"总资产规模增长率", TradeIndexKind::Percent},
    {u"资本规模增长率", TradeIndexKind::Percent},
    {u"成本费用规模增长率", TradeIndexKind::Percent},
};
} // namespace

const QList<TradeIndexColumn>& all() {
    static const QList<TradeIndexColumn> columns = [] {
        QList<TradeIndexColumn> list;
        for (const Entry& e : Entries)
            list.append({QString::fromUtf16(e.name), e.kind});
        return list;
    }();
    return columns;
}

} // namespace TradeIndexColumns
