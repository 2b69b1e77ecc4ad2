/*
 * Supplies the wording that explains a change in profit: a stability clause, an opening for the
 * reasons, the list of statement items and a phrase on how each item moved.
 */
#include "reports/text/ProfitRules.h"

#include "numbers/NumberFormat.h"

#include <cmath>

// The limit is tested before 0.5: with a limit of 0.1, q = 0.1 still counts as stable, 0.3 as less
// so and 0.6 as very unstable.
QString profitBaseStabilityClause(double q, double limit) {
    if (q <= 0) return {};
    if (q <= limit) return QStringLiteral("，利润形成基础稳固");
    if (q <= 0.5) return QStringLiteral("，利润形成基础不太稳固，利润真实性需关注");
    return QStringLiteral("，利润形成基础很不稳固，利润真实性需严重关注");
}

QString profitReasonIntro(ChangeDirection direction, bool compared) {
    if (!compared) return QStringLiteral("，");
    switch (direction) {
    case ChangeDirection::Up:
        return QStringLiteral("，利润比上期增长的原因是：");
    case ChangeDirection::Down:
        return QStringLiteral("，利润比上期下降的原因是：");
    case ChangeDirection::Unchanged:
        return QStringLiteral("，利润与上期持平的原因是：");
    }
    return {};
}

const QList<ProfitItemColumn>& profitItemColumns() {
    static const QList<ProfitItemColumn> list = {
        {QStringLiteral("一、营业收入"), QStringLiteral("营业收入")},
        {QStringLiteral("加：营业外收入"), QStringLiteral("营业外收入")},
        {QStringLiteral("投资收益"), QStringLiteral("投资收益")},
        {QStringLiteral("减：营业成本"), QStringLiteral("营业成本")},
        {QStringLiteral("销售费用"), QStringLiteral("营业费用")},
        {QStringLiteral("管理费用"), QStringLiteral("管理费用")},
        {QStringLiteral("财务费用"), QStringLiteral("财务费用")},
        {QStringLiteral("减：营业外支出"), QStringLiteral("营业外支出")},
    };
    return list;
}

QString profitItemPhrases(const QList<ProfitItem>& items) {
    QString s;
    for (int i = 0; i < items.size(); ++i) {
        const ProfitItem& it = items[i];
        // A previous amount of 0 allows no rate, so the two amounts are written instead, even when
        // both are 0.
        if (it.previous == 0) {
            s += (it.zeroName.isEmpty() ? it.name : it.zeroName) + QStringLiteral("，上期为0，本期为") +
                 formatNumber(it.current);
        } else {
            // Dividing by the absolute previous amount keeps a rise positive: from -200 to -100
            // gives 0.5, told as growth.
            const double k = (it.current - it.previous) / std::fabs(it.previous);
            const long long r = ratioHundredths(k);
            // Tested before the sign of k, so a change that counts as 0 hundredths of a percent
            // reads as level.
            if (r == 0)
                s += it.name + QStringLiteral("持平");
            else if (k > 0)
                s += it.name + QStringLiteral("增长了") + formatGroupedPercent(k);
            else
                s += it.name + QStringLiteral("下降了") + formatGroupedPercent(-k);
        }
        if (i + 1 < items.size()) s += QStringLiteral("；");
    }
    return s;
}
