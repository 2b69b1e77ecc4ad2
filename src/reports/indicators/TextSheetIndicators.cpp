#include "reports/indicators/TextSheetIndicators.h"

namespace {

IndicatorDef makePlainBreakEven() {
    const IndicatorDef& risk = *IndicatorCatalogue::find(TopicId::Risk, QStringLiteral("盈亏平衡点营业收入"));
    IndicatorDef d = risk;
    d.topic = TopicId::Income;
    d.numberInTopic = IndicatorCatalogue::countOfTopic(TopicId::Income) + 1;
    d.formula = Formula{};
    d.formula.kind = FormulaKind::PlainBreakEven;
    return d;
}

} // namespace

QList<const IndicatorDef*> textSheetIndicators(TopicId topic) {
    QList<const IndicatorDef*> fixed = IndicatorCatalogue::ofTopic(topic);
    if (topic == TopicId::Solvency)
        fixed.append(IndicatorCatalogue::find(TopicId::Risk, QStringLiteral("财务杠杆系数")));
    if (topic == TopicId::Income) fixed.append(&plainBreakEven());
    return fixed;
}

const IndicatorDef& plainBreakEven() {
    static const IndicatorDef def = makePlainBreakEven();
    return def;
}
