/*
 * Explains a change in material cost, sales revenue or gross margin by splitting it into the
 * effects of its factors. varianceTextOf chooses the analysis by table name; a section finds its
 * factors by item name, computes the effects and has effectSentence add them up and word them. The
 * comparison with the previous period comes first, and one with the budget follows when asked for.
 */
#include "reports/text/VarianceTexts.h"

#include "numbers/NumberFormat.h"

namespace {

// The base and current values of named items; nullopt when one is missing or has no value.
struct Pair {
    double base;
    double current;
};

// An item of the right name without a current value is passed over and the search goes on, but the
// first one with a current value decides: if its base is missing, the result is empty.
std::optional<Pair> pairOf(const QList<VarianceItem>& items, const QString& name, bool againstBudget) {
    for (const VarianceItem& v : items) {
        if (v.item.name != name || v.item.current.invalid) continue;
        if (againstBudget) {
            if (!v.budget) return std::nullopt;
            return Pair{*v.budget, v.item.current.number};
        }
        if (v.item.previous.invalid) return std::nullopt;
        return Pair{v.item.previous.number, v.item.current.number};
    }
    return std::nullopt;
}

// The wording carries the sign, so the number is printed without one; 0 reads as an increase.
QString change(double x) {
    return x >= 0 ? QStringLiteral("增加了") + formatNumber(x) : QStringLiteral("减少了") + formatNumber(-x);
}

struct Effect {
    QString factor;
    double amount;
};

// "<result>本期比上期增加了X，其中<factor>变动的影响为a，…。" with X the sum of the effects.
QString effectSentence(const QString& heading, const QString& result, bool againstBudget,
                       const QList<Effect>& effects) {
    double total = 0;
    QStringList parts;
    for (const Effect& e : effects) {
        total += e.amount;
        parts << e.factor + QStringLiteral("变动的影响为") + formatNumber(e.amount);
    }
    const QString compared = againstBudget ? QStringLiteral("实际数比预算数") : QStringLiteral("本期比上期");
    return QStringLiteral("\r\n") + heading + result + compared + change(total) + QStringLiteral("，其中") +
           parts.join(QStringLiteral("，")) + QStringLiteral("。");
}

// Factors are replaced one at a time: those already replaced count at current values, the rest at
// base values, so the effects add up to the whole change. From 10 * 2 * 5 = 100 to 12 * 3 * 4 =
// 144 they are 20, 60 and -36, together 44. Changing the order of the factors changes the split.
QString materialSection(const QList<VarianceItem>& items, bool againstBudget) {
    const auto q = pairOf(items, QStringLiteral("产品产量"), againstBudget);
    const auto u = pairOf(items, QStringLiteral("单位产品材料耗用量"), againstBudget);
    const auto p = pairOf(items, QStringLiteral("材料单价"), againstBudget);
    if (!q || !u || !p) return {};
    const QString heading = againstBudget ? QStringLiteral("    以本期预算为基数的差异分析：")
                                          : QStringLiteral("    以上期为基数的差异分析：");
    return effectSentence(
        heading, QStringLiteral("原材料成本"), againstBudget,
        {{QStringLiteral("产品产量"), (q->current - q->base) * u->base * p->base},
         {QStringLiteral("单位产品材料耗用量"), q->current * (u->current - u->base) * p->base},
         {QStringLiteral("材料单价"), q->current * u->current * (p->current - p->base)}});
}

// All three factors are required, so a missing unit cost drops the revenue sentence too.
QString salesSection(const QList<VarianceItem>& items, bool againstBudget) {
    const auto v = pairOf(items, QStringLiteral("销售数量"), againstBudget);
    const auto s = pairOf(items, QStringLiteral("销售单价"), againstBudget);
    const auto k = pairOf(items, QStringLiteral("单位销售成本"), againstBudget);
    if (!v || !s || !k) return {};
    const QString base =
        againstBudget ? QStringLiteral("    以本期预算为基数") : QStringLiteral("    以上期为基数");
    const QString revenue = effectSentence(
        base + QStringLiteral("销售收入的差异分析："), QStringLiteral("销售收入"), againstBudget,
        {{QStringLiteral("销售数量"), (v->current - v->base) * s->base},
         {QStringLiteral("销售单价"), v->current * (s->current - s->base)}});
    // Quantity is weighed with the base margin per unit, and a higher unit cost lowers the result,
    // hence the minus. Quantity 100 to 110, price 10 to 12 and cost 6 to 7 give 40, 220 and -110:
    // the margin rises by 150, from 400 to 550.
    const QString margin = effectSentence(
        base + QStringLiteral("销售毛利的差异分析："), QStringLiteral("销售毛利"), againstBudget,
        {{QStringLiteral("销售数量"), (v->current - v->base) * (s->base - k->base)},
         {QStringLiteral("销售单价"), v->current * (s->current - s->base)},
         {QStringLiteral("单位销售成本"), -v->current * (k->current - k->base)}});
    return revenue + margin;
}

} // namespace

// The sections stand alone: a missing budget leaves out the budget section and keeps the one for
// the previous period.
QString GetMaterialCostVarianceText(const QList<VarianceItem>& items, bool againstBudget) {
    QString text = materialSection(items, false);
    if (againstBudget) text += materialSection(items, true);
    return text;
}

QString GetSalesVarianceText(const QList<VarianceItem>& items, bool againstBudget) {
    QString text = salesSection(items, false);
    if (againstBudget) text += salesSection(items, true);
    return text;
}

// The name must match exactly; any other table gets an empty text, which adds nothing to its
// closing paragraph.
QString varianceTextOf(const QString& tableName, const QList<VarianceItem>& items, bool againstBudget) {
    if (tableName == QStringLiteral("产品主要原材料成本差异分析"))
        return GetMaterialCostVarianceText(items, againstBudget);
    if (tableName == QStringLiteral("销售收入及销售毛利差异分析"))
        return GetSalesVarianceText(items, againstBudget);
    return {};
}
