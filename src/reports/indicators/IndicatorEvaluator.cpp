/*
 * Turns an indicator's formula into a number for one unit and one period. evaluateTopic walks a
 * topic's rows and passes each definition, with the values found so far, to evaluateIndicator,
 * which picks the calculation by the formula's kind. Amounts come from the StatementSource, are
 * added and compared as Amount, and become double for the division. An undefined result is
 * returned as an invalid value, not thrown, so the rows after it are still computed. matrixValueOf
 * then pairs a value with the display format of its kind.
 */
#include "reports/indicators/IndicatorEvaluator.h"

#include "numbers/NumberFormat.h"
#include "reports/indicators/CashConversionCycle.h"

#include <cmath>

namespace {

// A sum of the current period, or of the ends of periods k and k+1 added (the oldest period: its own).
Amount endsAdded(const ItemSum& sum, StatementSource& source, bool averaged) {
    Amount total = evaluateSum(sum, source, PeriodSlot::Current);
    // hasPrevious is asked first because reading an amount of an absent period throws. The sum is
    // returned unhalved, so the caller can test it for zero exactly.
    if (averaged && source.hasPrevious()) total += evaluateSum(sum, source, PeriodSlot::Previous);
    return total;
}

bool meets(const ValidWhen& v, StatementSource& source) {
    const Amount value = evaluateSum(v.value, source);
    switch (v.test) {
    case ValidWhen::Test::Positive:
        return value > Amount();
    case ValidWhen::Test::NotNegative:
        return value >= Amount();
    }
    // Reached only when test holds none of the listed values; the condition then counts as not
    // met.
    return false;
}

IndicatorValue quotientValue(const Formula& f, StatementSource& source) {
    // One failed condition makes the quotient undefined, before its denominator or numerator is
    // read.
    for (const ValidWhen& v : f.validWhen)
        if (!meets(v, source)) return IndicatorValue::invalid();
    const Amount added = endsAdded(f.denominator, source, f.averagedDenominator);
    // Tested on the exact sum: ends of 100 and -100 cancel out and leave the quotient undefined.
    if (added.isZero()) return IndicatorValue::invalid();
    double divisor = added.toDouble();
    // This condition must match the one in endsAdded. Ends of 100 and 300 add to 400 and give the
    // divisor 200, so a numerator of 50 yields 0.25. In the oldest period one end was read, so
    // nothing is halved.
    if (f.averagedDenominator && source.hasPrevious()) divisor /= 2.0;
    const Amount numerator = evaluateSum(f.numerator, source);
    return IndicatorValue::of(numerator.toDouble() / divisor);
}

IndicatorValue growthValue(const Formula& f, StatementSource& source) {
    if (!source.hasPrevious()) return IndicatorValue::invalid();
    const Amount older = evaluateSum(f.numerator, source, PeriodSlot::Previous);
    if (older.isZero()) return IndicatorValue::invalid();
    const Amount newer = evaluateSum(f.numerator, source, PeriodSlot::Current);
    // The absolute value keeps the sign of the change: from -100 to -50 is 50 / 100 = 0.5, a rise,
    // where dividing by -100 would show a fall.
    return IndicatorValue::of((newer - older).toDouble() / std::fabs(older.toDouble()));
}

IndicatorValue overPreviousValue(const Formula& f, StatementSource& source) {
    if (!source.hasPrevious()) return IndicatorValue::invalid();
    const Amount older = evaluateSum(f.numerator, source, PeriodSlot::Previous);
    if (older.isZero()) return IndicatorValue::invalid();
    // The older amount keeps its sign here, and the result is a level, not a change: 120 after 100
    // gives 1.2, where growthValue gives 0.2.
    return IndicatorValue::of(evaluateSum(f.numerator, source, PeriodSlot::Current).toDouble() /
                              older.toDouble());
}

Amount income(StatementSource& source, const char16_t* column) {
    return source.amount(StatementKind::Income, QString::fromUtf16(column), PeriodSlot::Current);
}

// Fixed cost over the contribution-margin ratio (R - V) / R. Undefined unless revenue exceeds the cost of
// sales and the adjusted variable cost stays below revenue (a zero or negative margin has no break-even).
IndicatorValue breakEvenValue(StatementSource& source) {
    const Amount revenue = income(source, u"一、营业收入");
    const Amount cost = income(source, u"减：营业成本");
    // The zero test matters when the cost is negative: revenue 0 and cost -5 pass the comparison,
    // and the ratio below would then divide by zero.
    if (!(revenue > cost) || revenue.isZero()) return IndicatorValue::invalid();
    const Amount fixed = income(source, u"销售费用") + income(source, u"管理费用") +
                         income(source, u"财务费用") + income(source, u"gjia") - income(source, u"gjian");
    const Amount variable = cost + income(source, u"bjia") - income(source, u"bjian");
    const Amount margin = revenue - variable;
    // The adjustments can use up a margin that was positive before them, so it is tested again.
    if (!(margin > Amount())) return IndicatorValue::invalid();
    // With revenue 1000, cost 600, bjia 50 and bjian 20, the variable cost is 630 and the ratio
    // 0.37; a fixed cost of 185 then gives 500.
    const double ratio = margin.toDouble() / revenue.toDouble();
    return IndicatorValue::of(fixed.toDouble() / ratio);
}

// (销售费用 + 管理费用 + 财务费用) over the gross margin ratio (R - C) / R. A zero or negative margin has no
// break-even revenue: "/0", as for the adjusted break-even.
IndicatorValue plainBreakEvenValue(StatementSource& source) {
    const Amount revenue = income(source, u"一、营业收入");
    const Amount cost = income(source, u"减：营业成本");
    if (revenue.isZero() || !(revenue > cost)) return IndicatorValue::invalid();
    const Amount expenses =
        income(source, u"销售费用") + income(source, u"管理费用") + income(source, u"财务费用");
    // Revenue 1000 and cost 600 give the ratio 0.4, so expenses of 200 give 500.
    const double ratio = (revenue - cost).toDouble() / revenue.toDouble();
    return IndicatorValue::of(expenses.toDouble() / ratio);
}

IndicatorValue safetyMarginValue(StatementSource& source, const IndicatorValue& breakEven) {
    // An undefined break-even holds no number, so it must be turned away before the dereference
    // below.
    if (!breakEven.isValid()) return IndicatorValue::invalid();
    const Amount revenue = income(source, u"一、营业收入");
    if (revenue.isZero()) return IndicatorValue::invalid();
    // Revenue 1000 with a break-even of 800 gives 0.2; a break-even of 1200 gives -0.2, which is a
    // valid result.
    return IndicatorValue::of((revenue.toDouble() - *breakEven.number) / revenue.toDouble());
}

} // namespace

