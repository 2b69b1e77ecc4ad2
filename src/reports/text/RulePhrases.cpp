#include "reports/text/RulePhrases.h"

#include <stdexcept>

namespace {

struct Entry {
    const char16_t* key;
    const char16_t* up;
    const char16_t* same; // also the only text of a fixed remark
    const char16_t* down;
};

// clang-format off
constexpr Entry Table[] = {
    // Profit growth: total income against total cost and expense, then the profit itself.
    {u"收入对成本费用增长率", u"收入总额增长率快于成本费用总额增长率", u"收入总额增长率等于成本费用总额增长率", u"收入总额增长率慢于成本费用总额增长率"},
    {u"利润变动-小", u"所以导致本期利润略有增长", u"所以本期利润与上期持平", u"所以导致本期利润略有下降"},
    {u"利润变动-中", u"所以导致本期利润增长", u"所以本期利润与上期持平", u"所以导致本期利润下降"},
    {u"利润变动-大", u"所以导致本期利润大幅增长", u"所以本期利润与上期持平", u"所以导致本期利润大幅下降"},
    // Profit sources.
    {u"利润来源-营业", u"营业活动", u"营业活动", u"营业活动"},
    {u"利润来源-投资", u"投资活动", u"投资活动", u"投资活动"},
    {u"利润来源-营业外", u"营业外收支", u"营业外收支", u"营业外收支"},
    {u"利润来源-主要", nullptr, u"，利润主要来源于", nullptr},
    {u"利润来源-次要", nullptr, u"，还有一部分来源于", nullptr},
    {u"利润来源-建议", nullptr, u"，营业外收支对利润影响较大，利润的稳定性需关注，应加强主营业务的经营", nullptr},
    // Earnings quality.
    {u"投资收益", u"投资获益能力比上期提高", u"投资获益能力与上期持平", u"投资获益能力比上期下降"},
    {u"营业外收入", u"营业外收入增加", u"营业外收入与上期持平", u"营业外收入减少"},
    {u"净收益营运指数", u"营运指数的上升", u"营运指数的持平", u"营运指数的下降"},
    {u"收益质量结论", u"表明本期收益质量较好，公司经营业务开展良好", u"表明本期收益质量与上期相当，公司经营业务开展平稳", u"表明本期收益质量下降，公司经营业务的开展需要关注"},
    // DuPont.
    {u"杜邦-开头", nullptr, u"从杜邦分析体系看，", nullptr},
    {u"权益报酬率", u"本期权益净利率比上期提高", u"本期权益净利率与上期持平", u"本期权益净利率比上期下降"},
    {u"杜邦-其中", nullptr, u"，其中", nullptr},
    {u"营业净利率", u"营业净利率比上期提高", u"营业净利率与上期持平", u"营业净利率比上期下降"},
    {u"总资产周转率-杜邦", u"总资产周转率比上期提高", u"总资产周转率与上期持平", u"总资产周转率比上期下降"},
    {u"权益乘数", u"权益乘数比上期提高", u"权益乘数与上期持平", u"权益乘数比上期下降"},
    // Equity ratio against return on equity: the ratio's phrase, the verdict on debt financing, the return's
    // phrase and the advice, by the direction of the return.
    {u"产权比例", u"产权比率比上期增加", u"产权比率与上期持平", u"产权比率比上期下降"},
    {u"权益净利率", u"权益净利率上升", u"权益净利率与上期持平", u"权益净利率下降"},
    {u"负债经营-增债", u"负债经营效果较好", u"负债经营效果一般", u"负债经营效果不佳"},
    {u"负债经营-增债建议", u"负债经营取得了较好的回报", u"负债经营的效益需要提高", u"负债经营的管理需要加强"},
    {u"负债经营-持平", u"资本结构稳定", u"资本结构稳定", u"资本结构稳定"},
    {u"负债经营-持平建议", u"经营效果较好", u"经营效果与上期相同", u"经营效果需要提高"},
    {u"负债经营-减债", u"减债经营效果较好", u"减债经营效果一般", u"减债经营效果不佳"},
    {u"负债经营-减债建议", u"财务风险降低的同时回报提高", u"财务风险降低而回报未变", u"财务风险降低但回报下降，经营管理需要加强"},
    // Cash cover.
    {u"现金利息保障系数", u"现金对利息的保障优于上期", u"现金对利息的保障与上期持平", u"现金对利息的保障弱于上期"},
    {u"现金流动负债保障系数", u"本期现金流动负债保障系数增加", u"本期现金流动负债保障系数与上期持平", u"本期现金流动负债保障系数下降"},
    {u"短期债务保障结论", u"公司短期债务有较强的现金保障", u"公司短期债务的现金保障与上期相当", u"公司短期债务的现金保障有所减弱"},
    // Asset turnover.
    {u"与上期对比", nullptr, u"，与上期对比，", nullptr},
    {u"总资产周转率", u"总资产周转速度加快", u"总资产周转速度与上期持平", u"总资产周转速度减慢"},
    {u"总资产净利率", u"总资产净利率提高", u"总资产净利率与上期持平", u"总资产净利率下降"},
    {u"营业收入", u"营业收入增长", u"营业收入与上期持平", u"营业收入下降"},
    // Current asset turnover.
    {u"与自身比", nullptr, u"，与自身比，本期", nullptr},
    {u"存货占流动资产比例", u"存货占流动资产比重超过上期", u"存货占流动资产比重与上期持平", u"存货占流动资产比重低于上期"},
    {u"流动资产周转率", u"流动资产周转率高于上期", u"流动资产周转率与上期持平", u"流动资产周转率低于上期"},
    {u"存货周转率", u"存货周转率高于上期", u"存货周转率与上期持平", u"存货周转率低于上期"},
    {u"应收账款周转率", u"应收账款周转率高于上期", u"应收账款周转率与上期持平", u"应收账款周转率低于上期"},
    // Asset layout.
    {u"非流动资产占总资产比例", u"本期长期资产的比重在上升", u"本期长期资产的比重与上期持平", u"本期长期资产的比重在下降"},
    {u"总资产运营能力", u"总资产运营能力在增强", u"总资产运营能力与上期相当", u"总资产运营能力在减弱"},
    {u"资产布局结论", u"企业资产总体布局合理", u"企业资产总体布局基本合理", u"企业资产总体布局需要调整"},
    // Capital structure: by the return, after debt rose or fell; a ratio that did not move has one text.
    {u"资本结构-增债", u"表明负债经营取得了较好效果，资本结构较合理", u"表明负债经营未带来更多回报，资本结构有待改善", u"表明负债经营导致财务风险加大，资本结构不合理"},
    {u"资本结构-减债", u"表明减债经营效果较好，资本结构趋于合理", u"表明减债经营未影响权益回报，资本结构较稳健", u"表明减债经营降低了权益回报，资本结构有待调整"},
    {u"资本结构-持平", nullptr, u"，产权比率与上期持平，资本结构未发生变化", nullptr},
    // Cash-flow balance, by the signs of operating, investing and financing net cash (+ positive).
    {u"现金流-+++", nullptr, u"经营活动、投资活动和筹资活动的现金净流量均为正数，企业现金流入充足，应关注闲置资金的有效利用", nullptr},
    {u"现金流-++-", nullptr, u"经营活动和投资活动的现金净流量为正数，筹资活动的现金净流量为负数，企业正在偿还债务", nullptr},
    {u"现金流-+-+", nullptr, u"经营活动和筹资活动的现金净流量为正数，投资活动的现金净流量为负数，企业正在扩大投资", nullptr},
    {u"现金流-+--", nullptr, u"经营活动的现金净流量为正数，投资活动和筹资活动的现金净流量为负数，企业以经营活动的现金支持投资和还债", nullptr},
    {u"现金流--++", nullptr, u"经营活动的现金净流量为负数，投资活动和筹资活动的现金净流量为正数，企业依靠投资收回和筹资维持经营，经营活动的现金获取能力需要关注", nullptr},
    {u"现金流--+-", nullptr, u"经营活动和筹资活动的现金净流量为负数，投资活动的现金净流量为正数，企业依靠投资收回维持经营和偿还债务", nullptr},
    {u"现金流---+", nullptr, u"经营活动和投资活动的现金净流量为负数，筹资活动的现金净流量为正数，企业依靠筹资维持经营和投资", nullptr},
    {u"现金流----", nullptr, u"经营活动、投资活动和筹资活动的现金净流量均为负数，企业现金净流出，财务状况需要严重关注", nullptr},
    {u"资金缺口-能", nullptr, u"，能够满足企业", nullptr},
    {u"资金缺口-不能", nullptr, u"，不能满足企业", nullptr},
    {u"资金缺口-结尾", nullptr, u"所需的资金缺口", nullptr},
    // Break-even and safety.
    {u"平衡-成本持平", nullptr, u"营业收入与营业成本持平，企业没有边际贡献，无法实现盈亏平衡。", nullptr},
    {u"平衡-超出", nullptr, u"营业收入超出平衡点收入", nullptr},
    {u"平衡-安全系数", nullptr, u"，经营安全系数为", nullptr},
    {u"平衡-强", nullptr, u"，企业经营安全，抗风险能力较强。", nullptr},
    {u"平衡-一般", nullptr, u"，企业抗风险能力一般。", nullptr},
    {u"平衡-弱", nullptr, u"，企业经营安全程度较低，抗风险能力较弱。", nullptr},
    {u"平衡-相等", nullptr, u"营业收入与平衡点收入相等，企业处于盈亏平衡状态，没有盈利空间。", nullptr},
    {u"平衡-不足", nullptr, u"营业收入低于平衡点收入，企业处于亏损状态，经营风险很大。", nullptr},
    // Leverage: "大于上期", "等于上期", "小于上期" and the remark that follows each.
    {u"经营杠杆", u"，大于上期，经营风险加大。", u"，等于上期，经营风险与上期相当。", u"，小于上期，经营风险降低。"},
    {u"财务杠杆", u"，大于上期，财务风险加大。", u"，等于上期，财务风险与上期相当。", u"，小于上期，财务风险降低。"},
    // Growth chain: expanding (up) or shrinking (down).
    {u"市场规模", u"市场规模在扩张", nullptr, u"市场规模在收缩"},
    {u"总资产规模-随市场扩张", u"，推动了总资产规模的扩张", nullptr, u"，但总资产规模在收缩"},
    {u"总资产规模-随市场收缩", u"，但总资产规模仍在扩张", nullptr, u"，总资产规模也在收缩"},
    {u"资本规模", u"，资本规模在扩张", nullptr, u"，资本规模在收缩"},
    {u"成本费用规模-随市场扩张", u"，成本费用规模扩张快于市场规模扩张，应加强成本费用控制", u"，成本费用规模扩张不快于市场规模扩张，成本费用控制较好", u"，成本费用规模在收缩"},
    {u"成本费用规模-随市场收缩", u"，而成本费用规模仍在扩张，应加强成本费用控制", nullptr, u"，成本费用规模也在收缩"},
};
// clang-format on

const Entry& find(QStringView key) {
    for (const Entry& e : Table)
        if (key == QStringView(e.key)) return e;
    throw std::logic_error("unknown rule phrase " + key.toString().toStdString());
}

QString text(const char16_t* t, QStringView key) {
    if (!t) throw std::logic_error("rule phrase without this direction: " + key.toString().toStdString());
    return QString::fromUtf16(t);
}

} // namespace

QString rulePhrase(QStringView key, ChangeDirection direction) {
    const Entry& e = find(key);
    switch (direction) {
    case ChangeDirection::Up:
        return text(e.up, key);
    case ChangeDirection::Unchanged:
        return text(e.same, key);
    case ChangeDirection::Down:
        return text(e.down, key);
    }
    return {};
}

QString ruleText(QStringView key) {
    return text(find(key).same, key);
}
