/*
 * Words the break-even, leverage and growth conclusions from a unit's computed values. valueTextOf
 * picks the routine; each routine starts at the spot's indicator and reads its neighbours by fixed
 * offsets, so the order of the indicators in the values matters. Invalid readings shorten a text
 * or empty it, and callers take an empty text as nothing to write.
 */
#include "reports/text/ValueTexts.h"

#include "numbers/NumberFormat.h"
#include "common/RunState.h"
#include "reports/values/IndicatorReadings.h"
#include "reports/text/ConclusionRun.h"
#include "reports/text/RulePhrases.h"

namespace {

QString t(const char16_t* key) {
    return ruleText(QStringView(key));
}

// Compares exactly, with no threshold for small changes.
ChangeDirection compare(double a, double b) {
    return a > b ? ChangeDirection::Up : (a < b ? ChangeDirection::Down : ChangeDirection::Unchanged);
}

} // namespace

QString GetBreakEvenSafetyText(const ValueSpot& at, const PeriodStatements& statements,
                               const RunState& state) {
    const CellReading breakEven = readValue(at.values, at.indicator, at.unit, 1);
    if (breakEven.invalid) return {};
    Amount revenue, costOfSales;
    if (const clsIncome* ic = statements.income(1)) {
        revenue = ic->Zyywsr;
        costOfSales = ic->Zyywcb;
    }
    QString text;
    // The break-even revenue reads in hundredths: compare at that precision.
    const double r = roundHalfAway(revenue.toDouble(), 2);
    const double be = roundHalfAway(breakEven.number, 2);
    // Revenue and cost are compared as unrounded amounts, and before the break-even point, so
    // these two cases win over the ones below.
    if (revenue < costOfSales) return {};
    if (revenue == costOfSales) {
        text = t(u"平衡-成本持平");
    } else if (be < r) {
        // The setting picks the unit's name only; the difference is not converted.
        text = t(u"平衡-超出") + formatNumber(r - be) +
               (state.UnitIsYuan ? QStringLiteral("元") : QStringLiteral("万元"));
        const CellReading safety = readValue(at.values, at.indicator + 1, at.unit, 1);
        if (safety.invalid) {
            text += QStringLiteral("。");
        } else {
            text += t(u"平衡-安全系数") + at.values.shown(at.indicator + 1, at.unit, 1);
            // Both limits belong to their grade: a value equal to RiskResistStrongLow is strong,
            // one equal to RiskResistWeakHigh is weak, and the middle grade lies strictly between
            // them.
            if (safety.number >= state.RiskResistStrongLow)
                text += t(u"平衡-强");
            else if (safety.number <= state.RiskResistWeakHigh)
                text += t(u"平衡-弱");
            else
                text += t(u"平衡-一般");
        }
    } else if (be == r) {
        text = t(u"平衡-相等");
    } else {
        text = t(u"平衡-不足");
    }
    return text + QStringLiteral("\r\n\t");
}

QString GetLeverageText(const ValueSpot& at) {
    QString text;
    // Adds one half to text, or nothing when it cannot be compared. The halves do not depend on
    // each other, so the second can stand alone.
    const auto half = [&](int indicator, const QString& lead, const char16_t* key) {
        const CellReading c = readValue(at.values, indicator, at.unit, 1);
        const CellReading p = readValue(at.values, indicator, at.unit, 2);
        if (c.invalid || p.invalid || p.number == 0) return;
        text += lead + formatNumber(c.number) + rulePhrase(QStringView(key), compare(c.number, p.number));
    };
    half(at.indicator, QStringLiteral("本期经营杠杆系数为"), u"经营杠杆");
    half(at.indicator + 1, QStringLiteral("财务杠杆系数为"), u"财务杠杆");
    return text;
}

QString GetGrowthText(const ValueSpot& at) {
    const CellReading market = readValue(at.values, at.indicator, at.unit, 1);
    if (market.invalid) return {};
    // Zero counts as down, so a market growth of exactly 0 selects the shrinking-market phrases
    // further on.
    const auto dir = [](double x) { return x > 0 ? ChangeDirection::Up : ChangeDirection::Down; };
    const bool expanding = market.number > 0;
    QString text = rulePhrase(u"市场规模", dir(market.number));
    const CellReading assets = readValue(at.values, at.indicator + 1, at.unit, 1);
    if (!assets.invalid)
        text +=
            rulePhrase(expanding ? u"总资产规模-随市场扩张" : u"总资产规模-随市场收缩", dir(assets.number));
    const CellReading capital = readValue(at.values, at.indicator + 2, at.unit, 1);
    if (!capital.invalid) text += rulePhrase(u"资本规模", dir(capital.number));
    const CellReading cost = readValue(at.values, at.indicator + 3, at.unit, 1);
    if (!cost.invalid) {
        // In a growing market a rise in cost is measured against the market. With market growth 8,
        // a cost growth of 10 gives Up, 5 gives Unchanged and -2 gives Down. In a shrinking market
        // the sign of the cost growth decides alone.
        if (!expanding)
            text += rulePhrase(u"成本费用规模-随市场收缩", dir(cost.number));
        else if (cost.number <= 0)
            text += rulePhrase(u"成本费用规模-随市场扩张", ChangeDirection::Down);
        else
            text +=
                rulePhrase(u"成本费用规模-随市场扩张",
                           cost.number > market.number ? ChangeDirection::Up : ChangeDirection::Unchanged);
    }
    return text + QStringLiteral("。");
}

QString valueTextOf(ValueText text, const ValueSpot& at, const UnitStatements& statements,
                    const RunState& state) {
    switch (text) {
    case ValueText::BreakEvenSafety:
        return GetBreakEvenSafetyText(at, statements.get(), state);
    case ValueText::Leverage:
        return GetLeverageText(at);
    case ValueText::Growth:
        return GetGrowthText(at);
    }
    return {};
}
