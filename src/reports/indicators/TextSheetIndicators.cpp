/*
 * Derives the income topic's break-even indicator from the risk topic's, keeping its other fields,
 * such as the standard's column.
 */
#include "reports/indicators/TextSheetIndicators.h"

namespace {

IndicatorDef makePlainBreakEven() {
    const IndicatorDef& risk = *IndicatorCatalogue::find(TopicId::Risk, QStringLiteral("盈亏平衡点营业收入"));
    IndicatorDef d = risk;
    d.topic = TopicId::Income;
    // Numbered just after the income topic's catalogue rows.
    d.numberInTopic = IndicatorCatalogue::countOfTopic(TopicId::Income) + 1;
    // Clears the risk formula whole, so none of its settings remain.
    d.formula = Formula{};
    d.formula.kind = FormulaKind::PlainBreakEven;
    return d;
}

} // namespace

const IndicatorDef& plainBreakEven() {
    static const IndicatorDef def = makePlainBreakEven();
    return def;
}