Amount evaluateSum(const ItemSum& sum, StatementSource& source, PeriodSlot slot) {
    Amount total;
    for (const Term& t : sum.terms) {
        const Amount a = source.amountOf(t, slot);
        // Only whether the sign is negative counts, not its size: a term with sign 0 is added.
        total += t.sign < 0 ? -a : a;
    }
    return total;
}

IndicatorValue evaluateIndicator(const IndicatorDef& def, StatementSource& source, double periodDays,
                                 const QList<IndicatorValue>& earlier) {
    const Formula& f = def.formula;
    switch (f.kind) {
    case FormulaKind::Amount:
        return IndicatorValue::ofAmount(evaluateSum(f.numerator, source));
    case FormulaKind::Quotient:
        return quotientValue(f, source);
    case FormulaKind::DaysOfRate: {
        // rateNumber counts from 1, so 3 reads earlier[2]. A number outside the rows already
        // computed, such as that of a later row, makes the result undefined.
        const IndicatorValue rate = f.rateNumber >= 1 && f.rateNumber <= earlier.size()
                                        ? earlier[f.rateNumber - 1]
                                        : IndicatorValue::invalid();
        // A rate of zero would make the division below infinite. 360 days at a rate of 4 give 90.
        if (!rate.isValid() || *rate.number == 0.0) return IndicatorValue::invalid();
        return IndicatorValue::of(periodDays / *rate.number);
    }
    case FormulaKind::Growth:
        return growthValue(f, source);
    case FormulaKind::OverPrevious:
        return overPreviousValue(f, source);
    case FormulaKind::BreakEven:
        return breakEvenValue(source);
    case FormulaKind::PlainBreakEven:
        return plainBreakEvenValue(source);
    case FormulaKind::SafetyMargin: {
        // The break-even is taken from its own earlier row, so that row must come before the
        // safety margin.
        const IndicatorValue breakEven = f.rateNumber >= 1 && f.rateNumber <= earlier.size()
                                             ? earlier[f.rateNumber - 1]
                                             : IndicatorValue::invalid();
        return safetyMarginValue(source, breakEven);
    }
    case FormulaKind::CashCycle:
        return YY_XJZZTS(source, periodDays);
    }
    return IndicatorValue::invalid();
}

QList<IndicatorValue> evaluateTopic(TopicId topic, StatementSource& source, double periodDays) {
    QList<IndicatorValue> values;
    // Each call sees the values of the rows before it, since its own is appended after it returns.
    // Catalogue order therefore decides which rows a formula can build on.
    for (const IndicatorDef* def : IndicatorCatalogue::ofTopic(topic))
        values.append(evaluateIndicator(*def, source, periodDays, values));
    return values;
}

MatrixValue matrixValueOf(IndicatorKind kind, const IndicatorValue& value) {
    const ValueFormat format = kind == IndicatorKind::Ratio ? ValueFormat::Percent : ValueFormat::Number;
    // An undefined value passes through with an empty number. The exact amount is kept only for
    // the Amount kind and may be empty even there, as break-even formulas set none.
    return {value.number, format, kind == IndicatorKind::Amount ? value.exact : std::nullopt};
}
